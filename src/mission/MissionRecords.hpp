#pragma once

#include <string>
#include <vector>

#include "mission/FactoryDataMission.hpp"
#include "mission/FarmDataMission.hpp"
#include "mission/NewItem.hpp"
#include "mission/ReadXML.hpp"
#include "mission/ShopDataMission.hpp"
#include "mission/StarMission.hpp"
#include "mission/TargetCommon.hpp"
#include "mission/TownDataMission.hpp"

/// Everything one mission file gives, read as a whole.
struct MissionRecords final {
    TargetCommon targetCommon;
    StarMission starMission;
    FarmDataMission farmDataMission;
    FactoryDataMission factoryDataMission;
    ShopDataMission shopDataMission;
    TownDataMission townDataMission;
    std::vector<NewItem> itemsInNew;
    std::string tip_en;
    std::string tip_vi;
    ReadXML readXML;  // the file read, for later lookups in the same document
};
