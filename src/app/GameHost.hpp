#pragma once

#include <filesystem>

#include "app/Options.hpp"

/// Starts and stops the game around a backend: assets, profile, seeds, the component list and
/// the first scene.
class GameHost final {
public:
    /// Throws std::runtime_error with a message for the player when the game cannot start.
    static void Boot(const Options& options);
    static void Shutdown();
    static std::filesystem::path FindAssets(const std::filesystem::path& requested);
};
