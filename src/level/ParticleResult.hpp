#pragma once

#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// One firework of the result dialog (template "Level/Effects/Fireworks"): after a random wait
/// the rocket "PhaoBay" rises, then the bursts "Phao01", "Phao02" and "Phao03" open where it
/// stopped and the rocket goes. Real time throughout: the result dialog stops the game clock.
class ParticleResult final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::Fireworks;
    static constexpr float kMinDelay = 0.2f;
    static constexpr float kMaxDelay = 1.5f;
    static constexpr int kMinRise = 500;
    static constexpr int kMaxRise = 700;
    static constexpr float kRiseSeconds = 1;

    void Awake() override;
    void Start() override;
    /// End of the bursts' animation.
    void DestroyObj();

    float delay = 0;
    float rise = 0;

private:
    void Launch();
    void Burst();
};
