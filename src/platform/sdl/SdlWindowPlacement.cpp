#include "platform/sdl/SdlWindowPlacement.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/Preferences.hpp"
#include "platform/WindowFit.hpp"

namespace platform {

namespace {
const std::string kKeyWidth = "window_width";
const std::string kKeyHeight = "window_height";
const std::string kKeyFullScreen = "window_full_screen";

// The room the desktop leaves the window's inside: its display's usable area (no panels, no
// dock), less the window manager's frame where it is known.
// Before the window exists, the first display's, less no frame.
SDL_Rect Room(SDL_Window* window) {
    int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 && SDL_GetDisplayBounds(display, &usable) != 0) return usable;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!window || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return {usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
}

WindowSize SizeOf(const SDL_Rect& room) { return {room.w, room.h}; }

std::optional<WindowSize> Remembered() {
    if (!Preferences::IsOpen() || !Preferences::HasKey(kKeyWidth) || !Preferences::HasKey(kKeyHeight)) return std::nullopt;
    return WindowSize{Preferences::GetInt(kKeyWidth), Preferences::GetInt(kKeyHeight)};
}

// In the middle of the room, the frame's title bar within it.
SDL_Rect Centred(const SDL_Rect& room, WindowSize size) {
    return {room.x + std::max(0, (room.w - size.width) / 2), room.y + std::max(0, (room.h - size.height) / 2), size.width, size.height};
}

void Centre(SDL_Window* window, const SDL_Rect& room, WindowSize size) {
    const SDL_Rect place = Centred(room, size);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}
}  // namespace

SDL_Window* SdlWindowPlacement::Create(const std::string& title, Uint32 flags, bool& sizedByGame) {
    // Made at its place and size: a window moved once the window manager has placed it lands
    // where the manager's own placement leaves it, and comes back there from full screen.
    std::optional<WindowSize> remembered = Remembered();
    sizedByGame = !remembered;
    const SDL_Rect room = Room(nullptr);
    const SDL_Rect place = Centred(room, WindowFit::Opening(SizeOf(room), remembered));
    SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window) return nullptr;
    const WindowSize least = WindowFit::Minimum();
    SDL_SetWindowMinimumSize(window, least.width, least.height);
    if (Preferences::IsOpen() && Preferences::GetInt(kKeyFullScreen, 0) != 0)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return window;
}

void SdlWindowPlacement::FitFrame(SDL_Window* window) {
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
    const SDL_Rect room = Room(window);
    const WindowSize fitted = WindowFit::Largest(SizeOf(room));
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    Centre(window, room, width > fitted.width || height > fitted.height ? fitted : WindowSize{width, height});
}

void SdlWindowPlacement::Remember(SDL_Window* window) {
    if (!Preferences::IsOpen()) return;
    const Uint32 flags = SDL_GetWindowFlags(window);
    const bool full = flags & SDL_WINDOW_FULLSCREEN_DESKTOP;
    Preferences::Transaction keep;
    Preferences::SetInt(kKeyFullScreen, full ? 1 : 0);
    if (full || (flags & SDL_WINDOW_MAXIMIZED)) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    Preferences::SetInt(kKeyWidth, width);
    Preferences::SetInt(kKeyHeight, height);
}

}  // namespace platform
