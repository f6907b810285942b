/*
 * Sets up a staff record with default or given levels, then overwrites it from XML.
 */
#include "mission/StaffData.hpp"

#include <algorithm>

#include "mission/XmlValue.hpp"

StaffData::StaffData(int id2) : StaffData(id2, 1, 1, 1, false) {}

StaffData::StaffData(int id2, int start, int max, int target, bool hired)
    : idStaff(id2), isHired(hired), startLevel(start), targetLevel(target), maxLevel(max) {
    currentLevel = start;
}

void StaffData::Readxml(pugi::xml_node node) {
    idStaff = XmlValue::RequiredId(node, "id", kFirstKind, kLastKind, "a staff kind");
    isHired = XmlValue::Bool(node, "startNumber", isHired);
    startLevel = XmlValue::Int16(node, "startLevel", startLevel);
    // The running level restarts from the level just read, so this must follow the line above.
    currentLevel = startLevel;
    targetLevel = XmlValue::Int16(node, "targetLevel", targetLevel);
    // Needs targetLevel already read: a target of 3 with a maximum of 2 gives 3.
    maxLevel = std::max(XmlValue::Int16(node, "maxLevel", maxLevel), targetLevel);
}
