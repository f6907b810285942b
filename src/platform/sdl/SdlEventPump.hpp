#pragma once

#include <optional>

#include <SDL.h>

namespace platform {

/// Hands the window's events to the game's input once per frame. A button released in the frame
/// that pressed it (a quick click) is held back to the next frame, with everything after it: code
/// that reads the press in one frame and waits for the release in a later one sees both.
class SdlEventPump final {
public:
    /// The window whose logical size (width x height, the game's screen) maps its pixels.
    SdlEventPump(SDL_Window* window, int width, int height);
    /// Handles the waiting events; false when the window asks to close.
    bool Pump();

private:
    bool Handle(const SDL_Event& event);
    bool ReleasesThisFramesPress(const SDL_Event& event) const;

    SDL_Window* window_;
    int width_;
    int height_;
    std::optional<SDL_Event> deferred_;
};

}  // namespace platform
