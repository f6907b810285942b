/*
 * Fills a machine record from its element and sets the running level and count to the start values
 * just read.
 */
#include "mission/MachineInData.hpp"

#include <algorithm>

#include "mission/XmlAttributes.hpp"

// The base leaves currentLevel at 0, so the default startLevel of 1 is copied in.
MachineInData::MachineInData(int machineId) : iDMachine(machineId) { currentLevel = startLevel; }

void MachineInData::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    iDMachine = attributes.RequiredId("id", kFirstType, kLastType, "a machine type");
    targetNumber = attributes.Count("targetNumber", targetNumber);
    startLevel = attributes.Level("startLevel", startLevel);
    currentLevel = startLevel;
    targetLevel = attributes.Level("targetLevel", targetLevel);
    maxLevel = std::max(attributes.Level("maxLevel", maxLevel), targetLevel);
    startNumber = attributes.Count("startNumber", startNumber);
    currentNumber = startNumber;
}
