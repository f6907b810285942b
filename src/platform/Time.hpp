#pragma once

#include <cstdint>

namespace platform {

/// Game time. Logic reads only these values; the engine sets them once per frame.
class Time final {
public:
    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0.0f;          ///< scaled frame time
    static inline float unscaledDeltaTime = 0.0f;  ///< real frame time
    static inline double time = 0.0;               ///< scaled time since start
    static inline double unscaledTime = 0.0;
    static inline std::int64_t frameCount = 0;

    static void Advance(float realSeconds) {
        unscaledDeltaTime = realSeconds;
        deltaTime = realSeconds * timeScale;
        time += deltaTime;
        unscaledTime += realSeconds;
        ++frameCount;
    }
    static void ResetStatics() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = 0.0;
        frameCount = 0;
    }
};

}  // namespace platform
