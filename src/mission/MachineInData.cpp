/*
 * Sets up the record of a machine type so that its current values begin at the start values.
 */
#include "mission/MachineInData.hpp"

#include <algorithm>

#include "mission/XmlValue.hpp"

// The base class starts currentLevel at 0 while startLevel begins at 1, so it is copied here.
MachineInData::MachineInData(int IDMachine) : iDMachine(IDMachine) { currentLevel = startLevel; }

void MachineInData::Readxml(pugi::xml_node node) {
    iDMachine = XmlValue::RequiredId(node, "id", kFirstType, kLastType, "a machine type");
    targetNumber = XmlValue::Int16(node, "targetNumber", targetNumber);
    startLevel = XmlValue::Int16(node, "startLevel", startLevel);
    currentLevel = startLevel;
    targetLevel = XmlValue::Int16(node, "targetLevel", targetLevel);
    // Needs the target level read just above: target 2 with maximum 1 gives 2.
    maxLevel = std::max(XmlValue::Int16(node, "maxLevel", maxLevel), targetLevel);
    startNumber = XmlValue::Int16(node, "startNumber", startNumber);
    currentNumber = startNumber;
}
