#include "app/Options.hpp"

#include <CLI/CLI.hpp>

std::optional<int> Options::Parse(int argc, char** argv, Options& out) {
    CLI::App app{"Cobblefield: run a farm, a factory, a store and a town, mission by mission."};
    app.add_flag("--headless", out.headless, "run without a window, at a fixed 1/60 s step");
    app.add_option("--script", out.script, "with --headless: a file of automation commands, or - for standard input");
    app.add_option("--seed", out.seed, "seed of the random source");
    app.add_option("--clock", out.clock, "fix the wall clock at these seconds since 1970-01-01 UTC");
    app.add_option("--profile", out.profileDir, "folder of the player's profile (default: the user's data folder)");
    app.add_option("--assets", out.assetsDir, "folder of the game's assets (default: next to the program)");
    app.add_option("--mission", out.mission, "open this mission (1 to 100) straight away, without spending a heart")
        ->check(CLI::Range(1, 100));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    if (out.headless && out.script.empty()) {
        std::cerr << "--headless needs --script FILE (or --script - to read commands from standard input)\n";
        return 2;
    }
    return std::nullopt;
}
