#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// The clock reading a test or script fixed; empty while the system clock is read.
struct WallClockState {
    std::optional<double> fixed;
};

/// Seconds since 1970-01-01 UTC. Game logic never reads the system clock directly, so tests and
/// scripts can replace it.
class WallClock final {
public:
    /// Now, in seconds since 1970-01-01 UTC (fractional).
    static double NowSeconds();
    /// Fixes the clock at the given moment; it then only moves through Advance.
    static void SetFixed(double secondsSince1970);
    /// Moves a fixed clock forward (or back, with a negative value).
    static void Advance(double seconds);
    /// Back to the system clock.
    static void UseSystem();
    static bool IsFixed();

private:
    static inline WallClockState state_;
};

}  // namespace platform
