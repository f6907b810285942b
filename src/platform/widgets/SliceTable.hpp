#pragma once

#include <map>
#include <string>

#include "platform/Canvas.hpp"

namespace platform {

/// The slices read from the table, once.
struct SliceTableState {
    bool loaded = false;
    std::map<std::string, Slices> table;
};

/// Nine-slice margins of the UI pictures, read once from the slice lists that ship with the art
/// (any "slices.xml" below the assets folder: <Slices><Slice image="PATH" left= top= right= bottom=/>).
class SliceTable final {
public:
    static Slices Lookup(const std::string& image);
    static void ResetStatics() { state_ = {}; }

private:
    static void Load();
    static inline SliceTableState state_;
};

}  // namespace platform
