/*
 * Rebuilds the town record from XML: each child element opens one building, and its id decides
 * what further data is read from it. The staff house has its own reader, while three other
 * buildings share ReadIds, which fills a different list for each.
 */
#include "mission/TownDataMission.hpp"

#include "mission/ProductData.hpp"
#include "mission/XmlValue.hpp"
#include "platform/Log.hpp"

void TownDataMission::GetDataFromXML(pugi::xml_node node) {
    *this = TownDataMission();
    buildingsOpen.reserve(XmlValue::CountElements(node));
    for (auto building : XmlValue::Elements(node)) {
        int id = XmlValue::RequiredInt16(building, "id");
        // Recorded before the switch, so a building with no case of its own still counts as open.
        buildingsOpen.push_back(id);
        switch (id) {
            case kStaffHouse: ReadStaffHouse(building); break;
            case kSupermarket:
                ReadIds(building, itemsInShop, ProductData::kFirstProduct, ProductData::kLastProduct, "a product number");
                break;
            case kMultimedia: ReadIds(building, typesMedia, XmlValue::kInt16Min, XmlValue::kInt16Max, "a method"); break;
            case kMarketResearch: ReadIds(building, typesResearch, XmlValue::kInt16Min, XmlValue::kInt16Max, "a research form"); break;
            case kLottery: targetNumberLoterry = XmlValue::Int16(building, "targetNumber", 0); break;
            default: break;  // the technology house and any other building only open
        }
    }
}

void TownDataMission::ReadStaffHouse(pugi::xml_node building) {
    isCanSick = XmlValue::Bool(building, "fail", false);
    // Once "number" is present "level" is required too; without "number" the defaults of 0 staff
    // and level 1 stay.
    if (building.attribute("number")) {
        targetTraning.targetNumber = XmlValue::RequiredInt16(building, "number");
        targetTraning.targetLevel = XmlValue::RequiredInt16(building, "level");
    }
    staffsData.reserve(XmlValue::CountElements(building));
    for (auto staff : XmlValue::Elements(building)) {
        // An entry without a kind closes the list: the kinds after it are not offered.
        if (!staff.attribute("id")) {
            platform::Log::Warning("Why null: {} has a staff entry without \"id\"; the staff list ends there", XmlValue::PathOf(staff));
            // Leaves just the staff list; GetDataFromXML carries on with the next building.
            return;
        }
        StaffData data;
        // Counts accepted entries, so the index equals the position in staffsData.
        data.index = countIndex++;
        data.Readxml(staff);
        staffsData.push_back(data);
    }
}

// Appends each child's id after checking it against first and last, both inclusive. Here an entry
// without an id throws, unlike in the staff list.
void TownDataMission::ReadIds(pugi::xml_node building, std::vector<int>& ids, int first, int last, std::string_view what) {
    ids.reserve(XmlValue::CountElements(building));
    for (auto entry : XmlValue::Elements(building)) ids.push_back(XmlValue::RequiredId(entry, "id", first, last, what));
}
