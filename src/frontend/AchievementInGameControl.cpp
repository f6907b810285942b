#include "frontend/AchievementInGameControl.hpp"

#include "common/DialogAbs.hpp"
#include "frontend/AchievementTable.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/PopupAchievement.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"

void AchievementInGameControl::Awake() { AchievementTable::EnsureRead(); }

void AchievementInGameControl::Update() {
    // The banner would cover a dialog's title and counts: one reached while a dialog is open waits
    // until it closes, one reached with the result (the first win) for the screen after it. Levels
    // reached together drop in one after the other.
    if (profileState.achievements.announced.empty() || BannerShowing() || DialogResult::Find() || DialogAbs::state.isViewPoppup ||
        platform::SceneManager::IsLoading())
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
