#pragma once

#include <string>

/// One advertising type of "Town/XMLFile/MultimediaInformation", in button order.
struct MultimediaInformation {
    int iD = 0;
    std::string engName;  // also the town-text key of the type's name
    std::string vieName;
    int minRation = 0;  // percent of the mission's most customers that come extra
    int maxRation = 0;
    int time = 0;  // seconds the campaign runs
    int cost = 0;  // level money
};
