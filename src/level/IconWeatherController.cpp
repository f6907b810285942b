#include "level/IconWeatherController.hpp"

#include <algorithm>

#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Sprite.hpp"

void IconWeatherController::SetScale(bool scale) { levelState.weatherIcon.isScale = scale; }

std::string IconWeatherController::Picture(const std::string& weather) {
    static const std::pair<const char*, const char*> kPictures[] = {
        {"may", "cloudy"},        {"nang", "sunny"},          {"mua", "rain"}, {"tuyet", "snow"}, {"sap nang", "sunny_soon"},
        {"sap mua", "rain_soon"}, {"sap tuyet", "snow_soon"},
    };
    for (const auto& [value, file] : kPictures)
        if (weather == value) return std::string("Weather/") + file;
    platform::Log::Error("no picture for the weather \"{}\"", weather);
    return "Weather/cloudy";
}

void IconWeatherController::Update() {
    CommonObjectScript* level = CommonObjectScript::Instance();
    if (!level) return;
    float t = level->countTimeOneDay;
    platform::Node& node = GetNode();
    // A new day takes the size of its weather; so does the first day, whose clock has already
    // moved on by the time the icon first looks.
    if (t == 0 || !sized_) {
        float scale = levelState.weatherIcon.isScale ? MaxScale : MinScale;
        node.scale = {scale, scale};
        sized_ = true;
    }
    // Leg k runs from point k to point k + 1 during seconds 8k to 8(k + 1) of the day.
    int leg = std::clamp(static_cast<int>(t / timeOfday), 0, 2);
    float k = std::clamp((t - static_cast<float>(leg) * timeOfday) / timeOfday, 0.0f, 1.0f);
    platform::Vec2 a = positionsMove[static_cast<size_t>(leg)];
    platform::Vec2 b = positionsMove[static_cast<size_t>(leg + 1)];
    node.position = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, node.position.z};
    KeepInsideWindow(node);
}

void IconWeatherController::KeepInsideWindow(platform::Node& node) const {
    // The sky inside the frame's rim: 101 of the picture's 120 pixels from its centre.
    constexpr float kWindowShare = 101.0f / 120.0f;
    const auto* frame = node.Parent() ? node.Parent()->GetComponent<platform::Sprite>() : nullptr;
    const auto* icon = node.GetComponent<platform::Sprite>();
    if (!frame || !icon) return;
    const float reachX = std::max(0.0f, frame->width / 2 * kWindowShare - icon->width / 2 * node.scale.x);
    const float reachY = std::max(0.0f, frame->height / 2 * kWindowShare - icon->height / 2 * node.scale.y);
    node.position.x = std::clamp(node.position.x, -reachX, reachX);
    node.position.y = std::clamp(node.position.y, -reachY, reachY);
}
