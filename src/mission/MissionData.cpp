#include "mission/MissionData.hpp"

#include <string_view>

#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"

namespace {

pugi::xml_node Require(const ReadXML& reader, const char* name) {
    auto node = reader.getDataByName(name);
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
        throw platform::DataError(path, "", "",
                                  "mission " + std::to_string(level) + " is outside 1 to " +
                                      std::to_string(kLastMission));
    }
    ReadResource(path);
}

void MissionData::ReadResource(const std::string& path) {
    // Everything is read into a fresh set first, so a file that fails half-way leaves the mission
    // that was read before usable.
    Install(Read(path));
}

MissionData::Records MissionData::Read(const std::string& path) {
    Records next;
    next.readXML = ReadXML(path, -1);
    try {
        auto root = next.readXML.DocumentElement();
        if (std::string_view(root.name()) != "Missions") {
            throw XmlValue::Error(root.name(), "", "the document element must be <Missions>");
        }
        next.targetCommon.Readxml(Require(next.readXML, "Target"));
        next.farmDataMission.getDataFromXML(Require(next.readXML, "Farm"));
        next.factoryDataMission.getDataFromXML(Require(next.readXML, "Factory"));
        next.shopDataMission.getDataFromXML(Require(next.readXML, "Shop"));
        next.townDataMission.GetDataFromXML(Require(next.readXML, "City"));
        if (auto tip = next.readXML.getDataByName("Tip")) {
            if (auto text = tip.attribute("text")) next.tip_vi = text.value();
            if (auto text1 = tip.attribute("text1")) next.tip_en = text1.value();
        }
        if (auto star = next.readXML.getDataByName("Star")) next.starMission.Readxml(star);
        if (auto items = next.readXML.getDataByName("NewItem")) {
            for (auto child : XmlValue::ChildElements(items)) {
                NewItem item;
                item.Readxml(child);
                next.itemsInNew.push_back(item);
            }
        }
    } catch (const XmlValue::Error& error) {
        throw platform::DataError(path, error.Element(), error.Attribute(), error.Problem());
    }
    return next;
}

void MissionData::Install(Records&& records) {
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
