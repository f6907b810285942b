#pragma once

#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// The diamond that drops onto the factory's pay button when a diamond pays for something
/// (template "Level/Effects/DiamondPay"): "-1" and the sound "Kim cuong roi xuong"; when the
/// drop lands the diamond goes and the pay button may play its own effect again.
class DiamondController final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::DiamondPay;

    void Awake() override;
    /// End of the first stage: the diamond has landed.
    void EndDrop();
    /// End of the animation.
    void DestroyObj();
};
