/*
 * Plays the named states read from a node's element, moving through picture frames, a tween, or
 * both on one clock. Configure fills the states and triggers, Awake finds the sprite and starts
 * the default, and Update advances elapsed_ and draws through ShowFrame. Play and SetTrigger
 * switch states by name. current_ points into states_, so that list must not grow or shrink while
 * a state is playing.
 */
#include "platform/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ComponentRegistry.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Sprite.hpp"

namespace platform {

namespace {
Vec3 ReadVector(const pugi::xml_node& element, const LoadContext& context, const char* name) {
    std::string text = context.RequireText(element, name);
    Vec3 value;
    if (std::sscanf(text.c_str(), "%f,%f", &value.x, &value.y) == 2) return value;
    // A single number fills both axes: "0.5" becomes (0.5, 0.5), while "1,2" was already taken
    // above. Rotation and alpha later use x alone.
    if (std::sscanf(text.c_str(), "%f", &value.x) != 1) context.Fail(element, name, "\"" + text + "\" is not a number or \"x,y\"");
    value.y = value.x;
    return value;
}

void ReadTween(const pugi::xml_node& element, const LoadContext& context, Animator::State& state) {
    state.property = context.Text(element, "property");
    // Without a property the state keeps its tween defaults, and ApplyTween skips it.
    if (state.property.empty()) return;
    if (state.property != "scale" && state.property != "position" && state.property != "rotation" && state.property != "alpha")
        context.Fail(element, "property", "the property is scale, position, rotation or alpha");
    state.from = ReadVector(element, context, "from");
    state.to = ReadVector(element, context, "to");
    state.duration = context.Float(element, "duration", 0.3f);
    state.pingpong = context.Bool(element, "pingpong", false);
    std::string ease = context.Text(element, "ease", "linear");
    if (!ParseEase(ease, state.ease)) context.Fail(element, "ease", "unknown easing \"" + ease + "\"");
}
}  // namespace

void Animator::Configure(const pugi::xml_node& element, const LoadContext& context) {
    default_ = context.Text(element, "default");
    speed = context.Float(element, "speed", speed);
    unscaled = context.Bool(element, "unscaled", unscaled);
    for (auto child : element.children("State")) {
        State state;
        state.name = context.RequireText(child, "name");
        ReadTween(child, context, state);
        std::string folder = context.Text(child, "frames");
        if (folder.empty() && state.property.empty()) context.Fail(child, "frames", "a state has frames, a tween, or both");
        // Frames are kept as folder plus file name without extension, the form later handed to
        // SetImage.
        for (const auto& file : Resources::ImageFolder(folder)) state.frames.push_back(folder + "/" + file.stem().string());
        if (!folder.empty() && state.frames.empty()) context.Fail(child, "frames", "no pictures in \"" + folder + "\"");
        state.fps = context.Float(child, "fps", state.fps);
        // The frame shown is elapsed time times the rate: without a positive rate there is none.
        if (!state.frames.empty() && !(state.fps > 0)) context.Fail(child, "fps", "frames per second must be above 0");
        state.loop = context.Bool(child, "loop", state.loop);
        state.next = context.Text(child, "next");
        state.onEnd = context.Text(child, "onEnd");
        // The handler is looked up while loading, so its type must be registered before the
        // element is read.
        if (!state.onEnd.empty() && !ComponentRegistry::FindHandler(state.onEnd))
            context.Fail(child, "onEnd", "unknown handler \"" + state.onEnd + "\"");
        states_.push_back(std::move(state));
    }
    for (auto child : element.children("Trigger"))
        triggers_.emplace_back(context.RequireText(child, "name"), context.RequireText(child, "state"));
    // Checked after the loop, since the default may name any of the states just read.
    if (!default_.empty() && !FindState(default_)) context.Fail(element, "default", "no state \"" + default_ + "\"");
}

void Animator::Awake() {
    // Must come before Play, which draws the first frame through sprite_ straight away.
    sprite_ = GetNode().GetComponent<Sprite>();
    if (!default_.empty()) Play(default_);
}

const Animator::State* Animator::FindState(const std::string& name) const {
    // With duplicate names the first state wins.
    for (const auto& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

void Animator::Play(const std::string& name) {
    const State* state = FindState(name);
    // An unknown name leaves the current state running.
    if (!state) {
        Log::Warning("animator on \"{}\" has no state \"{}\"", GetNode().Path(), name);
        return;
    }
    current_ = state;
    // Playing the current state again restarts it from its beginning. Drawing at once puts the
    // start picture and values on the node without waiting for Update.
    elapsed_ = 0;
    ShowFrame();
}

void Animator::SetTrigger(const std::string& trigger) {
    for (const auto& [name, state] : triggers_)
        if (name == trigger) return Play(state);
    Log::Warning("animator on \"{}\" has no trigger \"{}\"", GetNode().Path(), trigger);
}

void Animator::ApplyTween() {
    if (!current_ || current_->property.empty()) return;
    const State& s = *current_;
    // A duration of zero or less counts as finished, which avoids the division.
    float t = s.duration <= 0 ? 1 : elapsed_ / s.duration;
    if (s.loop) {
        // A ping-pong cycle is two durations long, out and back. With duration 0.3 and elapsed
        // 0.45, t is 1.5 and folds to 0.5, halfway back; without ping-pong it wraps to 0.5 of a
        // new pass.
        float cycle = std::fmod(t, s.pingpong ? 2.0f : 1.0f);
        t = s.pingpong && cycle > 1 ? 2 - cycle : cycle;
    }
    float k = Evaluate(s.ease, std::clamp(t, 0.0f, 1.0f));
    Vec3 v = s.from + (s.to - s.from) * k;
    // Only the tweened property is written, and a position tween keeps the node's own z.
    Node& node = GetNode();
    if (s.property == "scale")
        node.scale = {v.x, v.y};
    else if (s.property == "position")
        node.position = {v.x, v.y, node.position.z};
    else if (s.property == "rotation")
        node.rotation = v.x;
    else
        node.alpha = v.x;
}

void Animator::ShowFrame() {
    ApplyTween();
    // The tween has already been applied, so a node without a sprite still moves.
    if (!sprite_ || !current_ || current_->frames.empty()) return;
    size_t count = current_->frames.size();
    auto index = static_cast<size_t>(elapsed_ * current_->fps);
    // Four frames at 10 fps, 0.6 seconds in, give index 6: a loop shows frame 2, a single run
    // stays on frame 3.
    index = current_->loop ? index % count : std::min(index, count - 1);
    sprite_->SetImage(current_->frames[index]);
}

void Animator::Update() {
    if (!current_) return;
    elapsed_ += (unscaled ? Time::state.unscaledDeltaTime : Time::state.deltaTime) * speed;
    // When a state has frames, they set its length and the tween's duration does not.
    float length = current_->Length();
    if (!current_->loop && elapsed_ >= length) {
        const State* ended = current_;
        // Time is cut back to the length so a long frame cannot overshoot the last picture or
        // value.
        elapsed_ = length;
        ShowFrame();
        if (!ended->next.empty())
            Play(ended->next);
        else
            current_ = nullptr;
        // Called last, when the next state is already playing, so a handler that calls Play or
        // SetTrigger has the final say.
        if (!ended->onEnd.empty()) ComponentRegistry::Invoke(ended->onEnd, GetNode());
        return;
    }
    ShowFrame();
}

}  // namespace platform
