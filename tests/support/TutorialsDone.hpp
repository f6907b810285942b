#pragma once

#include <filesystem>
#include <string>

#include "platform/Preferences.hpp"

namespace testsupport {

/// The stored tutorial list of a player who has completed every tutorial.
inline std::string AllTutorialsDone() {
    std::string text;
    for (int mission = 1; mission <= 100; ++mission) text += "True;";
    return text;
}

/// Stores, in the profile folder, that its player has played every tutorial: tests about other
/// things start from such a player, since a first play is guided and its tutorial holds the clock
/// and the controls until it is played.
inline void MarkTutorialsDone(const std::filesystem::path& profileDir) {
    std::filesystem::create_directories(profileDir);
    platform::Preferences::Open(profileDir / "profile.db");
    platform::Preferences::SetString("guidedLevels", AllTutorialsDone());
    platform::Preferences::Close();
}

}  // namespace testsupport
