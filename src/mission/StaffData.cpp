/*
 * Fills a staff record from its arguments or its element, with the running level starting at
 * startLevel.
 */
#include "mission/StaffData.hpp"

#include <algorithm>

#include "mission/XmlAttributes.hpp"

StaffData::StaffData(int id2) : StaffData(id2, 1, 1, 1, false) {}

// The arguments give max before target, while the fields hold targetLevel before maxLevel;
// swapping two ints here would compile unnoticed.
StaffData::StaffData(int id2, int start, int max, int target, bool hired)
    : idStaff(id2), isHired(hired), startLevel(start), targetLevel(target), maxLevel(max) {
    currentLevel = start;
}

void StaffData::Readxml(pugi::xml_node node) { Readxml(XmlAttributes(node)); }

void StaffData::Readxml(const XmlAttributes& attributes) {
    idStaff = attributes.RequiredId("id", kFirstKind, kLastKind, "a staff kind");
    isHired = attributes.Bool("startNumber", isHired);
    startLevel = attributes.Level("startLevel", startLevel);
    currentLevel = startLevel;
    targetLevel = attributes.Level("targetLevel", targetLevel);
    maxLevel = std::max(attributes.Level("maxLevel", maxLevel), targetLevel);
}
