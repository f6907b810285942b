#pragma once

#include "mission/ItemAbstract.hpp"

// The harvest target over all plant fields (idField 1) or all animal barns (idField 2).
// currentNumber counts every harvest made there.
class HarverstFarm final : public ItemAbstract {
public:
    int idField = 0;
    int targetNumber = 0;

    explicit HarverstFarm(int id = 0) : idField(id) {}

    int GetTarget() const override { return typeShow != 0 ? targetNumber : 0; }
    int GetType() const override { return idField; }
};
