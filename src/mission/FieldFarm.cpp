/*
 * Builds a plot record by constructor or from XML, with the current count and level set equal to
 * the start values in both cases.
 */
#include "mission/FieldFarm.hpp"

#include <algorithm>

#include "mission/XmlValue.hpp"

FieldFarm::FieldFarm(int id2) : FieldFarm(id2, 0, 0, 1, 1, 1) {}

FieldFarm::FieldFarm(int id2, int startN, int targetN, int startL, int targetL, int maxLV)
    : idField(id2), startNumber(startN), targetNumber(targetN), startLevel(startL), targetLevel(targetL), maxLevel(maxLV) {
    currentNumber = startN;
    currentLevel = startL;
}

void FieldFarm::Readxml(pugi::xml_node node) {
    idField = XmlValue::RequiredId(node, "id", kFirstKind, kLastKind, "a plot kind");
    startNumber = XmlValue::RequiredInt16(node, "startNumber");
    currentNumber = startNumber;
    targetNumber = XmlValue::Int16(node, "targetNumber", targetNumber);
    startLevel = XmlValue::Int16(node, "startLevel", startLevel);
    currentLevel = startLevel;
    targetLevel = XmlValue::Int16(node, "targetLevel", targetLevel);
    // Must follow the reading of targetLevel, which is the lower bound: with a target of 3 and a
    // maximum of 2, maxLevel becomes 3.
    maxLevel = std::max(XmlValue::Int16(node, "maxLevel", maxLevel), targetLevel);
}
