/*
 * Sorts the children of the farm element by name into plots, breeds and harvest targets. Plot and
 * breed records fill themselves from their child, while this code numbers them.
 */
#include "mission/FarmDataMission.hpp"

#include <string_view>

#include "mission/XmlValue.hpp"

void FarmDataMission::getDataFromXML(pugi::xml_node node) {
    *this = FarmDataMission();
    isCanSick = XmlValue::Bool(node, "fail", isCanSick);
    // Fields and breeds share the children: either list may take them all.
    auto children = XmlValue::CountElements(node);
    fieldFarms.reserve(children);
    breedsFarm.reserve(children);
    for (auto child : XmlValue::Elements(node)) {
        std::string_view name = child.name();
        if (name == "Harvest") {
            ReadHarvest(child);
        } else if (name == "Field") {
            FieldFarm field;
            // Plots and breeds count separately from 0: a plot, a breed and a plot get 0, 0 and 1.
            field.index = countField++;
            field.Readxml(child);
            fieldFarms.push_back(field);
        } else {
            // A misspelt element name also lands here and is read as a breed.
            BreedFarm breed;
            breed.index = countBreed++;
            breed.Readxml(child);
            breedsFarm.push_back(breed);
        }
    }
}

void FarmDataMission::ReadHarvest(pugi::xml_node child) {
    int id = XmlValue::RequiredInt16(child, "id");
    // When several entries name the same place, the last one counts.
    int target = XmlValue::RequiredInt16(child, "targethaverst");
    (id == 1 ? harvestField : harvestCage).targetNumber = target;
}
