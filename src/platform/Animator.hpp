#pragma once

#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Easing.hpp"
#include "platform/Math.hpp"

namespace platform {

class Sprite;

/// Named animation states of a node: a flip-book of the numbered frames of an image folder for
/// the picture on the node, and/or a tween of the node's scale, position, rotation or opacity.
/// A non-looping state ends by calling its end handler and moving to its next state; a looping
/// tween state may swing back and forth. Triggers name the state they start; speed 0 freezes.
///
///   <Animator default="walk" unscaled="true">
///     <State name="walk" frames="Menu/pig/walk" fps="10" loop="true"/>
///     <State name="nhay" frames="Menu/pig/jump" fps="12" loop="false" next="walk" onEnd="Type.Method"/>
///     <State name="Visible" property="scale" from="0" to="1" duration="0.3" ease="outBack" loop="false"/>
///     <State name="Active" property="scale" from="1" to="1.15" duration="0.3" loop="true" pingpong="true"/>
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
        // The tween part: an empty property means none.
        std::string property;
        Vec3 from, to;
        float duration = 0;
        Ease ease = Ease::Linear;
        bool pingpong = false;

        float Length() const { return frames.empty() ? duration : static_cast<float>(frames.size()) / fps; }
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
    void ApplyTween();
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
