/*
 * Opens the preference store in a private folder and, on destruction, closes it before deleting
 * the folder, ignoring any deletion error.
 */
#include "FuzzProfile.hpp"

#include "platform/Preferences.hpp"

#include "FuzzAssets.hpp"

namespace fs = std::filesystem;

namespace fuzzing {

FuzzProfile::FuzzProfile() {
    folder_ = PrivateFolder("cobblefield-fuzz-profile");
    platform::Preferences::Open(folder_ / "profile.db");
}

FuzzProfile::~FuzzProfile() {
    platform::Preferences::Close();
    std::error_code error;
    fs::remove_all(folder_, error);
}

}  // namespace fuzzing
