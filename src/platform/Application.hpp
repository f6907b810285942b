#pragma once

#include <functional>
#include <string>

namespace platform {

/// Whether the game asked to quit.
struct ApplicationState {
    bool quitRequested = false;
};

/// The running program as the game sees it: a quit request and short notices (toasts).
class Application final {
public:
    static void Quit() { state_.quitRequested = true; }
    static bool QuitRequested() { return state_.quitRequested; }
    /// Shows a short in-game notice; the game installs the overlay that draws it.
    static void ShowToast(const std::string& message, bool longShow);
    static void SetToastHandler(std::function<void(const std::string&, bool)> handler);
    static void ResetStatics() { state_ = {}; }

private:
    static inline ApplicationState state_;
};

}  // namespace platform
