// The game as a player starts it, as one process: the window runner with its window, vsync and
// sound, on a throw-away profile, stopping after the first presented frame of the title screen.
// It prints "presented" on standard output at that moment, for startup_process_bench to time.
#include <cstdio>
#include <iostream>

#include "BenchSupport.hpp"
#include "platform/SceneManager.hpp"
#include "platform/sdl/SdlWindowRunner.hpp"

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "runs the game in its window until its first title frame is presented");
    return bench::Guard("title_process", [&] {
        std::string why;
        if (!platform::SdlWindowRunner::OpenDisplay(why)) throw std::runtime_error("no display: " + why);
        platform::Log::SetPrintLevel(platform::LogLevel::Error);
        bench::TempProfile profile;
        GameHost::Boot(bench::GameOptions(assets, profile.Path()));
        int code = platform::SdlWindowRunner::Run("Cobblefield", [] {
            if (platform::SceneManager::LoadedSceneName() != "Menu") return false;
            std::fputs("presented\n", stdout);
            std::fflush(stdout);
            return true;
        });
        GameHost::Shutdown();
        return code;
    });
}
