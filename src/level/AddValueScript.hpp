#pragma once

#include <array>
#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

namespace platform {
class Animator;
class Label;
class Sprite;
}  // namespace platform

/// A floating value that shows a gain or a cost where it happened (template
/// "Level/Effects/AddValue"). Its creator names it after what it shows: "textShow", "vang",
/// "star" and "coin" rise at once; a material number shows that material's picture, waits one
/// second of game time and then rises, and so do "gold" and "bonus" with the template's picture.
class AddValueScript final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::AddValue;
    static constexpr float kHoldSeconds = 1;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// With the picture, label 0 beside it shows the value; without, label 1 shows it alone.
    void SetValue(const std::string& value, bool isShowImg);
    /// Label 0 shows the value beside the picture, which is loaded from link unless link is empty.
    void SetValue(const std::string& value, const std::string& link);
    void SetValue(const std::string& value, const char* link) { SetValue(value, std::string(link)); }
    /// Shows the value as a cost.
    void SetSub();
    /// End of the animation.
    void DestroyObj();

    platform::Animator* animator = nullptr;
    platform::Sprite* texture = nullptr;
    std::array<platform::Label*, 2> labels{};
    float laterTime = 0;

private:
    void Rise();
    bool held_ = false;
    bool rising_ = false;
};
