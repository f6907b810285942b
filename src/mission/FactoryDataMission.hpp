#pragma once

#include <vector>

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"
#include "mission/MachineInData.hpp"
#include "mission/PositionUnLockInData.hpp"

// The factory's start state and targets (element "Factory"). currentNumber counts the products made.
class FactoryDataMission final : public ItemAbstract {
public:
    PositionUnLockInData positionUnlock;
    int targetProducts = 0;
    std::vector<MachineInData> machinedatas;  // sorted by machine type; index keeps the file order
    int indexMachine = 0;                     // running index while reading

    // Replaces the whole record: the element's own attributes give the positions and the products
    // target; every child is one machine type.
    void GetDataFromXML(pugi::xml_node factoryNode);

    int GetTarget() const override { return typeShow != 0 ? targetProducts : 0; }
    int GetType() const override { return 0; }
};
