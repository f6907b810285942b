#include "factory/FactoryPointer.hpp"

#include <cstdint>

#include "level/CameraController.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/NodeRef.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Widget.hpp"

using platform::Node;

namespace {
// Worked out once per frame, however many controls ask.
std::int64_t askedFrame = -1;
platform::NodeRef pressed;

Node* Receiver(platform::Widget* hit) {
    if (!hit) return nullptr;
    for (Node* n = &hit->GetNode(); n && !platform::SceneManager::IsContainer(n); n = n->Parent()) {
        if (auto* button = n->GetComponent<platform::Button>(); button && button->isEnabled) return n;
        if (n == &hit->GetNode() && hit->catchInput) return nullptr;  // a backdrop swallows the press
    }
    return nullptr;
}
}  // namespace

Node* FactoryPointer::PressedThisFrame() {
    if (!platform::Input::PointerPressedThisFrame()) return nullptr;
    if (askedFrame != platform::Time::frameCount) {
        askedFrame = platform::Time::frameCount;
        pressed = Receiver(platform::Engine::HitTest(platform::Input::PointerPressPosition()));
    }
    return pressed.Get();
}

bool FactoryPointer::ReleasedThisFrame() { return platform::Input::PointerReleasedThisFrame(); }

platform::Vec2 FactoryPointer::Position() { return platform::Input::PointerPosition(); }

bool FactoryPointer::IsTap() { return !CameraController::PressIsDrag(); }

void FactoryPointer::ResetStatics() {
    askedFrame = -1;
    pressed = {};
}
