#pragma once

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"

class XmlAttributes;

// The factory's machine positions: how many are open at start and how many to open.
// currentNumber counts the open positions.
class PositionUnLockInData final : public ItemAbstract {
public:
    int positionUnLockBegin = 0;
    int targetPositionUnlock = 0;
    bool isCanBreak = false;  // machines may break down

    explicit PositionUnLockInData(int begin = 0, int target = 0);

    // The element's first attribute, whatever its name, is the number of positions open at start;
    // then "targetPosition" and the boolean "fail".
    void Readxml(pugi::xml_node node);
    /// The same from the element's attributes already walked (a reader that reads more of them).
    void Readxml(const XmlAttributes& attributes);

    int GetTarget() const override { return typeShow != 0 ? targetPositionUnlock : 0; }
    int GetType() const override { return 0; }
};
