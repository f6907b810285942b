#pragma once

#include "mission/ItemAbstract.hpp"

// The staff-house training target: targetNumber staff trained to targetLevel. currentNumber counts the
// staff at or above that level.
class TargetTraining final : public ItemAbstract {
public:
    int targetNumber = 0;
    int targetLevel = 1;

    int GetTarget() const override { return typeShow != 0 ? targetNumber : targetLevel; }
    int GetType() const override { return 0; }
};
