#pragma once

#include <filesystem>

namespace platform {

/// Where the running program's file lies, so that an installed game finds its data beside it
/// wherever the installation was put.
class ProgramLocation final {
public:
    /// The program's folder, or an empty path when the system cannot tell.
    static std::filesystem::path Folder();
};

}  // namespace platform
