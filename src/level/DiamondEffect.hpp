#pragma once

#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// A diamond gain or cost (template "Level/Effects/DiamondEffect"): the diamonds change at once
/// and the effect rises (a gain) or falls (a cost) 120 units with the amount, then goes.
class DiamondEffect final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::DiamondEffect;
    static constexpr float kDistance = 120;
    static constexpr float kSeconds = 1;

    void SetData(int count, bool add);
};
