#include "FuzzProfile.hpp"

#include <string>
#include <unistd.h>

#include "platform/Preferences.hpp"

namespace fs = std::filesystem;

namespace fuzzing {

FuzzProfile::FuzzProfile() {
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder_ = base / ("cobblefield-fuzz-profile-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    platform::Preferences::Open(folder_ / "profile.db");
}

FuzzProfile::~FuzzProfile() {
    platform::Preferences::Close();
    std::error_code error;
    fs::remove_all(folder_, error);
}

}  // namespace fuzzing
