#pragma once

#include <cstddef>
#include <functional>

namespace platform {

/// Folds values into one hash (the boost way); used for the look of widgets.
template <typename... Values>
std::size_t HashValues(const Values&... values) {
    std::size_t seed = 0;
    ((seed ^= std::hash<Values>{}(values) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

}  // namespace platform
