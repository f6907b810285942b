#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Easing.hpp"
#include "platform/Math.hpp"
#include "platform/Tween.hpp"

namespace platform {

/// An entrance animation described in data: on its first frame the node's scale, position,
/// rotation or opacity goes from a value to another, then an optional handler is called.
///   <TweenOnStart property="scale" from="0" to="1" duration="0.6" delay="0.3" ease="outBack"
///                 onComplete="MenuControll.CallbackLogoScaleFinish"/>
/// For "position", from and to are "x,y". loop="pingpong" or "restart" repeats it forever.
class TweenOnStart final : public Component {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Start() override;

private:
    std::string property_;
    Vec3 from_, to_;
    float duration_ = 0.5f;
    float delay_ = 0;
    Ease ease_ = Ease::Linear;
    bool unscaled_ = true;
    std::string onComplete_;
    TweenLoop loop_ = TweenLoop::None;
};

}  // namespace platform
