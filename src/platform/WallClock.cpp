/*
 * Gives the time from a fixed value when one is set and otherwise from the system clock.
 */
#include "platform/WallClock.hpp"

#include <chrono>

namespace platform {

double WallClock::NowSeconds() {
    if (fixed_) return *fixed_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetFixed(double secondsSince1970) { fixed_ = secondsSince1970; }

void WallClock::Advance(double seconds) {
    // Without a fixed time there is nothing to move, so the call does nothing.
    if (fixed_) *fixed_ += seconds;
}

void WallClock::UseSystem() { fixed_.reset(); }

bool WallClock::IsFixed() { return fixed_.has_value(); }

}  // namespace platform
