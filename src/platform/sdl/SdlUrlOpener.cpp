/*
 * Hands an address to the desktop through SDL; a failure is logged and returned as false.
 */
#include "platform/sdl/SdlUrlOpener.hpp"

#include <SDL.h>

#include "platform/Log.hpp"

namespace platform {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("the system could not open the address: {}", SDL_GetError());
    return false;
}

}  // namespace platform
