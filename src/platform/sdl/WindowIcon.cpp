/*
 * Finds the icon picture among the assets, decodes it and gives it to the window; either step may
 * fail with only a warning.
 */
#include "platform/sdl/WindowIcon.hpp"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.hpp"
#include "platform/Resources.hpp"

namespace platform {

void WindowIcon::SetOn(SDL_Window* window) {
    auto file = Resources::FindPicture("Common/app_icon");
    if (!file) {
        Log::Warning("the window keeps the default icon: Common/app_icon is missing from the assets");
        return;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(file->string().c_str()), SDL_FreeSurface);
    if (!icon) {
        Log::Warning("the window keeps the default icon: {}", IMG_GetError());
        return;
    }
    // SDL keeps its own copy of the pixels, so the surface may be freed on return.
    SDL_SetWindowIcon(window, icon.get());
}

}  // namespace platform
