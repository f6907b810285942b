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
    // The routine may start others on its node, which can move this Routine object in the node's
    // list while it runs: after the resume only the (unmoving) coroutine frame is safe to touch.
    auto handle = handle_;
    handle.resume();
    if (auto error = handle.promise().error) {
        handle.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    return !handle.done();
}

}  // namespace platform
