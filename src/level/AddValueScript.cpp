/*
 * Runs a floating value from creation to fade-out. Start reads the node's name to choose between
 * rising at once and being held with a frozen animation; Update counts the hold, and Rise starts
 * the animation and the fade. The name must therefore be set before Start.
 */
#include "level/AddValueScript.hpp"

#include <charconv>

#include "platform/Animator.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;

namespace {
constexpr float kSize = 60;
constexpr float kFadeDelay = 0.8f;
constexpr float kFadeSeconds = 0.4f;
constexpr platform::Color kCostOutline{0.61f, 0.11f, 0.11f, 1};

bool IsMaterial(const std::string& name) {
    int id = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name has to be a number from 1 to 9: "7" passes, while "7a", "10" and an empty
    // name do not.
    return error == std::errc() && end == name.data() + name.size() && id >= 1 && id <= 9;
}

void Show(platform::Component* widget, bool shown) {
    if (widget) widget->GetNode().SetActive(shown);
}
}  // namespace

void AddValueScript::Awake() {
    Node& root = GetNode();
    if (Node* body = root.FindRequired("Body")) animator = body->GetComponent<platform::Animator>();
    if (Node* picture = root.FindRequired("Body/Picture")) texture = picture->GetComponent<platform::Sprite>();
    for (size_t i = 0; i < labels.size(); ++i)
        if (Node* label = root.FindRequired("Body/Label" + std::to_string(i))) labels[i] = label->GetComponent<platform::Label>();
}

void AddValueScript::Start() {
    const std::string& name = GetNode().name;
    if (name == "textShow" || name == "vang" || name == "coin") {
        Rise();
        return;
    }
    // A sale's money, stars and tip wait together and rise together, so that none runs over another.
    if (name == "star" && texture) texture->SetImage("Level/fx_star");
    if (name != "gold" && name != "bonus" && name != "star") {
        if (IsMaterial(name) && texture) {
            texture->SetImage("Goods/material/" + name);
            texture->width = texture->height = kSize;
        } else {
            platform::Log::Error("floating value \"{}\": the name is no material number, it shows no picture", name);
            // Only the picture is hidden; the value is still held and rises like the others.
            Show(texture, false);
        }
    }
    held_ = true;
    laterTime = 0;
    // Speed 0 freezes the animation until Rise sets it back to 1.
    if (animator) animator->speed = 0;
}

void AddValueScript::Update() {
    if (!held_) return;
    laterTime += platform::Time::state.deltaTime;
    if (laterTime >= kHoldSeconds) Rise();
}

void AddValueScript::Rise() {
    held_ = false;
    rising_ = true;
    if (!animator) return;
    animator->speed = 1;
    Node& body = animator->GetNode();
    // A restart must drop the earlier fade first, or two fades would work on the same alpha. The
    // new one begins 0.8 s after the rise and ends at 1.2 s.
    platform::Tween::KillAll(body, platform::Tween::Property::Alpha);
    body.alpha = 1;
    platform::Tween::FadeTo(body, 0, kFadeSeconds).SetDelay(kFadeDelay);
}

void AddValueScript::SetValue(const std::string& value, bool isShowImg) {
    if (isShowImg) {
        if (labels[0]) labels[0]->SetText(value);
        Show(labels[1], false);
    } else {
        if (labels[1]) labels[1]->SetText(value);
        // Label 0 belongs to the picture, so both go when label 1 stands alone.
        Show(texture, false);
        Show(labels[0], false);
    }
}

void AddValueScript::SetValue(const std::string& value, const std::string& link) {
    if (labels[0]) labels[0]->SetText(value);
    Show(labels[1], false);
    // For a material number, Start sets that material's picture and so replaces one loaded here
    // before it.
    if (!link.empty() && texture) texture->SetImage(link);
}

void AddValueScript::SetSub() {
    for (platform::Label* label : labels)
        if (label) label->style.outlineColor = kCostOutline;
    if (!animator) return;
    animator->Play("SubValue");
    // A pop-up already on its way starts over, fading out with the new animation.
    if (rising_) Rise();
}

void AddValueScript::DestroyObj() { GetNode().Destroy(); }
