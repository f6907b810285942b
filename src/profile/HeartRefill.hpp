#pragma once

#include <cstdint>
#include <optional>

/// The timed refill of hearts: while fewer than five are held, one comes back every
/// `profileState.audio.max_time_receive_heat` seconds after the stored deadline, and the hearts
/// missed while the game was closed come back at once. All of it is counted in 64 bits, so no
/// stored deadline or clock can overflow it.
class HeartRefill final {
public:
    /// Adds the hearts whose time has come at the moment now (`DString::GetTimeNow`) and restarts the
    /// deadline while hearts stay below five. Returns the seconds to show on the countdown, or
    /// nullopt when the hearts are full
    /// (also when this refill filled them).
    static std::optional<std::int64_t> Apply(int now);
};
