#pragma once

#include <string>

#include <pugixml.hpp>

// One thing the level-start popup shows as unlocked for the first time in this mission.
class NewItem final {
public:
    std::string type;  // "field", "breed", "machine", "staff", "product", "building", or a method
    int id = 0;
    int level = 1;

    void Readxml(pugi::xml_node node);
};
