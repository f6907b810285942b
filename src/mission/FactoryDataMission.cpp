/*
 * Builds the factory record from one element, taking the machines from its children and sorting
 * them by type.
 */
#include "mission/FactoryDataMission.hpp"

#include <algorithm>

#include "mission/XmlValue.hpp"

void FactoryDataMission::getDataFromXML(pugi::xml_node factoryNode) {
    *this = FactoryDataMission();
    positionUnlock.Readxml(factoryNode);
    targetProducts = XmlValue::Int16(factoryNode, "targetProductions", targetProducts);
    machinedatas.reserve(XmlValue::CountElements(factoryNode));
    for (auto child : XmlValue::Elements(factoryNode)) {
        MachineInData machine;
        // Numbered before the sort, so index keeps the file order: types 3, 1 in the file end up
        // as 1, 3 with indexes 1, 0.
        machine.index = indexMachine++;
        machine.Readxml(child);
        machinedatas.push_back(machine);
    }
    // Stable, so that two entries of one type keep the order of the file.
    std::stable_sort(machinedatas.begin(), machinedatas.end(),
                     [](const MachineInData& a, const MachineInData& b) { return a.iDMachine < b.iDMachine; });
}
