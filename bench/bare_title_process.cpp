// The floor for start-up: a bare SDL program that opens the window and renderer exactly as the
// game's window runner does (vsync on), draws one line of text in the title font and presents
// it. It prints "presented" on standard output at that moment, for startup_process_bench to time.
#include <cstdio>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_title_process: no display: %s\n", SDL_GetError());
        return 3;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("Cobblefield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    std::string font = std::string(argv[1]) + "/Fonts/Baloo2-ExtraBold.ttf";
    TTF_Font* title = renderer && TTF_Init() == 0 ? TTF_OpenFont(font.c_str(), 48) : nullptr;
    if (!title) {
        std::fprintf(stderr, "bare_title_process: cannot open the window, renderer or font: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 1280, 720);
    SDL_Surface* line = TTF_RenderUTF8_Blended(title, "Cobblefield", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {}
    SDL_SetRenderDrawColor(renderer, 20, 26, 36, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at{640 - line->w / 2, 360 - line->h / 2, line->w, line->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    std::fputs("presented\n", stdout);
    std::fflush(stdout);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    TTF_CloseFont(title);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
