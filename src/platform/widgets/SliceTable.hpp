#pragma once

#include <map>
#include <string>

#include "platform/Canvas.hpp"

namespace platform {

/// Nine-slice margins of the UI pictures, read once from the slice lists that ship with the art
/// (any "slices.xml" below the assets folder: <Slices><Slice image="PATH" left= top= right= bottom=/>).
class SliceTable final {
public:
    static Slices Lookup(const std::string& image);
    static void ResetStatics() {
        loaded_ = false;
        table_.clear();
    }

private:
    static void Load();
    static inline bool loaded_ = false;
    static inline std::map<std::string, Slices> table_;
};

}  // namespace platform
