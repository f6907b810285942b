/*
 * Fills the machine position record from an element's attributes, with the running count starting
 * at the number open.
 */
#include "mission/PositionUnLockInData.hpp"

#include "mission/XmlAttributes.hpp"

PositionUnLockInData::PositionUnLockInData(int begin, int target) : positionUnLockBegin(begin), targetPositionUnlock(target) {
    currentNumber = begin;
}

void PositionUnLockInData::Readxml(pugi::xml_node node) { Readxml(XmlAttributes(node)); }

void PositionUnLockInData::Readxml(const XmlAttributes& attributes) {
    // Taken by place, not by name, so another attribute written ahead of it would be read as the
    // count.
    positionUnLockBegin = attributes.FirstInt16("the number of open machine positions");
    currentNumber = positionUnLockBegin;
    targetPositionUnlock = attributes.Count("targetPosition", targetPositionUnlock);
    isCanBreak = attributes.Bool("fail", isCanBreak);
}
