/*
 * Mirrors the game's assets as a private tree of symbolic links, points platform::Resources at it,
 * and rewrites one real file there for each input. The constructor builds the tree that Write
 * needs, and the destructor deletes it.
 */
#include "FuzzAssets.hpp"

#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "platform/Resources.hpp"

namespace fs = std::filesystem;

namespace fuzzing {

fs::path PrivateFolder(const std::string& prefix) {
    std::error_code error;
    // With the error code, a missing /dev/shm gives false instead of throwing.
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path folder = base / (prefix + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

namespace {

void LinkEntries(const fs::path& from, const fs::path& to, const std::string& except) {
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() == except) continue;
        fs::create_symlink(entry.path(), to / entry.path().filename());
    }
}
}  // namespace

FuzzAssets::FuzzAssets(const std::string& inputFolder) : inputFolder_(inputFolder) {
    const fs::path assets = COBBLEFIELD_ASSETS;
    if (!fs::is_directory(assets)) throw std::runtime_error("no game assets at " + assets.string());
    root_ = PrivateFolder("cobblefield-fuzz-assets");
    fs::create_directories(root_ / inputFolder_);
    // The input folder is skipped because it already exists as a real folder; a link there would
    // send Write into the game's own assets.
    LinkEntries(assets, root_, inputFolder_);
    if (fs::is_directory(assets / inputFolder_)) LinkEntries(assets / inputFolder_, root_ / inputFolder_, "");
    platform::Resources::SetRoot(root_);
}

FuzzAssets::~FuzzAssets() {
    std::error_code error;
    // remove_all deletes links without following them, so the game's files stay.
    fs::remove_all(root_, error);
}

std::string FuzzAssets::Write(std::string_view input) const {
    // Truncation keeps a short input from ending in the tail of a longer one before it.
    std::ofstream out(root_ / inputFolder_ / "Input.xml", std::ios::binary | std::ios::trunc);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
    if (!out) throw std::runtime_error("cannot write the fuzz input under " + root_.string());
    return inputFolder_ + "/Input";
}

}  // namespace fuzzing
