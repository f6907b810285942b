#include "platform/Animator.hpp"

#include "platform/ComponentRegistry.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Sprite.hpp"

namespace platform {

void Animator::Configure(const pugi::xml_node& element, const LoadContext& context) {
    default_ = context.Text(element, "default");
    speed = context.Float(element, "speed", speed);
    unscaled = context.Bool(element, "unscaled", unscaled);
    for (auto child : element.children("State")) {
        State state;
        state.name = context.RequireText(child, "name");
        std::string folder = context.RequireText(child, "frames");
        for (const auto& file : Resources::ImageFolder(folder))
            state.frames.push_back(folder + "/" + file.stem().string());
        if (state.frames.empty()) context.Fail(child, "frames", "no pictures in \"" + folder + "\"");
        state.fps = context.Float(child, "fps", state.fps);
        state.loop = context.Bool(child, "loop", state.loop);
        state.next = context.Text(child, "next");
        state.onEnd = context.Text(child, "onEnd");
        if (!state.onEnd.empty() && !ComponentRegistry::FindHandler(state.onEnd))
            context.Fail(child, "onEnd", "unknown handler \"" + state.onEnd + "\"");
        states_.push_back(std::move(state));
    }
    for (auto child : element.children("Trigger"))
        triggers_.emplace_back(context.RequireText(child, "name"), context.RequireText(child, "state"));
    if (!default_.empty() && !FindState(default_)) context.Fail(element, "default", "no state \"" + default_ + "\"");
}

void Animator::Awake() {
    sprite_ = GetNode().GetComponent<Sprite>();
    if (!default_.empty()) Play(default_);
}

const Animator::State* Animator::FindState(const std::string& name) const {
    for (const auto& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

void Animator::Play(const std::string& name) {
    const State* state = FindState(name);
    if (!state) {
        Log::Warning("animator on \"{}\" has no state \"{}\"", GetNode().Path(), name);
        return;
    }
    current_ = state;
    elapsed_ = 0;
    ShowFrame();
}

void Animator::SetTrigger(const std::string& trigger) {
    for (const auto& [name, state] : triggers_)
        if (name == trigger) return Play(state);
    Log::Warning("animator on \"{}\" has no trigger \"{}\"", GetNode().Path(), trigger);
}

void Animator::ShowFrame() {
    if (!sprite_ || !current_) return;
    size_t count = current_->frames.size();
    auto index = static_cast<size_t>(elapsed_ * current_->fps);
    index = current_->loop ? index % count : std::min(index, count - 1);
    sprite_->SetImage(current_->frames[index]);
}

void Animator::Update() {
    if (!current_) return;
    elapsed_ += (unscaled ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
    float length = static_cast<float>(current_->frames.size()) / current_->fps;
    if (!current_->loop && elapsed_ >= length) {
        const State* ended = current_;
        elapsed_ = length;
        ShowFrame();
        if (!ended->next.empty()) Play(ended->next);
        else current_ = nullptr;
        if (!ended->onEnd.empty()) ComponentRegistry::Invoke(ended->onEnd, GetNode());
        return;
    }
    ShowFrame();
}

}  // namespace platform
