#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The one generator every draw comes from, seeded so that a run repeats.
struct RandomState {
    std::mt19937_64 engine{20261223};
};

/// The game's single random source; seedable so that headless runs repeat exactly.
class Random final {
public:
    static void Seed(std::uint64_t seed) { state_.engine.seed(seed); }
    /// An integer from min to max, both included ("an integer from 0 to 1249" is Range(0, 1249)).
    static int Range(int min, int max) { return std::uniform_int_distribution<int>(min, max)(state_.engine); }
    /// A float in [min, max).
    static float RangeFloat(float min, float max) { return std::uniform_real_distribution<float>(min, max)(state_.engine); }

private:
    static inline RandomState state_;
};

}  // namespace platform
