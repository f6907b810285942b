/*
 * Sets up the record of the factory's machine positions, by constructor or from XML, with the
 * current count starting at the begin value.
 */
#include "mission/PositionUnLockInData.hpp"

#include "mission/XmlValue.hpp"

PositionUnLockInData::PositionUnLockInData(int positionUnLockBegin, int targetPositionUnlock)
    : positionUnLockBegin(positionUnLockBegin), targetPositionUnlock(targetPositionUnlock) {
    currentNumber = positionUnLockBegin;
}

void PositionUnLockInData::Readxml(pugi::xml_node node) {
    // Read by place, so another attribute put ahead of it would be taken for the count.
    positionUnLockBegin = XmlValue::FirstAttributeInt16(node, "the number of open machine positions");
    currentNumber = positionUnLockBegin;
    targetPositionUnlock = XmlValue::Int16(node, "targetPosition", targetPositionUnlock);
    isCanBreak = XmlValue::Bool(node, "fail", isCanBreak);
}
