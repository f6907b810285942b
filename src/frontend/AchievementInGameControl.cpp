#include "frontend/AchievementInGameControl.hpp"

#include "frontend/AchievementTable.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/PopupAchievement.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"

void AchievementInGameControl::Awake() { AchievementTable::EnsureRead(); }

void AchievementInGameControl::Update() {
    // The banner would cover the result's title: one reached with the result (the first win) waits
    // for the screen after it. Levels reached together drop in one after the other.
    if (profileState.achievements.announced.empty() || BannerShowing() || DialogResult::Find() || platform::SceneManager::IsLoading())
        return;
    const PendingAchievement next = profileState.achievements.announced.front();
    profileState.achievements.announced.pop_front();
    platform::Node* banner = platform::SceneLoader::Instantiate(kPopupAchievement, &GetNode());
    banner->position = {0, PopupAchievement::kHiddenY, 0};
    banner->scale = {1, 1};
    if (auto* popup = banner->GetComponent<::PopupAchievement>()) popup->ShowPopup(next.title, next.detail);
}

bool AchievementInGameControl::BannerShowing() {
    for (const auto& child : GetNode().Children())
        if (!child->IsDestroyed() && child->GetComponent<::PopupAchievement>()) return true;
    return false;
}
