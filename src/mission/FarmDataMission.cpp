/*
 * Reads the farm element in one pass over its children, sorting them by element name into plots,
 * harvest targets and breeds. Each list keeps its own running index: Field, breed, Field gives
 * plots 0 and 1 and breed 0.
 */
#include "mission/FarmDataMission.hpp"

#include <string_view>

#include "mission/ResetRecord.hpp"
#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"

void FarmDataMission::GetDataFromXML(pugi::xml_node node) {
    ResetRecord(*this, &FarmDataMission::fieldFarms, &FarmDataMission::breedsFarm);
    isCanSick = XmlValue::Bool(node, "fail", isCanSick);
    // Fields and breeds share the children: either list may take them all.
    XmlValue::MakeRoomForElements(fieldFarms, node);
    XmlValue::MakeRoomForElements(breedsFarm, node);
    for (auto child : XmlValue::Elements(node)) {
        std::string_view name = child.name();
        if (name == "Harvest") {
            ReadHarvest(child);
        } else if (name == "Field") {
            FieldFarm field;
            field.index = countField++;
            field.Readxml(child);
            fieldFarms.push_back(field);
        } else {
            // An unknown element name is not rejected here; it reaches BreedFarm::Readxml, which
            // requires an id.
            BreedFarm breed;
            breed.index = countBreed++;
            breed.Readxml(child);
            breedsFarm.push_back(breed);
        }
    }
}

void FarmDataMission::ReadHarvest(pugi::xml_node child) {
    XmlAttributes attributes(child);
    int id = attributes.RequiredInt16("id");
    // If two children address the same target, the later one wins.
    int target = attributes.RequiredCount("targethaverst");
    (id == 1 ? harvestField : harvestCage).targetNumber = target;
}
