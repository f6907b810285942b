#pragma once

#include <array>
#include <string>

/// One upgradeable object of "Town/XMLFile/TechnogyData": ids 1 to 3 are the farm plot kinds, id =
/// machine type + 3 the machine types. Entry id - 1 of the catalogue describes object id.
struct Technology {
    int iD = 0;
    std::string name;                  // a town-text key
    int cost = 0;                      // level money per unit at levels 1 and 2
    int deltaCost = 0;                 // added per unit for each level above 2
    std::array<int, 3> newProducts{};  // the product a machine gains at its next level, by level 1 to 3; < 0 none
};
