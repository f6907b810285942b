#include "FuzzAssets.hpp"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "platform/Resources.hpp"

namespace fs = std::filesystem;

namespace fuzzing {

namespace {
// Memory-backed when the machine has it: a fuzzer writes its input thousands of times a second.
fs::path TemporaryBase() {
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
    return fs::temp_directory_path();
}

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
    root_ = TemporaryBase() / ("cobblefield-fuzz-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / inputFolder_);
    LinkEntries(assets, root_, inputFolder_);
    if (fs::is_directory(assets / inputFolder_)) LinkEntries(assets / inputFolder_, root_ / inputFolder_, "");
    platform::Resources::SetRoot(root_);
}

FuzzAssets::~FuzzAssets() {
    std::error_code error;
    fs::remove_all(root_, error);
}

std::string FuzzAssets::Write(std::string_view input) const {
    std::ofstream out(root_ / inputFolder_ / "Input.xml", std::ios::binary | std::ios::trunc);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
    if (!out) throw std::runtime_error("cannot write the fuzz input under " + root_.string());
    return inputFolder_ + "/Input";
}

}  // namespace fuzzing
