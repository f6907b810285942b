#pragma once

#include "platform/Component.hpp"
#include "platform/Math.hpp"

/// A bought unit of the supermarket: it swells for a moment, then flies in 35 steps to the
/// storage button, which pulses when it arrives.
class ProductEffectController final : public platform::Component {
public:
    static constexpr int kMaxStep = 35;
    platform::Vec2 targetPosition{-570, -300};
    int curStep = 0;
    platform::Vec2 speed{};
    float timeWait = 0.2f;

    void Start() override;
    void Update() override;
};
