#include "mission/FactoryDataMission.hpp"

#include <algorithm>

#include "mission/ResetRecord.hpp"
#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"

void FactoryDataMission::GetDataFromXML(pugi::xml_node factoryNode) {
    ResetRecord(*this, &FactoryDataMission::machinedatas);
    XmlAttributes attributes(factoryNode);
    positionUnlock.Readxml(attributes);
    targetProducts = attributes.Count("targetProductions", targetProducts);
    XmlValue::MakeRoomForElements(machinedatas, factoryNode);
    for (auto child : XmlValue::Elements(factoryNode)) {
        MachineInData machine;
        machine.index = indexMachine++;
        machine.Readxml(child);
        machinedatas.push_back(machine);
    }
    // Stable, so that two entries of one type keep the order of the file. The files list them in
    // type order mostly, and a sort would take a buffer for nothing.
    auto byType = [](const MachineInData& a, const MachineInData& b) { return a.iDMachine < b.iDMachine; };
    if (!std::is_sorted(machinedatas.begin(), machinedatas.end(), byType))
        std::stable_sort(machinedatas.begin(), machinedatas.end(), byType);
}
