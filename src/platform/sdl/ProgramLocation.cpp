#include "platform/sdl/ProgramLocation.hpp"

#include <memory>

#include <SDL.h>

namespace platform {

std::filesystem::path ProgramLocation::Folder() {
    // SDL asks the system in its own way on each platform, and needs no SDL_Init for it.
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return {};
    return std::filesystem::path(base.get()).parent_path();
}

}  // namespace platform
