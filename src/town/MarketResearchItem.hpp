#pragma once

#include <string>

/// One research offer of "Town/XMLFile/MaketReseachItem"; form f sells offers 5f to 5f + 4.
struct MarketResearchItem {
    int iD = 0;
    std::string engName;
    std::string vieName;
    int precisionMax = 0;  // percent, at most 100
    int precisionMin = 0;
    int costDiamond = 0;
    int costCoin = 0;  // level money
    int time = 0;      // seconds
};
