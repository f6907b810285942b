#pragma once

#include <string>

/// One level of an achievement group, as the achievement table lists it.
struct Achievement final {
    int GroupId = 0;  // group number - 1
    int LevelId = 0;  // level number - 1
    std::string Title;
    std::string Detail;     // English
    std::string Detail_Vi;  // Vietnamese
    int Reward = 0;         // diamonds
    int Target = 0;         // counter value needed
    std::string Title_Vi;   // Vietnamese (the English title when the table gives none)
};

/// A level reached and not yet shown: the banners of the screen show them one after the other.
struct PendingAchievement final {
    std::string title;
    std::string detail;
};
