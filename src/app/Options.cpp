/*
 * Turns the command line into an Options value. CLI11 writes each given option straight into its
 * field and leaves the others at their defaults, so an unset optional later tells GameHost::Boot
 * to leave the seed or clock alone. The Check functions run during parsing and follow CLI11's
 * convention: an empty string accepts the text, anything else is the error message.
 */
#include "app/Options.hpp"

#include <charconv>
#include <limits>

#include <CLI/CLI.hpp>

#include "common/GameVersion.hpp"
#include "platform/headless/ScriptDriver.hpp"

namespace {
// True only when the whole text is one number: "12" passes, while "12x" fails because reading
// stops before the end. Leading spaces and a plus sign are refused too, as std::from_chars skips
// neither.
template <typename Number>
bool ReadsAs(const std::string& text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The parser would take "-1" or a number past 64 bits into the unsigned seed without a word.
std::string CheckSeed(const std::string& text) {
    // The value read here is only a test; CLI11 converts the text again for the field itself.
    std::uint64_t seed = 0;
    if (ReadsAs(text, seed)) return "";
    return "the seed must be a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " + text;
}

std::string CheckClock(const std::string& text) {
    // Fractions and exponents are accepted, so "0.5" and "1e9" both read as seconds.
    double seconds = 0;
    if (ReadsAs(text, seconds) && platform::ScriptDriver::IsWallClockTime(seconds)) return "";
    return "the clock must be seconds since 1970-01-01 UTC from 0 to " +
           std::to_string(static_cast<long long>(platform::ScriptDriver::kLatestWallClock)) + " (the end of year 9999), not " + text;
}
// An empty folder name would fall back to the player's real profile: a test or a script meant to
// play on a profile of its own would then spend the player's hearts and diamonds.
std::string CheckProfile(const std::string& text) {
    if (!text.empty()) return "";
    return "the profile folder is empty; give a folder, or leave --profile out to use the player's own profile";
}
}  // namespace

// An empty result means carry on; a number is the exit code main returns at once.
std::optional<int> Options::Parse(int argc, char** argv, Options& out) {
    CLI::App app{"Cobblefield: run a farm, a factory, a store and a town, mission by mission."};
    app.set_version_flag("--version", "cobblefield " + std::string(kGameVersion));
    app.add_flag("--headless", out.headless, "run without a window, at a fixed 1/60 s step");
    app.add_option("--script", out.script, "with --headless: a file of automation commands, or - for standard input");
    app.add_option("--seed", out.seed, "seed of the random source")->check(CheckSeed);
    app.add_option("--clock", out.clock, "fix the wall clock at these seconds since 1970-01-01 UTC")->check(CheckClock);
    app.add_option("--profile", out.profileDir, "folder of the player's profile (default: the user's data folder)")->check(CheckProfile);
    app.add_option("--assets", out.assetsDir, "folder of the game's assets (default: next to the program)");
    app.add_option("--mission", out.mission, "open this mission (1 to 100) straight away, without spending a heart")
        ->check(CLI::Range(1, 100));
    app.add_option("--pay-center", out.payCenterFile,
                   "settings file of the pay center (default: pay-center.json in the user's config folder)")
        ->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as a ParseError; exit prints their text and gives
        // 0, or prints the error and gives a nonzero code.
        return app.exit(error);
    }
    // Needs both values, so it waits until parsing is done. The reverse, a script without
    // --headless, is accepted and the windowed run ignores it.
    if (out.headless && out.script.empty()) {
        std::cerr << "--headless needs --script FILE (or --script - to read commands from standard input)\n";
        return 2;
    }
    return std::nullopt;
}
