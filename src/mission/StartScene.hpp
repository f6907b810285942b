#pragma once

#include "common/SceneNames.hpp"

/// The scene a play of a mission opens on, by the mission's start number (TargetCommon::startScene,
/// which the mission files and scripts keep within 1 to 3): 1 the farm, 2 the factory, 3 the store.
inline const char* StartSceneName(int startScene) {
    switch (startScene) {
        case 1: return SceneName::Farm;
        case 2: return SceneName::Factory;
        default: return SceneName::Store;
    }
}
