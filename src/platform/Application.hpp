#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Whether the game asked to quit.
struct ApplicationState {
    bool quitRequested = false;
};

/// The running program as the game sees it: a quit request, the window's close button and short
/// notices (toasts).
class Application final {
public:
    static void Quit() { state_.quitRequested = true; }
    /// The window's close button: the game may take it to ask the player first (its handler answers
    /// true and quits itself when the player agrees); otherwise the program quits at once.
    static void RequestClose();
    static void SetCloseHandler(std::function<bool()> handler);
    /// The languages the desktop's user prefers, most wanted first, as codes ("vi", "en"): told by
    /// the window backend, none in headless runs (so they do not follow the machine they run on).
    /// A fact of the machine, not of a run: kept when the game's values are reset.
    static const std::vector<std::string>& SystemLanguages();
    static void SetSystemLanguages(std::vector<std::string> languages);
    static bool QuitRequested() { return state_.quitRequested; }
    /// Shows a short in-game notice; the game installs the overlay that draws it.
    static void ShowToast(const std::string& message, bool longShow);
    static void SetToastHandler(std::function<void(const std::string&, bool)> handler);
    static void ResetStatics() { state_ = {}; }

private:
    static inline ApplicationState state_;
};

}  // namespace platform
