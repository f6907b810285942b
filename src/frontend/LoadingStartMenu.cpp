#include "frontend/LoadingStartMenu.hpp"

#include "common/SceneNames.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/MissionStarter.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "profile/DataCache.hpp"
#include "profile/VariableSystem.hpp"

void LoadingStartMenu::Awake() {
    goMenu = false;
    showGift = true;
}

void LoadingStartMenu::Start() {
    VariableSystem::Start();
    DataCache::GetAchievementCacheData();
    goMenu = true;
    if (firstMission > 0) {
        try {
            MissionStarter::ReadAndStart(firstMission);
            return;
        } catch (const platform::DataError& error) {
            platform::Log::Error("mission {} cannot start: {}", firstMission, error.what());
        }
    }
    LoadingScene::ShowLoadingScene(SceneName::Menu, false);
}
