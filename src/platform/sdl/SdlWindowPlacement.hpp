#pragma once

#include <SDL.h>

namespace platform {

/// The window's size and full screen across runs: it opens at the size the player left it at (or
/// the largest of the game's shape that the desktop has room for), centred, never smaller than
/// WindowFit::Minimum, full screen again if it was; the profile keeps them when it closes.
class SdlWindowPlacement final {
public:
    /// Before the window is shown: its size, its least size, its place and its full screen. True
    /// when the game chose the size (none was remembered).
    static bool Open(SDL_Window* window);
    /// Once shown, the window manager's frame is known: a window the game sized is made to fit the
    /// room that leaves, and centred again.
    static void FitFrame(SDL_Window* window);
    /// Stores the size (unless full screen or maximised) and whether it was full screen.
    static void Remember(SDL_Window* window);
};

}  // namespace platform
