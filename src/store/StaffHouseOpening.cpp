/*
 * Searches the mission files upwards, one read per mission, and stops at the first whose City
 * section lists the staff house.
 */
#include "store/StaffHouseOpening.hpp"

#include <string>

#include "mission/ReadXML.hpp"
#include "mission/TownDataMission.hpp"
#include "profile/DataCache.hpp"

namespace {
bool OpensStaffHouse(int mission) {
    ReadXML file("Mission/DataMission" + std::to_string(mission), -1);
    for (pugi::xml_node building : file.GetDataByName("City").children("Building"))
        if (building.attribute("id").as_int(-1) == TownDataMission::kStaffHouse) return true;
    return false;
}
}  // namespace

// For the last mission the loop does not run, and the answer is nullopt.
std::optional<int> StaffHouseOpening::NextAfter(int mission) {
    for (int next = mission + 1; next <= DataCache::kMissionCount; ++next)
        if (OpensStaffHouse(next)) return next;
    return std::nullopt;
}
