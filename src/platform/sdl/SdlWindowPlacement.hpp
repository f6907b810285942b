#pragma once

#include <string>

#include <SDL.h>

namespace platform {

/// The window's size and full screen across runs: it opens at the size the player left it at (or
/// the largest of the game's shape that the desktop has room for), centred, never smaller than
/// WindowFit::Minimum, full screen again if it was; the profile keeps them when it closes.
class SdlWindowPlacement final {
public:
    /// The window, made at its size and place, with its least size and its full screen;
    /// `sizedByGame` tells whether the game chose the size (none was remembered).
    static SDL_Window* Create(const std::string& title, Uint32 flags, bool& sizedByGame);
    /// Once shown, the window manager's frame is known: a window the game sized is made to fit the
    /// room that leaves, and centred again.
    static void FitFrame(SDL_Window* window);
    /// Stores the size (unless full screen or maximised) and whether it was full screen.
    static void Remember(SDL_Window* window);
};

}  // namespace platform
