#include "frontend/LoadingStartMenu.hpp"

#include <stdexcept>

#include "common/ProcessValues.hpp"
#include "common/SceneNames.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/MissionStarter.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "profile/DataCache.hpp"
#include "profile/VariableSystem.hpp"

void LoadingStartMenu::Awake() {
    frontendState.startMenu.goMenu = false;
    frontendState.startMenu.showGift = true;
}

void LoadingStartMenu::Start() {
    // A profile that cannot be read must not keep the player on the splash: the run goes on with
    // a new player's values in memory, and nothing of it is written over the stored profile.
    try {
        VariableSystem::Start();
        DataCache::GetAchievementCacheData();
    } catch (const std::runtime_error& error) {
        platform::Log::Error("the profile cannot be read, this run keeps nothing: {}", error.what());
        ProcessValues::ResetGroup("VariableSystem.");
    }
    frontendState.startMenu.goMenu = true;
    if (frontendState.startMenu.firstMission > 0) {
        try {
            MissionStarter::ReadAndStart(frontendState.startMenu.firstMission);
            return;
        } catch (const platform::DataError& error) {
            platform::Log::Error("mission {} cannot start: {}", frontendState.startMenu.firstMission, error.what());
        }
    }
    LoadingScene::ShowLoadingScene(SceneName::Menu, false);
}
