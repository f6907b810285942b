#pragma once

struct SDL_Window;

namespace platform {

/// The game's app icon on its window, for the title bar, the task bar and Alt+Tab.
class WindowIcon final {
public:
    /// Sets the icon from the assets; without it the window keeps the system's default icon.
    static void SetOn(SDL_Window* window);
};

}  // namespace platform
