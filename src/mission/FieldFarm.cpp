/*
 * Keeps a plot record's running number and level equal to its start values, whether it is built
 * from arguments or read from an element.
 */
#include "mission/FieldFarm.hpp"

#include <algorithm>

#include "mission/XmlAttributes.hpp"

FieldFarm::FieldFarm(int id2) : FieldFarm(id2, 0, 0, 1, 1, 1) {}

FieldFarm::FieldFarm(int id2, int startN, int targetN, int startL, int targetL, int maxLV)
    : idField(id2), startNumber(startN), targetNumber(targetN), startLevel(startL), targetLevel(targetL), maxLevel(maxLV) {
    currentNumber = startN;
    currentLevel = startL;
}

void FieldFarm::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    idField = attributes.RequiredId("id", kFirstKind, kLastKind, "a plot kind");
    startNumber = attributes.RequiredCount("startNumber");
    currentNumber = startNumber;
    targetNumber = attributes.Count("targetNumber", targetNumber);
    startLevel = attributes.Level("startLevel", startLevel);
    currentLevel = startLevel;
    targetLevel = attributes.Level("targetLevel", targetLevel);
    // targetLevel must already be read, because it is the floor here: a targetLevel of 3 with a
    // maxLevel of 2 gives 3.
    maxLevel = std::max(attributes.Level("maxLevel", maxLevel), targetLevel);
}
