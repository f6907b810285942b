#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// The command line: how to run (window or headless script), where the profile and assets are,
/// and fixed seeds and clocks for repeatable runs.
struct Options {
    bool headless = false;
    std::string script;  ///< a file, or "-" for standard input
    std::optional<std::uint64_t> seed;
    std::optional<double> clock;
    std::filesystem::path profileDir;
    std::filesystem::path assetsDir;
    std::optional<int> mission;
    std::filesystem::path payCenterFile;  ///< empty: pay-center.json in the user's config folder

    /// Parses argv; prints help or errors and returns an exit code when the program should stop.
    static std::optional<int> Parse(int argc, char** argv, Options& out);
};
