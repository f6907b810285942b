/*
 * Shows a short note in a bubble sized to its text, which rises, fades and destroys itself. Awake
 * finds the label, SetText fills it, and Start measures the text once, so the text has to be set
 * before Start.
 */
#include "factory/FullQueueController.hpp"

#include <algorithm>

#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

namespace {
constexpr float kBubbleMargin = 44;
constexpr float kMinBubbleWidth = 180;
constexpr float kRise = 36;
}  // namespace

void FullQueueController::Awake() {
    if (platform::Node* node = GetNode().FindRequired("Bubble/Label")) fullQueuLabel = node->GetComponent<platform::Label>();
}

void FullQueueController::SetText(const std::string& value) {
    text = value;
    if (fullQueuLabel) fullQueuLabel->SetText(text);
}

void FullQueueController::Start() {
    platform::Node* bubble = GetNode().Find("Bubble");
    if (!bubble) {
        GetNode().Destroy();
        return;
    }
    // The bubble fits its text.
    platform::Canvas* canvas = platform::Engine::GetCanvas();
    // A text 100 wide gives 144 and is raised to the minimum of 180; one 200 wide gives 244.
    if (auto* sprite = bubble->GetComponent<platform::Sprite>(); sprite && fullQueuLabel && canvas)
        sprite->width = std::max(kMinBubbleWidth, canvas->MeasureText(fullQueuLabel->style, text, 0).x + kBubbleMargin);
    platform::Vec3 up = bubble->position;
    up.y += kRise;
    // Unscaled tweens let the note leave even while game time is slowed or stopped.
    platform::Tween::MoveLocal(*bubble, up, kShowSeconds).SetEase(platform::Ease::OutCirc).Unscaled();
    platform::Tween::FadeTo(GetNode(), 0, 0.4f).SetDelay(kShowSeconds - 0.4f).Unscaled();
    platform::Tween::DelayedCall(GetNode(), kShowSeconds, [this] { GetNode().Destroy(); }).Unscaled();
}
