/*
 * Answers which control a press landed on and how that press ended. PressedThisFrame does the hit
 * test and keeps its result for the frame; PressedOn and Follow build on it, with the held flag
 * owned by the calling control. Once levelState.isPlayOver is set, no press is reported and no
 * release counts as a tap.
 */
#include "factory/FactoryPointer.hpp"

#include <cstdint>

#include "level/CameraController.hpp"
#include "level/LevelState.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/NodeRef.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Widget.hpp"

using platform::Node;

namespace {
// Worked out once per frame, however many controls ask.
std::int64_t askedFrame = -1;
platform::NodeRef pressed;
}  // namespace

Node* FactoryPointer::PressedThisFrame() {
    if (!platform::Input::PointerPressedThisFrame() || !Answers()) return nullptr;
    // Later callers in the same frame get the first answer, even if an earlier control has changed
    // the popups since.
    if (askedFrame != platform::Time::state.frameCount) {
        askedFrame = platform::Time::state.frameCount;
        pressed = platform::Engine::Receiver(platform::Engine::HitTest(platform::Input::PointerPressPosition()));
    }
    return pressed.Get();
}

FactoryPointer::Touch FactoryPointer::Follow(const Node& node, bool& held) {
    if (PressedOn(node)) {
        held = true;
        return Touch::Pressed;
    }
    if (held && ReleasedThisFrame()) {
        held = false;
        return Touch::Released;
    }
    return Touch::None;
}

bool FactoryPointer::ReleasedThisFrame() { return platform::Input::PointerReleasedThisFrame(); }

platform::Vec2 FactoryPointer::Position() { return platform::Input::PointerPosition(); }

bool FactoryPointer::IsTap() { return Answers() && !CameraController::PressIsDrag(); }

bool FactoryPointer::Answers() { return !levelState.isPlayOver; }

void FactoryPointer::ResetHidden() {
    // Forgets the cached frame, so the next press is tested afresh.
    askedFrame = -1;
    pressed = {};
}
