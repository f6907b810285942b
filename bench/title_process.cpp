// The game as a player starts it, as one process: the window runner with its window, vsync and
// sound, on a throw-away profile, stopping after the first presented frame of the title screen.
// It prints "presented" on standard output at that moment, for startup_process_bench to time.
// With --steps it also prints, on standard error, when each step ended (ms since main began).
#include <cstdio>
#include <cstring>
#include <iostream>

#include "platform/SceneManager.hpp"
#include "platform/sdl/SdlWindowRunner.hpp"

#include "BenchSupport.hpp"

int main(int argc, char** argv) {
    auto start = bench::Clock::now();
    auto assets = bench::RequireAssets(argc, argv, "runs the game in its window until its first title frame is presented", " [--steps]");
    bool steps = argc > 2 && std::strcmp(argv[2], "--steps") == 0;
    auto step = [&](const char* what) {
        if (steps) std::fprintf(stderr, "%8.1f ms  %s\n", bench::MsSince(start), what);
    };
    return bench::Guard("title_process", [&] {
        std::string why;
        if (!platform::SdlWindowRunner::OpenDisplay(why)) throw std::runtime_error("no display: " + why);
        step("display open");
        platform::Log::SetPrintLevel(platform::LogLevel::Error);
        bench::TempProfile profile;
        GameHost::Boot(bench::GameOptions(assets, profile.Path()));
        step("game booted");
        int presents = 0;
        int code = platform::SdlWindowRunner::Run("Cobblefield", [&](bool presented) {
            if (!presented) return false;
            std::string scene = platform::SceneManager::LoadedSceneName();
            if (steps) std::fprintf(stderr, "%8.1f ms  present %d (%s)\n", bench::MsSince(start), ++presents, scene.c_str());
            if (scene != "Menu") return false;
            std::fputs("presented\n", stdout);
            std::fflush(stdout);
            return true;
        });
        GameHost::Shutdown();
        step("shut down");
        return code;
    });
}
