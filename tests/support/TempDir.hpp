#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

/// A fresh, empty folder under the system's temporary folder, removed with everything in it when
/// the object goes away.
class TempDir final {
public:
    TempDir() : path_(Create()) {}
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

private:
    static std::filesystem::path Create() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cobblefield-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder from " + pattern);
        return pattern;
    }

    std::filesystem::path path_;
};

}  // namespace testsupport
