#pragma once

#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// Diamonds falling with sparkles (template "Level/Effects/DiamondFall"), with the sound
/// "Kim cuong roi xuong"; it goes at the end of its animation.
class DiamondEffectScript final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::DiamondFall;

    void Awake() override;
    /// Shows the value and draws the effect at the given panel depth.
    void SetValueDiamond(int value, int drawingDepth);
    /// End of the animation.
    void DestroyObj();
};
