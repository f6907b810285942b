#pragma once

// A farm as a player fills it: every field group at its top level (four animals in each pen and
// pond), then all 22 cells open with a crop or herd growing half way. Shared by the farm frame and
// window benchmarks.

#include <cstddef>

#include "farm/FarmCenterScript.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"

namespace bench {

/// The field groups at their top level: the farm lays its cells out again on its next frames.
inline void RaiseTheFields() {
    for (FieldFarm& field : missionState.records.farmDataMission.fieldFarms) field.currentLevel = 4;
}

/// Every cell open and growing, half way, long enough that nothing ripens while frames are timed.
inline void PlantEveryCell(FarmCenterScript& farm) {
    const int breeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) {
        farm.isOpenCells[static_cast<size_t>(cell)] = true;
        int group = FarmCenterScript::GroupOfCell(cell);
        int id = group == 1 ? breeds[cell % 4] : group == 2 ? breeds[4 + cell % 3] : breeds[7 + cell % 2];
        farm.Plant(cell, id);
        farm.listDatas[static_cast<size_t>(cell)].maxtimeGrowUp = 10000;
        farm.listDatas[static_cast<size_t>(cell)].timeGrowUp = 6000;
        farm.listDatas[static_cast<size_t>(cell)].stage = 2;
    }
    farm.isCansick = false;
    farm.RequestRedraw();
}

}  // namespace bench
