#pragma once

#include <cstdint>

namespace platform {

struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;          ///< scaled frame time
    float unscaledDeltaTime = 0.0f;  ///< real frame time
    double time = 0.0;               ///< scaled time since start
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
};

/// Game time. Logic reads only these values; the engine advances them once per frame, and a pause
/// or a speed-up sets the scale.
class Time final {
public:
    /// Read anywhere; changed only by the operations below (and the script driver's `set`).
    static inline TimeState state;

    static void SetScale(float scale) { state.timeScale = scale; }
    static void Advance(float realSeconds) {
        state.unscaledDeltaTime = realSeconds;
        state.deltaTime = realSeconds * state.timeScale;
        state.time += state.deltaTime;
        state.unscaledTime += realSeconds;
        ++state.frameCount;
    }
    static void ResetStatics() { state = {}; }
};

}  // namespace platform
