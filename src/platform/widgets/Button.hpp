#pragma once

#include <functional>
#include <string>

#include "platform/widgets/Widget.hpp"

namespace platform {

/// A clickable area: calls its handler ("Type.Method", from data) and its action (from code) when
/// a press is released on it. Without its own size it takes the size of a picture or text on the
/// same node. While pressed it shrinks a little when its press scale is on.
class Button final : public Widget {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Awake() override;
    bool CatchesInput() const override { return isEnabled; }

    void Press();
    void Release();
    void Click();

    std::string onClick;
    std::function<void()> action;
    bool isEnabled = true;
    bool pressScaleEnabled = true;
    float pressScale = 0.92f;

private:
    static constexpr float kReturnSeconds = 0.1f;

    Vec2 restScale_{1, 1};
    double settledAt_ = 0;  ///< real time when the last release has sprung back
    bool pressed_ = false;
};

}  // namespace platform
