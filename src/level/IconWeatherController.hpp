#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

/// Walks the weather icon along its path through the day: three legs of 8 s each, back to the
/// start (and to its size for the day's weather) whenever a new day begins.
class IconWeatherController final : public platform::Component {
public:
    static void SetScale(bool scale);
    /// The picture of a weather value ("may", "nang", "sap mua", ...).
    static std::string Picture(const std::string& weather);

    void Update() override;

    float timeOfday = 8;
    float MinScale = 1;
    float MaxScale = 1.5f;
    std::array<platform::Vec2, 4> positionsMove{{{-75, -50}, {0, -50}, {50, 0}, {50, 75}}};

private:
    bool sized_ = false;
};
