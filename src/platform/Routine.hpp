#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

/// A step-wise routine (C++20 coroutine) owned by a node: it runs a bit every frame and is ended
/// when its node dies. Inside it: co_await WaitSeconds(0.5f), WaitRealSeconds(1), NextFrame(),
/// WaitUntil(predicate).
class Routine final {
public:
    struct Wait {
        enum class Kind { None, Frame, Seconds, RealSeconds, Until } kind = Kind::None;
        float remaining = 0;
        std::function<bool()> until;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        bool running = false;    ///< between resume and its next wait
        bool abandoned = false;  ///< its Routine went while it was running
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Done() const { return !handle_ || handle_.done(); }
    /// Advances the routine by one frame; returns false once it has finished.
    bool Tick(float deltaTime, float unscaledDeltaTime);

private:
    void Release() {
        if (!handle_) return;
        // A routine that stops its own node's routines is still running: its frame can only go
        // once it has reached its next wait.
        if (handle_.promise().running)
            handle_.promise().abandoned = true;
        else
            handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits the given game seconds (stops while the time scale is 0).
inline detail::WaitAwaiter WaitSeconds(float seconds) { return {{Routine::Wait::Kind::Seconds, seconds, {}}}; }
/// Waits the given real seconds.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) { return {{Routine::Wait::Kind::RealSeconds, seconds, {}}}; }
/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() { return {{Routine::Wait::Kind::Frame, 0, {}}}; }
/// Waits until the predicate holds (tested once per frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {{Routine::Wait::Kind::Until, 0, std::move(predicate)}}; }
// GCC 12 destroys twice a closure that is written inside a co_await expression and turned into
// the std::function there: one that owns something (a NodeRef, a text, a shared pointer) would
// free it twice. Such a predicate is named before the co_await:
//     auto ready = [door] { return !door; };
//     co_await WaitUntil(ready);
template <typename P>
requires(!std::is_lvalue_reference_v<P> && !std::is_trivially_destructible_v<std::remove_cvref_t<P>> &&
         !std::is_same_v<std::remove_cvref_t<P>, std::function<bool()>>) detail::WaitAwaiter WaitUntil(P&&)
= delete;  // name the predicate first (see above)

}  // namespace platform
