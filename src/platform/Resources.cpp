#include "platform/Resources.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/DataError.hpp"

namespace platform {

namespace {

// An absolute path must go because root_ / "/x" would yield "/x" and drop the root. Parts are
// compared whole: "a..b" passes, while "a/../b" is refused although it would stay inside.
bool StaysInside(const std::string& resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    std::filesystem::path path(resourcePath);
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

// Number order for frame folders: "2.png" before "10.png"; names that are not numbers come last.
long FrameNumber(const std::filesystem::path& file) {
    try {
        // stol reads leading digits only, so "3_old.png" counts as 3.
        return std::stol(file.stem().string());
    } catch (...) {
        return std::numeric_limits<long>::max();
    }
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { state_.root = std::move(root); }

void Resources::Mount(const std::string& name, std::filesystem::path folder) { state_.mounted[name] = std::move(folder); }

const std::filesystem::path& Resources::Root() { return state_.root; }

std::optional<std::filesystem::path> Resources::Find(const std::string& resourcePath, const std::vector<std::string>& extensions) {
    if (!StaysInside(resourcePath)) return std::nullopt;
    std::filesystem::path base = state_.root / resourcePath;
    const auto slash = resourcePath.find('/');
    if (auto mounted = state_.mounted.find(resourcePath.substr(0, slash)); slash != std::string::npos && mounted != state_.mounted.end())
        base = mounted->second / resourcePath.substr(slash + 1);
    for (const auto& extension : extensions) {
        auto file = base;
        file += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::FindPicture(const std::string& resourcePath) {
    return Find(resourcePath, {".png", ".jpg"});
}

std::optional<std::string> Resources::LoadText(const std::string& resourcePath) {
    auto file = Find(resourcePath, {".xml", ".txt", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Resources::RequireText(const std::string& resourcePath) {
    auto text = LoadText(resourcePath);
    if (!text) throw DataError(resourcePath, "", "", "the resource is missing");
    return *text;
}

std::vector<std::filesystem::path> Resources::ImageFolder(const std::string& resourcePath) {
    std::vector<std::filesystem::path> frames;
    if (!StaysInside(resourcePath)) return frames;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(state_.root / resourcePath, error)) {
        if (entry.path().extension() == ".png") frames.push_back(entry.path());
    }
    std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
        return std::pair(FrameNumber(a), a.filename()) < std::pair(FrameNumber(b), b.filename());
    });
    return frames;
}

}  // namespace platform
