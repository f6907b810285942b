#pragma once

#include <array>
#include <cstdint>

#include <pugixml.hpp>

// Money thresholds for two and three stars and the diamonds paid for one, two and three stars
// (element "Star"). The result dialog applies them.
class StarMission final {
public:
    std::int64_t twoStar = 0;
    std::int64_t threeStar = 0;
    std::array<int, 3> reward{};

    void Readxml(pugi::xml_node node);
};
