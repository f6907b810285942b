#pragma once

#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// Coins falling with the money spent (template "Level/Effects/CoinsFall"): the creator sets
/// value; the effect shows -value and goes at the end of its animation.
class CoinsFallController final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::CoinsFall;

    void Start() override;
    /// End of the animation.
    void DestroyObj();

    int value = 0;
};
