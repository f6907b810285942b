#include "frontend/AchievementInGameControl.hpp"

#include "frontend/AchievementTable.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/PopupAchievement.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"

void AchievementInGameControl::Awake() { AchievementTable::EnsureRead(); }

void AchievementInGameControl::Update() {
    // The banner would cover the result's title: one reached with the result (the first win) waits
    // for the screen after it.
    if (!achiFinish.finish || DialogResult::Find() || platform::SceneManager::IsLoading()) return;
    achiFinish.finish = false;
    platform::Node* banner = platform::SceneLoader::Instantiate(PopupAchievement, &GetNode());
    banner->position = {0, PopupAchievement::kHiddenY, 0};
    banner->scale = {1, 1};
    if (auto* popup = banner->GetComponent<::PopupAchievement>()) popup->ShowPopup(achiFinish.title, achiFinish.detail);
}
