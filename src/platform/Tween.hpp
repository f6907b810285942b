#pragma once

#include <functional>
#include <list>
#include <memory>

#include "platform/Easing.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {

class Widget;

enum class TweenLoop { None, Restart, PingPong };

class Tween;

/// The tweens running.
struct TweenState {
    std::list<Tween> tweens;
};

/// One animation of a node's position, scale, rotation, opacity or tint, a move along a
/// three-point path, or a plain delayed call. Built with the Tween::... functions and set up
/// with the chained setters; it dies with its node.
class Tween final {
public:
    enum class Property { None, Position, Scale, Rotation, Alpha, Color, Path };

    // Starting animations (the "from" value is the node's value when the tween starts running).
    static Tween& MoveLocal(Node& node, Vec3 to, float duration);
    static Tween& ScaleTo(Node& node, Vec2 to, float duration);
    static Tween& RotateTo(Node& node, float degrees, float duration);
    static Tween& FadeTo(Node& node, float alpha, float duration);
    static Tween& TintTo(Widget& widget, Color to, float duration);
    /// Moves through three points (a smooth curve through the middle one) in local space.
    static Tween& MovePath(Node& node, Vec3 a, Vec3 b, Vec3 c, float duration);
    /// Calls back after the delay; bound to the node's life.
    static Tween& DelayedCall(Node& node, float delay, std::function<void()> callback);

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    /// Runs on real time, so it moves while the game clock is stopped.
    Tween& Unscaled(bool unscaled = true) {
        unscaled_ = unscaled;
        return *this;
    }
    Tween& SetLoop(TweenLoop loop, int count = -1) {
        loop_ = loop;
        loopsLeft_ = count;
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }
    /// Called at the end of every leg of a looping tween.
    Tween& OnStepComplete(std::function<void()> callback) {
        onStep_ = std::move(callback);
        return *this;
    }
    Tween& From(Vec3 from) {
        from_ = from;
        hasFrom_ = true;
        return *this;
    }

    void Kill() { killed_ = true; }
    bool Finished() const { return killed_ || done_; }

    /// Stops every tween of a node (optionally only of one property).
    static void KillAll(Node& node, Property property = Property::None);
    /// Advances every tween; called once per frame by the engine.
    static void StepAll(float deltaTime, float unscaledDeltaTime);
    static void ResetStatics();
    static size_t ActiveCount();

private:
    Tween(Node& node, Property property, Vec3 to, float duration);
    static Tween& Add(Node& node, Property property, Vec3 to, float duration);
    void Step(float delta);
    void Begin();
    void Apply(float eased);
    Vec3 Current() const;

    NodeRef node_;
    Widget* widget_ = nullptr;
    Property property_;
    Vec3 from_, to_, mid_, end_;
    Color colorFrom_, colorTo_;
    bool hasFrom_ = false;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    bool began_ = false;
    bool forward_ = true;
    bool unscaled_ = false;
    bool killed_ = false;
    bool done_ = false;
    Ease ease_ = Ease::Linear;
    TweenLoop loop_ = TweenLoop::None;
    int loopsLeft_ = -1;
    std::function<void()> onComplete_;
    std::function<void()> onStep_;

    static inline TweenState state_;
};

}  // namespace platform
