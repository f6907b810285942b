#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.hpp"

namespace testsupport {

/// The game's assets with one file replaced: every other file is a link to the real one, so a test
/// can damage a data file without copying or touching the assets.
class DamagedAssets final {
public:
    /// resource is a path under assets/ without ".xml"; its file holds text instead.
    DamagedAssets(const std::string& resource, const std::string& text) {
        namespace fs = std::filesystem;
        const fs::path relative = resource + ".xml";
        fs::path real = COBBLEFIELD_ASSETS;
        fs::path copy = dir_.Path();
        for (auto part = relative.begin(); part != relative.end(); ++part) {
            for (const auto& entry : fs::directory_iterator(real))
                if (entry.path().filename() != *part) fs::create_symlink(entry.path(), copy / entry.path().filename());
            real /= *part;
            copy /= *part;
            if (std::next(part) != relative.end()) fs::create_directory(copy);
        }
        std::ofstream(copy) << text;
    }

    /// The shipped text of a resource (a path under assets/ without ".xml").
    static std::string Original(const std::string& resource) {
        std::ifstream in(std::filesystem::path(COBBLEFIELD_ASSETS) / (resource + ".xml"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const std::filesystem::path& Root() const { return dir_.Path(); }

private:
    TempDir dir_;
};

}  // namespace testsupport
