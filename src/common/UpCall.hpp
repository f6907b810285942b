#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Log.hpp"

/// A call from a lower layer of the game into a higher one. The lower layer calls it by its name;
/// the higher layer answers it when the game registers its parts. Until then a call is a fault of
/// the wiring: it is logged and does nothing (a query answers the type's default).
template <typename Signature>
class UpCall;

template <typename Result, typename... Args>
class UpCall<Result(Args...)> final {
public:
    using Answer = std::function<Result(Args...)>;

    explicit UpCall(std::string name) : name_(std::move(name)) {}

    void SetAnswer(Answer answer) { answer_ = std::move(answer); }
    bool Answered() const { return static_cast<bool>(answer_); }
    const std::string& Name() const { return name_; }

    Result operator()(Args... args) const {
        if (!answer_) {
            platform::Log::Error("{} was called, but nothing in the game answers it", name_);
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
        return answer_(std::forward<Args>(args)...);
    }

private:
    std::string name_;
    Answer answer_;
};
