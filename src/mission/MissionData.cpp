/*
 * Loads a mission file as a unit: the text is parsed and read into missionState.spare, and only a
 * complete read is swapped into missionState.records. READ_XML turns a number into a path,
 * ReadResource fetches the text, and ReadText runs the parse, Read and Install in that order. A
 * failure in either of the first two steps throws before Install, so the records in use and
 * readCount stay unchanged.
 */
#include "mission/MissionData.hpp"

#include <string_view>
#include <utility>

#include "mission/MissionState.hpp"
#include "mission/ResetRecord.hpp"
#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"

namespace {

// The first element of each name under <Missions>, found in one walk over the reader's working
// list (the elements of <Missions>).
struct Sections {
    pugi::xml_node target, farm, factory, shop, city, tip, star, newItem;

    explicit Sections(const ReadXML& file) {
        for (auto child : file.Nodes()) {
            // Only an empty slot is filled, so a second Tip element is passed over; for a name
            // that has no slot, Slot gives nullptr and the element is skipped.
            if (auto* slot = Slot(child.name()); slot && !*slot) *slot = child;
        }
    }

    pugi::xml_node* Slot(std::string_view name) {
        if (name == "Target") return &target;
        if (name == "Farm") return &farm;
        if (name == "Factory") return &factory;
        if (name == "Shop") return &shop;
        if (name == "City") return &city;
        if (name == "Tip") return &tip;
        if (name == "Star") return &star;
        if (name == "NewItem") return &newItem;
        return nullptr;
    }
};

pugi::xml_node Require(pugi::xml_node node, const char* name) {
    if (!node) throw XmlValue::Error(name, "", std::string("the mission has no <") + name + "> element");
    return node;
}

}  // namespace

void MissionData::READ_XML(int level) {
    if (level < kFirstMission) {
        platform::Log::Warning("READ_XML: {} is not a mission number; the mission records stay as they are", level);
        return;
    }
    // Built before the upper bound is checked so that the error can name it: level 101 reports
    // Mission/DataMission101.
    std::string path = "Mission/DataMission" + std::to_string(level);
    if (level > kLastMission) {
        throw platform::DataError(path, "", "", "mission " + std::to_string(level) + " is outside 1 to " + std::to_string(kLastMission));
    }
    ReadResource(path);
}

void MissionData::ReadResource(const std::string& path) { ReadText(path, platform::Resources::RequireText(path)); }

void MissionData::ReadText(const std::string& path, std::string_view text) {
    // Everything is read into the spare set first, so a file that fails half-way leaves the
    // mission that was read before usable. The set read before becomes the spare, and its lists
    // and document are used again by the next read.
    missionState.spare.readXML.Reread(path, text, -1);
    Read(path, missionState.spare);
    Install(missionState.spare);
}

void MissionData::Read(const std::string& path, MissionRecords& next) {
    ResetRecord(next.targetCommon, &TargetCommon::itemsInShop);
    // Star, NewItem and Tip may be missing from a file, so their records are cleared here;
    // otherwise the spare set would bring back values from an earlier mission.
    next.starMission = StarMission();
    next.itemsInNew.clear();
    next.tip_en.clear();
    next.tip_vi.clear();
    try {
        auto root = next.readXML.DocumentElement();
        if (std::string_view(root.name()) != "Missions") {
            throw XmlValue::Error(root.name(), "", "the document element must be <Missions>");
        }
        Sections sections(next.readXML);
        next.targetCommon.Readxml(Require(sections.target, "Target"));
        next.farmDataMission.GetDataFromXML(Require(sections.farm, "Farm"));
        next.factoryDataMission.GetDataFromXML(Require(sections.factory, "Factory"));
        next.shopDataMission.GetDataFromXML(Require(sections.shop, "Shop"));
        next.townDataMission.GetDataFromXML(Require(sections.city, "City"));
        if (auto tip = sections.tip) {
            XmlAttributes attributes(tip);
            if (const char* text = attributes.Find("text")) next.tip_vi = text;
            if (const char* text1 = attributes.Find("text1")) next.tip_en = text1;
        }
        if (auto star = sections.star) next.starMission.Readxml(star);
        if (auto items = sections.newItem) {
            XmlValue::MakeRoomForElements(next.itemsInNew, items);
            for (auto child : XmlValue::Elements(items)) next.itemsInNew.emplace_back().Readxml(child);
        }
    } catch (const XmlValue::Error& error) {
        // The error caught here carries the element and attribute but not the file, so the path is
        // added.
        throw platform::DataError(path, error.Element(), error.Attribute(), error.Problem());
    }
}

void MissionData::Install(MissionRecords& next) {
    // Pointers to list elements taken before the swap follow their storage into the spare set,
    // which the next read overwrites; the raised count lets their holders notice.
    ++missionState.readCount;
    std::swap(missionState.records, next);
}
