#pragma once

#include <string>

/// One market research form of "Town/XMLFile/MaketResearchInforType" in the player's language.
struct MarketResearchInfoType {
    int iD = 0;
    std::string name;  // the form's button label
    std::string description;
};
