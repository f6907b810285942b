#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

/// Walks the weather icon along the path drawn on its frame through the day: three legs of 8 s
/// each, back to the start (and to its size for the day's weather) whenever a new day begins.
/// The icon stays inside the frame's window, also when enlarged near the path's ends.
class IconWeatherController final : public platform::Component {
public:
    static void SetScale(bool scale);
    /// The picture of a weather value ("may", "nang", "sap mua", ...).
    static std::string Picture(const std::string& weather);

    void Update() override;

    float timeOfday = 8;
    float MinScale = 1;
    float MaxScale = 1.5f;
    /// The path's four rings on the frame picture ("Level/weather_path" drawn 200 pixels wide).
    std::array<platform::Vec2, 4> positionsMove{{{-62.5f, -41.7f}, {0, -41.7f}, {41.7f, 0}, {41.7f, 62.5f}}};

private:
    /// The icon's centre moved in as far as its size needs to stay inside the window.
    void KeepInsideWindow(platform::Node& node) const;

    bool sized_ = false;
};
