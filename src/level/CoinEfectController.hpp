#pragma once

#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

namespace platform {
class Animator;
}

/// The money a purchase costs, flying off as a coin (template "Level/Effects/CoinEfect"). The
/// creator sets costProduct and timeDelay; the coin waits timeDelay seconds of game time, hidden,
/// then shows and flies, and goes at the end of its animation.
class CoinEfectController final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::CoinEfect;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// End of the animation.
    void DestroyObj();

    int costProduct = 0;
    float timeDelay = 0;

private:
    void ShowParts(bool shown);

    platform::Animator* animator_ = nullptr;
    float waited_ = 0;
    bool waiting_ = true;
};
