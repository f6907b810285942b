/*
 * Loads a mission file into the process-wide records as one step. The public readers differ in
 * where the text comes from; each way ends with a ReadXML passed to Read, which finds the
 * sections, lets the records fill themselves and returns a complete set. Install then moves that
 * set into the statics. Reading errors are thrown before Install runs, so the mission loaded
 * earlier stays whole.
 */
#include "mission/MissionData.hpp"

#include <string_view>

#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"

namespace {

// The first element of each name under <Missions>, found in one walk over them.
struct Sections {
    // A default node handle is empty and tests false, which marks a section as not found yet.
    pugi::xml_node target, farm, factory, shop, city, tip, star, newItem;

    explicit Sections(pugi::xml_node missions) {
        for (auto child : XmlValue::Elements(missions)) {
            // Slot gives null for an unknown name, so such elements are skipped without an error.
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
    // Thrown as XmlValue::Error, which is given no file path, so this must be called inside the
    // try block of Read.
    if (!node) throw XmlValue::Error(name, "", std::string("the mission has no <") + name + "> element");
    return node;
}

}  // namespace

void MissionData::READ_XML(int level) {
    if (level < kFirstMission) {
        platform::Log::Warning("READ_XML: {} is not a mission number; the mission records stay as they are", level);
        return;
    }
    std::string path = "Mission/DataMission" + std::to_string(level);
    if (level > kLastMission) {
        throw platform::DataError(path, "", "", "mission " + std::to_string(level) + " is outside 1 to " + std::to_string(kLastMission));
    }
    ReadResource(path);
}

void MissionData::ReadResource(const std::string& path) {
    // Everything is read into a fresh set first, so a file that fails half-way leaves the mission
    // that was read before usable.
    Install(Read(path, ReadXML(path, -1)));
}

void MissionData::ReadText(const std::string& path, std::string_view text) { Install(Read(path, ReadXML(path, text, -1))); }

MissionData::Records MissionData::Read(const std::string& path, ReadXML file) {
    Records next;
    // Keeps the parsed document with the records, so both are installed together.
    next.readXML = std::move(file);
    try {
        auto root = next.readXML.DocumentElement();
        if (std::string_view(root.name()) != "Missions") {
            throw XmlValue::Error(root.name(), "", "the document element must be <Missions>");
        }
        Sections sections(root);
        next.targetCommon.Readxml(Require(sections.target, "Target"));
        next.farmDataMission.getDataFromXML(Require(sections.farm, "Farm"));
        next.factoryDataMission.getDataFromXML(Require(sections.factory, "Factory"));
        next.shopDataMission.getDataFromXML(Require(sections.shop, "Shop"));
        next.townDataMission.GetDataFromXML(Require(sections.city, "City"));
        // Tip, Star and NewItem may be absent; their records then keep the defaults of a fresh
        // set, not the values of the previous mission.
        if (auto tip = sections.tip) {
            if (auto text = tip.attribute("text")) next.tip_vi = text.value();
            if (auto text1 = tip.attribute("text1")) next.tip_en = text1.value();
        }
        if (auto star = sections.star) next.starMission.Readxml(star);
        if (auto items = sections.newItem) {
            next.itemsInNew.reserve(XmlValue::CountElements(items));
            for (auto child : XmlValue::Elements(items)) {
                NewItem item;
                item.Readxml(child);
                next.itemsInNew.push_back(item);
            }
        }
    } catch (const XmlValue::Error& error) {
        // Adds the path to the element, attribute and problem that the record readers report
        // without it.
        throw platform::DataError(path, error.Element(), error.Attribute(), error.Problem());
    }
    return next;
}

void MissionData::Install(Records&& records) {
    // Raised with each install because the moves below replace the records in place: a pointer to
    // an element of an old vector, such as a machine, must not be used afterwards.
    ++readCount;
    targetCommon = std::move(records.targetCommon);
    starMission = records.starMission;
    farmDataMission = std::move(records.farmDataMission);
    factoryDataMission = std::move(records.factoryDataMission);
    shopDataMission = std::move(records.shopDataMission);
    townDataMission = std::move(records.townDataMission);
    itemsInNew = std::move(records.itemsInNew);
    tip_en = std::move(records.tip_en);
    tip_vi = std::move(records.tip_vi);
    readXML = std::move(records.readXML);
}
