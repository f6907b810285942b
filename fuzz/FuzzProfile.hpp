#pragma once

#include <filesystem>

namespace fuzzing {

/// A private preference store for one fuzzing process, removed at exit.
class FuzzProfile final {
public:
    FuzzProfile();
    ~FuzzProfile();
    FuzzProfile(const FuzzProfile&) = delete;
    FuzzProfile& operator=(const FuzzProfile&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace fuzzing
