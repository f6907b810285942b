#include "platform/Routine.hpp"

#include <utility>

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
    // While it runs, the routine may start others on its node (which can move this Routine object
    // in the node's list) or stop them all (which destroys it): after the resume only the
    // coroutine frame, which neither moves nor goes before its next wait, is safe to touch.
    auto handle = handle_;
    auto& promise = handle.promise();
    promise.running = true;
    handle.resume();
    promise.running = false;
    auto error = std::exchange(promise.error, nullptr);
    bool done = handle.done();
    if (promise.abandoned) {
        handle.destroy();
        done = true;
    }
    if (error) std::rethrow_exception(error);
    return !done;
}

}  // namespace platform
