/*
 * Turns press, release and click calls into a scale animation and a callback. Press and Release
 * work as a pair through pressed_, and share restScale_ and settledAt_ so that quick taps do not
 * shrink the button for good. Click is independent of both: it runs the named handler first, then
 * the action.
 */
#include "platform/widgets/Button.hpp"

#include "platform/ComponentRegistry.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"

namespace platform {

void Button::Configure(const pugi::xml_node& element, const LoadContext& context) {
    Widget::Configure(element, context);
    onClick = context.Text(element, "onClick");
    if (!onClick.empty() && !ComponentRegistry::FindHandler(onClick))
        context.Fail(element, "onClick", "unknown handler \"" + onClick + "\"");
    isEnabled = context.Bool(element, "enabled", isEnabled);
    pressScaleEnabled = context.Bool(element, "pressScaleEnabled", pressScaleEnabled);
    pressScale = context.Float(element, "pressScale", pressScale);
}

void Button::Awake() {
    // A size set in both directions is kept. Otherwise the first other widget with a width lends
    // its pivot too, so that both cover the same area.
    if (width > 0 && height > 0) return;
    for (const auto& component : GetNode().Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && widget != this && widget->width > 0) {
            width = widget->width;
            height = widget->height;
            pivot = widget->pivot;
            return;
        }
    }
}

void Button::Press() {
    if (pressed_ || !isEnabled) return;
    pressed_ = true;
    if (!pressScaleEnabled) return;
    // A quick second tap comes while the button is still springing back from the first: its
    // size now is not the size it rests at.
    if (Time::state.unscaledTime >= settledAt_) restScale_ = GetNode().scale;
    Tween::KillAll(GetNode(), Tween::Property::Scale);
    Tween::ScaleTo(GetNode(), {restScale_.x * pressScale, restScale_.y * pressScale}, 0.08f).Unscaled();
}

void Button::Release() {
    // isEnabled is not asked here: a button disabled while held must still spring back.
    if (!pressed_) return;
    pressed_ = false;
    if (!pressScaleEnabled) return;
    Tween::KillAll(GetNode(), Tween::Property::Scale);
    Tween::ScaleTo(GetNode(), restScale_, kReturnSeconds).SetEase(Ease::OutBack).Unscaled();
    // Released at 10.0 s, it counts as at rest from 10.1 s; a press at 10.05 s keeps the earlier
    // restScale_.
    settledAt_ = Time::state.unscaledTime + kReturnSeconds;
}

void Button::Click() {
    if (!isEnabled) return;
    // The handler may destroy this button's scene: take what we need first.
    auto callback = action;
    std::string handler = onClick;
    Node& node = GetNode();
    if (!handler.empty()) ComponentRegistry::Invoke(handler, node);
    if (callback) callback();
}

}  // namespace platform
