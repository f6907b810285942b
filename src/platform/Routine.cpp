#include "platform/Routine.hpp"

namespace platform {

bool Routine::Tick(float deltaTime, float unscaledDeltaTime) {
    if (Done()) return false;
    auto& wait = handle_.promise().wait;
    switch (wait.kind) {
        case Wait::Kind::None:
        case Wait::Kind::Frame: break;
        case Wait::Kind::Seconds:
            wait.remaining -= deltaTime;
            if (wait.remaining > 0) return true;
            break;
        case Wait::Kind::RealSeconds:
            wait.remaining -= unscaledDeltaTime;
            if (wait.remaining > 0) return true;
            break;
        case Wait::Kind::Until:
            if (!wait.until()) return true;
            break;
    }
    wait = {};
    handle_.resume();
    if (auto error = handle_.promise().error) {
        handle_.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    return !handle_.done();
}

}  // namespace platform
