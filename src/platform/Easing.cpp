/*
 * Maps a progress fraction to an eased one, and curve names to their enum values. Up to rounding,
 * each curve starts at 0 and ends at 1, but the Back curves leave that range on the way. Evaluate
 * does not clamp t, so callers keep it within 0 and 1.
 */
#include "platform/Easing.hpp"

#include <cmath>
#include <utility>

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        // Dips below zero first: t = 0.5 gives about -0.088, and OutBack mirrors it with about
        // 1.088.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            // Both halves meet at t = 0.5: 8 * 0.0625 is 0.5, and 1 - 1 / 2 is 0.5.
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = -2 * t + 2;
            return 1 - u * u * u * u / 2;
        }
        // The power alone would end at 1 - 1/1024, so the end is pinned to exactly 1.
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
    }
    return t;
}

// Names match exactly, including case; an unknown name leaves out untouched, so a default set
// beforehand survives.
bool ParseEase(std::string_view name, Ease& out) {
    static const std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},       {"inBack", Ease::InBack},         {"outBack", Ease::OutBack}, {"inQuart", Ease::InQuart},
        {"outQuart", Ease::OutQuart},   {"inOutQuart", Ease::InOutQuart}, {"outExpo", Ease::OutExpo}, {"outCirc", Ease::OutCirc},
        {"inOutSine", Ease::InOutSine}, {"outSine", Ease::OutSine},       {"inSine", Ease::InSine},   {"inCubic", Ease::InCubic},
        {"outCubic", Ease::OutCubic},
    };
    for (const auto& [key, value] : kNames) {
        if (key == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace platform
