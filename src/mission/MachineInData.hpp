#pragma once

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"

// One machine type of the mission (iDMachine 1 bakery, 2 BBQ, 3 fruit, 4 dairy): machines given at
// start, their level, and the count and level targets. currentNumber counts the machines of the type
// owned, currentLevel their level.
class MachineInData final : public ItemAbstract {
public:
    static constexpr int kFirstType = 1;
    static constexpr int kLastType = 4;

    int iDMachine = 0;
    int targetNumber = 0;
    int startLevel = 1;
    int targetLevel = 1;
    int maxLevel = 1;
    int startNumber = 0;

    explicit MachineInData(int idMachine = 0);

    // Reads "id" (required), then "targetNumber", "startLevel", "targetLevel", "maxLevel" (raised to
    // the target level when lower) and "startNumber".
    void Readxml(pugi::xml_node node);

    int GetTarget() const override { return typeShow != 0 ? targetNumber : targetLevel; }
    int GetType() const override { return iDMachine; }
};
