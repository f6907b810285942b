/*
 * Rebuilds the town record from the children of one element, each of which opens a building and,
 * depending on its number, brings a list or a target with it. The staff house has a reader of its
 * own, as both its attributes and its children matter, and the other lists share one id reader. A
 * malformed number throws out of the whole read.
 */
#include "mission/TownDataMission.hpp"

#include "mission/ProductData.hpp"
#include "mission/ResetRecord.hpp"
#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"
#include "platform/Log.hpp"

void TownDataMission::GetDataFromXML(pugi::xml_node node) {
    // The reset has to come before the reads, since they append to the lists and take staff
    // indices from countIndex.
    ResetRecord(*this, &TownDataMission::buildingsOpen, &TownDataMission::staffsData, &TownDataMission::itemsInShop,
                &TownDataMission::typesMedia, &TownDataMission::typesResearch);
    XmlValue::MakeRoomForElements(buildingsOpen, node);
    for (auto building : XmlValue::Elements(node)) {
        XmlAttributes attributes(building);
        int id = attributes.RequiredInt16("id");
        // Recorded before the switch, so a building without a case of its own still counts as
        // open.
        buildingsOpen.push_back(id);
        switch (id) {
            case kStaffHouse: ReadStaffHouse(attributes); break;
            case kSupermarket:
                ReadIds(building, itemsInShop, ProductData::kFirstProduct, ProductData::kLastProduct, "a product number");
                break;
            case kMultimedia: ReadIds(building, typesMedia, XmlValue::kInt16Min, XmlValue::kInt16Max, "a method"); break;
            case kMarketResearch: ReadIds(building, typesResearch, XmlValue::kInt16Min, XmlValue::kInt16Max, "a research form"); break;
            case kLottery: targetNumberLoterry = attributes.Count("targetNumber", 0); break;
            default: break;  // the technology house and any other building only open
        }
    }
}

void TownDataMission::ReadStaffHouse(const XmlAttributes& attributes) {
    isCanSick = attributes.Bool("fail", false);
    // The level is required only once a number is given; without a number, neither half of the
    // training target is touched.
    if (attributes.Find("number")) {
        targetTraning.targetNumber = attributes.RequiredCount("number");
        targetTraning.targetLevel = attributes.RequiredLevel("level");
    }
    pugi::xml_node building = attributes.Node();
    XmlValue::MakeRoomForElements(staffsData, building);
    for (auto staff : XmlValue::Elements(building)) {
        // An entry without a kind closes the list: the kinds after it are not offered.
        XmlAttributes entry(staff);
        // This ends the list without throwing: if the second of three entries has no id, one staff
        // member is kept.
        if (!entry.Find("id")) {
            platform::Log::Warning("Why null: {} has a staff entry without \"id\"; the staff list ends there", XmlValue::PathOf(staff));
            return;
        }
        StaffData data;
        // The index follows reading order and runs on if a second staff house element appears.
        data.index = countIndex++;
        data.Readxml(entry);
        staffsData.push_back(data);
    }
}

void TownDataMission::ReadIds(pugi::xml_node building, std::vector<int>& ids, int first, int last, std::string_view what) {
    XmlValue::MakeRoomForElements(ids, building);
    for (auto entry : XmlValue::Elements(building)) ids.push_back(XmlValue::RequiredId(entry, "id", first, last, what));
}
