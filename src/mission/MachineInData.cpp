#include "mission/MachineInData.hpp"

#include <algorithm>

#include "mission/XmlAttributes.hpp"

MachineInData::MachineInData(int IDMachine) : iDMachine(IDMachine) { currentLevel = startLevel; }

void MachineInData::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    iDMachine = attributes.RequiredId("id", kFirstType, kLastType, "a machine type");
    targetNumber = attributes.Int16("targetNumber", targetNumber);
    startLevel = attributes.Int16("startLevel", startLevel);
    currentLevel = startLevel;
    targetLevel = attributes.Int16("targetLevel", targetLevel);
    maxLevel = std::max(attributes.Int16("maxLevel", maxLevel), targetLevel);
    startNumber = attributes.Int16("startNumber", startNumber);
    currentNumber = startNumber;
}
