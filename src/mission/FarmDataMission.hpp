#pragma once

#include <vector>

#include <pugixml.hpp>

#include "mission/BreedFarm.hpp"
#include "mission/FieldFarm.hpp"
#include "mission/HarverstFarm.hpp"

// The farm's start state and targets (element "Farm").
class FarmDataMission final {
public:
    bool isCanSick = false;  // plants and animals can fall sick
    std::vector<FieldFarm> fieldFarms;
    std::vector<BreedFarm> breedsFarm;
    HarverstFarm harvestField{1};
    HarverstFarm harvestCage{2};
    int countField = 0;  // running indexes while reading
    int countBreed = 0;

    // Replaces the whole record: "fail" is the sickness switch; a "Field" child is a plot kind, a
    // "Harvest" child sets the field (id 1) or barn (any other id) harvest target, and any other child
    // is a breed.
    void GetDataFromXML(pugi::xml_node node);

private:
    void ReadHarvest(pugi::xml_node child);
};
