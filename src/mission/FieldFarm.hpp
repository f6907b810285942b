#pragma once

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"

// One kind of farm plot (idField 1 fields, 2 barns, 3 ponds): how many are owned and at which level at
// the start, and the count and level targets. currentNumber counts the plots owned, currentLevel
// their level.
class FieldFarm final : public ItemAbstract {
public:
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 3;

    int idField = 0;
    int startNumber = 0;
    int targetNumber = 0;
    int startLevel = 1;
    int targetLevel = 1;
    int maxLevel = 1;

    explicit FieldFarm(int id2 = 0);
    FieldFarm(int id2, int startN, int targetN, int startL, int targetL, int maxLV);

    // Reads "id", "startNumber" (both required), "targetNumber", "startLevel", "targetLevel" and
    // "maxLevel"; a maximum level below the target level is raised to it.
    void Readxml(pugi::xml_node node);

    int GetTarget() const override { return typeShow != 0 ? targetNumber : targetLevel; }
    int GetType() const override { return idField; }
};
