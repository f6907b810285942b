#pragma once

#include <functional>
#include <string>

namespace platform {

/// The running program as the game sees it: a quit request and short notices (toasts).
class Application final {
public:
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    /// Shows a short in-game notice; the game installs the overlay that draws it.
    static void ShowToast(const std::string& message, bool longShow);
    static void SetToastHandler(std::function<void(const std::string&, bool)> handler);
    static void ResetStatics() { quitRequested_ = false; }

private:
    static inline bool quitRequested_ = false;
};

}  // namespace platform
