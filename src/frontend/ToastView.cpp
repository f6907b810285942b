#include "frontend/ToastView.hpp"

#include <algorithm>

#include "platform/Application.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

namespace {
constexpr float kFade = 0.25f;
// The notice that shows the messages: the first one, under the kept sound player. The copies that
// come with later scenes go with their duplicate sound player and must not take the messages away.
ToastView* owner = nullptr;
}  // namespace

void ToastView::Awake() {
    if (platform::Node* text = GetNode().FindRequired("Label")) label_ = text->GetComponent<platform::Label>();
    GetNode().alpha = 0;
    if (owner) return;
    owner = this;
    platform::Application::SetToastHandler([this](const std::string& message, bool longShow) { Show(message, longShow); });
}

void ToastView::OnDestroy() {
    if (owner != this) return;
    owner = nullptr;
    platform::Application::SetToastHandler({});
}

void ToastView::Show(const std::string& message, bool longShow) {
    if (label_) label_->SetText(message);
    // The pill fits its text.
    auto* pill = GetNode().GetComponent<platform::Sprite>();
    if (platform::Canvas* canvas = platform::Engine::GetCanvas(); pill && label_ && canvas)
        pill->width = std::max(240.0f, canvas->MeasureText(label_->style, message, 0).x + 80);
    remaining_ = longShow ? 4.0f : 2.0f;
}

void ToastView::Update() {
    if (remaining_ <= 0) {
        GetNode().alpha = std::max(0.0f, GetNode().alpha - platform::Time::state.unscaledDeltaTime / kFade);
        return;
    }
    remaining_ -= platform::Time::state.unscaledDeltaTime;
    GetNode().alpha = std::min(1.0f, GetNode().alpha + platform::Time::state.unscaledDeltaTime / kFade);
}
