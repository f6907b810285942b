#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The desktop window: the logical screen (platform::Screen) scaled to any window size with letterboxing,
/// resizable, full screen on F11; mouse and keys become the game's input; focus loss pauses.
class SdlWindowRunner final {
public:
    /// True when a display can be opened; otherwise why not.
    static bool OpenDisplay(std::string& why);
    /// Shows an error that stops the game before its window in a box of the desktop's own, for a
    /// player who started it from a menu and sees no terminal (after OpenDisplay).
    static void ShowError(const std::string& message);
    /// The desktop's preferred languages, most wanted first, as codes ("vi", "en").
    static std::vector<std::string> PreferredLanguages();
    /// Runs frames until the game or the window asks to quit, or until `stopAfter` (asked after
    /// every iteration of the loop, told whether it presented a frame) says so; returns the exit code.
    static int Run(const std::string& title, const std::function<bool(bool presented)>& stopAfter = {});
};

}  // namespace platform
