// Start-up as a player meets it: the whole game process, from its launch to its first presented
// title frame (title_process: the window runner, vsync and sound on), against a bare SDL program
// that opens the same window and renderer and presents one line in the title font
// (bare_title_process). The two are launched alternately, a round at a time, after one unmeasured
// round of each, so they meet the same machine, display server and file cache.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchSupport.hpp"

extern char** environ;

namespace {

constexpr int kDefaultRounds = 15;
constexpr double kTargetRatio = 1.3;

struct Launch {
    double presentedMs = 0;  ///< launch to the "presented" line
    double exitedMs = 0;     ///< launch to the end of the process
};

// Launches a program, times it to the line it prints when its frame is presented, then to its end.
Launch TimeOne(const std::string& program, const std::string& assets) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args{const_cast<char*>(program.c_str()), const_cast<char*>(assets.c_str()), nullptr};
    pid_t child = 0;
    auto start = bench::Clock::now();
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + program);
    }
    Launch launch;
    std::string seen;
    char buffer[256];
    for (ssize_t n; seen.find("presented\n") == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<size_t>(n));
    launch.presentedMs = bench::MsSince(start);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    launch.exitedMs = bench::MsSince(start);
    if (seen.find("presented\n") == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " presented nothing or failed (exit status " + std::to_string(status) + ")");
    return launch;
}

int Run(const bench::fs::path& assets, const bench::fs::path& folder, int rounds) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_process_bench: no display; run it under a display server, e.g. xvfb-run -a %s ASSETS\n",
                     "startup_process_bench");
        return 3;
    }
    std::string game = (folder / "title_process").string(), bare = (folder / "bare_title_process").string();
    TimeOne(bare, assets.string());  // unmeasured: fills the file cache and loads the GL driver
    TimeOne(game, assets.string());
    std::vector<double> gameMs, bareMs, gameExit, bareExit;
    bench::Table rows({"round", "bare ms", "game ms", "game/bare", "bare exit ms", "game exit ms"});
    for (int round = 1; round <= rounds; ++round) {
        // The order swaps every round, so neither always runs just after the other.
        Launch b, g;
        if (round % 2) {
            b = TimeOne(bare, assets.string());
            g = TimeOne(game, assets.string());
        } else {
            g = TimeOne(game, assets.string());
            b = TimeOne(bare, assets.string());
        }
        bareMs.push_back(b.presentedMs);
        gameMs.push_back(g.presentedMs);
        bareExit.push_back(b.exitedMs);
        gameExit.push_back(g.exitedMs);
        rows.Row({std::to_string(round), bench::Fixed(b.presentedMs, 1), bench::Fixed(g.presentedMs, 1),
                  bench::Fixed(g.presentedMs / b.presentedMs, 2) + " x", bench::Fixed(b.exitedMs, 1), bench::Fixed(g.exitedMs, 1)});
    }
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    std::printf("startup_process_bench: launch to the first presented title frame, whole processes, %d alternating rounds\n", rounds);
    std::printf("video driver %s, audio driver %s; machine: %s\n\n",
                std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "(default)", audio ? audio : "(default)",
                bench::MachineLoad().c_str());
    rows.Print();
    double game_ = bench::Median(gameMs), bare_ = bench::Median(bareMs);
    std::vector<double> ratios;
    for (size_t i = 0; i < gameMs.size(); ++i) ratios.push_back(gameMs[i] / bareMs[i]);
    std::printf(
        "\nmedian bare %.1f ms, median game %.1f ms: %.2f x of the medians, median of the rounds' ratios %.2f x"
        " (target at most %.1f x): %s\n",
        bare_, game_, game_ / bare_, bench::Median(ratios), kTargetRatio, game_ / bare_ <= kTargetRatio ? "met" : "NOT met");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto assets =
        bench::RequireAssets(argc, argv, "times the whole game process to its first title frame against a bare SDL program", " [ROUNDS]");
    int rounds = argc > 2 ? std::atoi(argv[2]) : kDefaultRounds;
    if (rounds < 1) rounds = kDefaultRounds;
    bench::fs::path folder = bench::fs::absolute(argv[0]).parent_path();
    return bench::Guard("startup_process_bench", [&] { return Run(assets, folder, rounds); });
}
