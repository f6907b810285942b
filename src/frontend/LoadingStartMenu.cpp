#include "frontend/LoadingStartMenu.hpp"

#include "frontend/LoadingScene.hpp"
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
    LoadingScene::ShowLoadingScene("Menu", false);
}
