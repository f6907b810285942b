#pragma once

#include <string>
#include <vector>

#include "platform/Component.hpp"

namespace platform {

class Sprite;

/// Flip-book states for the picture on its node: each state plays the numbered frames of an
/// image folder at a rate, looping or not; a non-looping state ends by calling its end handler
/// and moving to its next state. Triggers name the state they start; speed 0 freezes.
///
///   <Animator default="walk">
///     <State name="walk" frames="Menu/pig/walk" fps="10" loop="true"/>
///     <State name="nhay" frames="Menu/pig/jump" fps="12" loop="false" next="walk" onEnd="Type.Method"/>
///     <Trigger name="nhay" state="nhay"/>
///   </Animator>
class Animator final : public Component {
public:
    struct State {
        std::string name;
        std::vector<std::string> frames;
        float fps = 10;
        bool loop = true;
        std::string next;
        std::string onEnd;
    };

    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    const std::string& CurrentState() const { return current_ ? current_->name : empty_; }

    float speed = 1;
    bool unscaled = false;

private:
    void ShowFrame();
    const State* FindState(const std::string& name) const;

    std::vector<State> states_;
    std::vector<std::pair<std::string, std::string>> triggers_;
    std::string default_;
    const State* current_ = nullptr;
    float elapsed_ = 0;
    Sprite* sprite_ = nullptr;
    std::string empty_;
};

}  // namespace platform
