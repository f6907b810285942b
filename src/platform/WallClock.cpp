/*
 * Answers with the fixed reading while one is set and with the system clock otherwise.
 */
#include "platform/WallClock.hpp"

#include <chrono>

namespace platform {

double WallClock::NowSeconds() {
    if (state_.fixed) return *state_.fixed;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetFixed(double secondsSince1970) { state_.fixed = secondsSince1970; }

void WallClock::Advance(double seconds) {
    // Does nothing while the system clock is in use, as there is no reading to move.
    if (state_.fixed) *state_.fixed += seconds;
}

void WallClock::UseSystem() { state_.fixed.reset(); }

bool WallClock::IsFixed() { return state_.fixed.has_value(); }

}  // namespace platform
