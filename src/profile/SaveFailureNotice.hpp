#pragma once

#include <string>

/// Tells the player, once per run, that the profile could not be saved (full disk, read-only or
/// locked profile). Installed by the sound player for the whole run: from then on a failed save
/// never stops the screen that asked for it, and the game goes on with what it holds in memory.
class SaveFailureNotice final {
public:
    static void Install();
    static void Remove();
    /// Called with the reason of each failed save.
    static void Report(const std::string& reason);
    static bool Told();
};
