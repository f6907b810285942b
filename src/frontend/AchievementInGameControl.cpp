/*
 * Polls the shared announcement each frame and, when its flag is up, hangs a banner with its title
 * and detail under this node.
 */
#include "frontend/AchievementInGameControl.hpp"

#include "frontend/AchievementTable.hpp"
#include "frontend/PopupAchievement.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"

void AchievementInGameControl::Awake() { AchievementTable::EnsureRead(); }

void AchievementInGameControl::Update() {
    if (!achiFinish.finish) return;
    // Lowered first, so one announcement makes one banner.
    achiFinish.finish = false;
    platform::Node* banner = platform::SceneLoader::Instantiate(PopupAchievement, &GetNode());
    banner->position = {0, PopupAchievement::kHiddenY, 0};
    banner->scale = {1, 1};
    if (auto* popup = banner->GetComponent<::PopupAchievement>()) popup->ShowPopup(achiFinish.title, achiFinish.detail);
}
