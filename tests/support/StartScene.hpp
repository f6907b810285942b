#pragma once

#include <string>

#include "mission/MissionState.hpp"

namespace testsupport {

/// The scene a play opens on, as the player sees it: a mission that starts at place 1 opens on
/// the farm, 2 the factory, 3 the store. Written here, apart from the game's own mapping, so
/// that a test which waits for it also checks the game's.
inline std::string StartSceneOf(int startScene) {
    switch (startScene) {
        case 1: return "Farm";
        case 2: return "Factory";
        default: return "Store";
    }
}

/// The scene the mission read last opens on.
inline std::string MissionStartScene() { return StartSceneOf(missionState.records.targetCommon.startScene); }

}  // namespace testsupport
