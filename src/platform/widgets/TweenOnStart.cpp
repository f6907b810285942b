/*
 * Reads one animation from data, checks it while loading, and starts it as a Tween in Start.
 * Configure fails on unknown property, easing, loop or handler names, so Start can use the stored
 * values without checking them again.
 */
#include "platform/widgets/TweenOnStart.hpp"

#include <sstream>

#include "platform/ComponentRegistry.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"

namespace platform {

namespace {
// One number fills both axes: "0.5" gives (0.5, 0.5), while "10,20" gives (10, 20). Rotation and
// alpha use x alone.
Vec3 ParsePair(const LoadContext& context, const pugi::xml_node& element, const char* name) {
    std::string text = context.RequireText(element, name);
    std::istringstream in(text);
    Vec3 value;
    char comma = 0;
    if (!(in >> value.x)) context.Fail(element, name, "\"" + text + "\" is not a number");
    value.y = value.x;
    // The stream skips spaces before the comma, and when nothing follows the first number this
    // read fails and the single value stands.
    if (in >> comma) {
        if (comma != ',' || !(in >> value.y)) context.Fail(element, name, "\"" + text + "\" is not \"x,y\"");
    }
    return value;
}
}  // namespace

void TweenOnStart::Configure(const pugi::xml_node& element, const LoadContext& context) {
    property_ = context.RequireText(element, "property");
    // Start treats whatever is not scale, position or rotation as alpha, so a new property needs a
    // branch there as well as a name here.
    if (property_ != "scale" && property_ != "position" && property_ != "rotation" && property_ != "alpha")
        context.Fail(element, "property", "the property is scale, position, rotation or alpha");
    from_ = ParsePair(context, element, "from");
    to_ = ParsePair(context, element, "to");
    duration_ = context.Float(element, "duration", duration_);
    delay_ = context.Float(element, "delay", delay_);
    unscaled_ = context.Bool(element, "unscaled", unscaled_);
    std::string ease = context.Text(element, "ease", "linear");
    if (!ParseEase(ease, ease_)) context.Fail(element, "ease", "unknown easing \"" + ease + "\"");
    std::string loop = context.Text(element, "loop", "none");
    // "none" needs no branch because loop_ starts as TweenLoop::None.
    if (loop == "pingpong")
        loop_ = TweenLoop::PingPong;
    else if (loop == "restart")
        loop_ = TweenLoop::Restart;
    else if (loop != "none")
        context.Fail(element, "loop", "the loop is none, pingpong or restart");
    onComplete_ = context.Text(element, "onComplete");
    if (!onComplete_.empty() && !ComponentRegistry::FindHandler(onComplete_))
        context.Fail(element, "onComplete", "unknown handler \"" + onComplete_ + "\"");
}

void TweenOnStart::Start() {
    Node& node = GetNode();
    Tween* tween = nullptr;
    if (property_ == "scale") {
        node.scale = {from_.x, from_.y};
        tween = &Tween::ScaleTo(node, {to_.x, to_.y}, duration_);
    } else if (property_ == "position") {
        // The node keeps its own z at both ends, since the data gives x and y only.
        node.position = {from_.x, from_.y, node.position.z};
        tween = &Tween::MoveLocal(node, {to_.x, to_.y, node.position.z}, duration_);
    } else if (property_ == "rotation") {
        node.rotation = from_.x;
        tween = &Tween::RotateTo(node, to_.x, duration_);
    } else {
        node.alpha = from_.x;
        tween = &Tween::FadeTo(node, to_.x, duration_);
    }
    tween->SetEase(ease_).SetDelay(delay_).Unscaled(unscaled_).SetLoop(loop_);
    if (onComplete_.empty()) return;
    // The node may be gone when the tween ends, so the callback holds a NodeRef and its own copy
    // of the handler name instead of this component.
    NodeRef self(&node);
    std::string handler = onComplete_;
    tween->OnComplete([self, handler] {
        if (Node* n = self.Get()) ComponentRegistry::Invoke(handler, *n);
    });
}

}  // namespace platform
