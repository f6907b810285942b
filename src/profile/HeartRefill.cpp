#include "profile/HeartRefill.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/Preferences.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

std::optional<std::int64_t> HeartRefill::Apply(int now) {
    if (profileState.player.heart >= VariableSystem::kMaxHearts) {
        profileState.player.heart = VariableSystem::kMaxHearts;
        return std::nullopt;
    }
    // Seconds past the deadline; a deadline set to an extreme value only saturates the count.
    std::int64_t d = 0;
    if (__builtin_sub_overflow(std::int64_t{now}, profileState.audio.time_add_heart, &d)) {
        d = profileState.audio.time_add_heart < 0 ? std::numeric_limits<std::int64_t>::max() : -std::numeric_limits<std::int64_t>::max();
    }
    d = std::max(d, -std::numeric_limits<std::int64_t>::max());
    if (d < 1) return -d;
    // The period is a tuning value open to scripts; a heart never comes back in no time at all.
    const std::int64_t period = std::max(1, profileState.audio.max_time_receive_heat);
    const std::int64_t n = d / period;
    const std::int64_t missing = std::int64_t{VariableSystem::kMaxHearts} - profileState.player.heart;
    // The hearts won back and the next deadline are one change.
    platform::Preferences::Transaction refill;
    AudioControl::AddHeart(static_cast<int>(std::min({n + 1, missing, std::int64_t{std::numeric_limits<int>::max()}})));
    // Filled up: nothing is left to count down.
    if (profileState.player.heart >= VariableSystem::kMaxHearts) return std::nullopt;
    profileState.audio.time_add_heart = now + period;
    platform::Preferences::SetString(AudioControl::key_time_add_heart, std::to_string(profileState.audio.time_add_heart));
    return period - d % period;  // period + n * period - d, without its overflow
}
