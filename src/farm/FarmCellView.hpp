#pragma once

#include <string>

#include "farm/Breed.hpp"

namespace platform {
class Node;
}

/// Draws one farm cell from its state: the ground of its group and level (closed, soil, pen floor
/// and fence, pond), the crop at its stage or the animals (yield / 2 of them, one to four), the
/// grey or lilac tint of a sick crop and the medicine. The cell's parts are its children
/// "Ground", "wattle", "plant", "Animals" and "Thuoc" (templates "Farm/Cells/Plot", "Pen", "Pond").
class FarmCellView final {
public:
    /// The ground picture's name for a group (1 plots, 2 pens, 3 ponds) and level; level 0 is closed.
    static std::string GroundPicture(int group, int level);
    static void DrawGround(platform::Node& cell, int group, int level, bool open);
    static void DrawBreed(platform::Node& cell, int group, const Breed& breed);
    /// The medicine: small in the corner of a sick cell, in the middle while it is treated.
    static void ShowMedicine(platform::Node& cell, bool underTreatment);

private:
    static void DrawCrop(platform::Node& plant, const Breed& breed);
    static void DrawAnimals(platform::Node& animals, int group, const Breed& breed);
};
