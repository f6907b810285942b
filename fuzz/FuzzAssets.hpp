#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzing {

/// A fresh, empty folder of this process ("<prefix>-<pid>"), memory-backed when the machine has
/// /dev/shm: a fuzzer writes its input thousands of times a second.
std::filesystem::path PrivateFolder(const std::string& prefix);

/// The game's assets seen through a private folder of links, in which one folder is real and takes
/// the input under test: a reader finds the input at a resource path and every other file (the
/// templates a scene places, say) where the game keeps it. The folder is removed at exit.
class FuzzAssets final {
public:
    /// inputFolder: the top-level resource folder that holds the input ("Fuzz", "Scenes").
    explicit FuzzAssets(const std::string& inputFolder);
    ~FuzzAssets();
    FuzzAssets(const FuzzAssets&) = delete;
    FuzzAssets& operator=(const FuzzAssets&) = delete;

    /// Writes the input as the text resource "<inputFolder>/Input" and returns that resource path.
    std::string Write(std::string_view input) const;

private:
    std::filesystem::path root_;
    std::string inputFolder_;
};

}  // namespace fuzzing
