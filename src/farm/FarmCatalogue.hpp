#pragma once

#include <array>
#include <string>

#include "farm/Breed.hpp"

/// The readers of the farm's two data files. Both are read once per level and addressed by index,
/// so a file that lacks a record or holds a value the farm cannot use is a DataError naming the
/// file, the element and the attribute; nothing of it is taken.
class FarmCatalogue final {
public:
    static constexpr int kBreeds = 9;
    static constexpr int kMaxSlots = 4;
    static inline const std::string kElementFarm = "Farm/XMLFile/ElementFarm";
    static inline const std::string kFrameItem = "Farm/XMLFile/FrameItem";

    struct Slot {
        float x = 0;
        float y = 0;
        float scaleX = 1;
    };
    /// The item frame laid out for a number of slots.
    struct FrameLayout {
        std::array<Slot, kMaxSlots> slots{};
        float width = 0;
        float height = 0;
        float clickSide = 0;  ///< the side of each slot's square click area
    };

    /// Every breed 1..9 by id - 1: the root's children, found by their attribute "id", with
    /// "price", "timeGrowup" (seconds, above 0) and "yield" (one entry per group level, "-"
    /// between them).
    static std::array<BreedData, kBreeds> ReadElementFarm(const std::string& path = kElementFarm);
    /// The layouts for 1..4 slots by n - 1: child 4 - n of the root holds the layout for n slots;
    /// its children 0..3 give each slot's x, y and horizontal scale, its child 5 the frame's width,
    /// height and click side, each in the element's first three attributes.
    static std::array<FrameLayout, kMaxSlots> ReadFrameItem(const std::string& path = kFrameItem);
};
