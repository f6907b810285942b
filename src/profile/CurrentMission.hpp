#pragma once

#include <string>

/// The mission someone has reached: the player ("Me") or a friend by account id.
struct CurrentMission final {
    std::string FB_id;
    std::string Name;
    std::string Mission;  // the mission number in decimal

    bool operator==(const CurrentMission&) const = default;
};
