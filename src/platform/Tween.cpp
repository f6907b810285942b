/*
 * Drives animations kept in one shared list: the starting functions append a tween, the chained
 * setters adjust it, and StepAll moves each one on and then drops the finished. Within a step a
 * tween waits out its delay, fixes its start value, writes the eased value to the node and last
 * runs its callbacks.
 */
#include "platform/Tween.hpp"

#include <algorithm>

#include "platform/Guard.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Widget.hpp"

namespace platform {

namespace {
// Callbacks are game code: a failing one is logged and the other tweens still run this frame.
void Call(const std::function<void()>& callback, const NodeRef& owner) {
    if (!callback) return;
    if (Node* node = owner.Get()) GuardCall("tween callback", *node, callback);
}
}  // namespace

Tween::Tween(Node& node, Property property, Vec3 to, float duration) : node_(&node), property_(property), to_(to), duration_(duration) {}

Tween& Tween::Add(Node& node, Property property, Vec3 to, float duration) {
    // The list keeps elements in place, so the reference outlives later additions, but only until
    // the StepAll that removes the finished tween.
    state_.tweens.push_back(Tween(node, property, to, duration));
    return state_.tweens.back();
}

Tween& Tween::MoveLocal(Node& node, Vec3 to, float duration) { return Add(node, Property::Position, to, duration); }
Tween& Tween::ScaleTo(Node& node, Vec2 to, float duration) { return Add(node, Property::Scale, {to.x, to.y, 0}, duration); }
Tween& Tween::RotateTo(Node& node, float degrees, float duration) { return Add(node, Property::Rotation, {degrees, 0, 0}, duration); }
Tween& Tween::FadeTo(Node& node, float alpha, float duration) { return Add(node, Property::Alpha, {alpha, 0, 0}, duration); }

Tween& Tween::TintTo(Widget& widget, Color to, float duration) {
    Tween& tween = Add(widget.GetNode(), Property::Color, {}, duration);
    tween.widget_ = &widget;
    tween.colorTo_ = to;
    return tween;
}

Tween& Tween::MovePath(Node& node, Vec3 a, Vec3 b, Vec3 c, float duration) {
    Tween& tween = Add(node, Property::Path, c, duration);
    // An explicit start stops Begin from reading the node's position, so the node jumps to a once
    // the delay is over.
    tween.From(a);
    tween.mid_ = b;
    return tween;
}

Tween& Tween::DelayedCall(Node& node, float delay, std::function<void()> callback) {
    // With no duration the first step past the delay already counts as complete, and
    // Property::None writes nothing to the node.
    Tween& tween = Add(node, Property::None, {}, 0);
    tween.delay_ = delay;
    tween.onComplete_ = std::move(callback);
    return tween;
}

Vec3 Tween::Current() const {
    Node* node = node_.Get();
    switch (property_) {
        case Property::Position:
        case Property::Path: return node->position;
        case Property::Scale: return {node->scale.x, node->scale.y, 0};
        case Property::Rotation: return {node->rotation, 0, 0};
        case Property::Alpha: return {node->alpha, 0, 0};
        case Property::Color:
        case Property::None: return {};
    }
    return {};
}

// Runs once, after the delay, so a tween queued behind another starts where that one left the
// node. Later loops reuse this start.
void Tween::Begin() {
    began_ = true;
    if (!hasFrom_) from_ = Current();
    if (property_ == Property::Color && widget_) colorFrom_ = widget_->color;
}

void Tween::Apply(float eased) {
    Node* node = node_.Get();
    // A backward leg swaps the ends: eased 0.25 gives k = 0.75, three quarters of the way to the
    // target.
    float k = forward_ ? eased : 1 - eased;
    Vec3 value = from_ + (to_ - from_) * k;
    switch (property_) {
        case Property::Position: node->position = value; break;
        case Property::Scale: node->scale = {value.x, value.y}; break;
        case Property::Rotation: node->rotation = value.x; break;
        case Property::Alpha: node->alpha = value.x; break;
        case Property::Color:
            if (widget_) widget_->color = Color::Lerp(colorFrom_, colorTo_, k);
            break;
        case Property::Path: {
            // A quadratic curve whose control point makes it pass through the middle point at k = 0.5.
            Vec3 control = mid_ * 2 - (from_ + to_) * 0.5f;
            // At k = 0.5 the weights are 0.25, 0.5 and 0.25; half the control point is mid_ less a
            // quarter of both ends, which leaves exactly mid_.
            float u = 1 - k;
            node->position = from_ * (u * u) + control * (2 * u * k) + to_ * (k * k);
            break;
        }
        case Property::None: break;
    }
}

void Tween::Step(float delta) {
    if (Finished()) return;
    if (!node_.Get()) {
        killed_ = true;
        return;
    }
    // Time beyond the delay goes into the animation: 0.05 s left and a 0.08 s frame give a first
    // delta of 0.03.
    if (delay_ > 0) {
        delay_ -= delta;
        if (delay_ > 0) return;
        delta = -delay_;
        delay_ = 0;
    }
    if (!began_) Begin();
    elapsed_ += delta;
    float t = duration_ <= 0 ? 1 : std::min(1.0f, elapsed_ / duration_);
    Apply(Evaluate(ease_, t));
    if (t < 1) return;
    // A count of 1 means this was the last leg, so PingPong with 2 goes out, comes back and ends.
    // Counts below 1 loop until killed.
    if (loop_ == TweenLoop::None || loopsLeft_ == 1) {
        done_ = true;
        if (loop_ != TweenLoop::None) Call(onStep_, node_);
        Call(onComplete_, node_);
        return;
    }
    if (loopsLeft_ > 0) --loopsLeft_;
    // The overrun carries into the next leg, so loops don't drift: 0.52 s of a 0.5 s leg leaves
    // 0.02. One step ends at most one leg.
    elapsed_ = duration_ > 0 ? std::max(0.0f, elapsed_ - duration_) : 0;
    if (loop_ == TweenLoop::PingPong) forward_ = !forward_;
    Call(onStep_, node_);
}

void Tween::KillAll(Node& node, Property property) {
    // Tweens are only marked here, which lets a callback call this while StepAll walks the list;
    // ActiveCount includes them until the next removal.
    for (auto& tween : state_.tweens)
        if (tween.node_.Get() == &node && (property == Property::None || tween.property_ == property)) tween.killed_ = true;
}

void Tween::StepAll(float deltaTime, float unscaledDeltaTime) {
    // Callbacks may start new tweens: the list keeps its elements in place while it grows.
    for (auto it = state_.tweens.begin(); it != state_.tweens.end(); ++it) it->Step(it->unscaled_ ? unscaledDeltaTime : deltaTime);
    state_.tweens.remove_if([](const Tween& t) { return t.Finished(); });
}

void Tween::ResetStatics() { state_ = {}; }

size_t Tween::ActiveCount() { return state_.tweens.size(); }

}  // namespace platform
