/*
 * Draws one achievement group as a row and pays out its current level. SetData stores the group
 * and UpdateData only moves its level and value; both end in ShowLevel, which sets finish, the
 * flag that ButtonGet requires. A claim pays the reward, redraws the row one level higher, saves
 * the raised level in the profile and lets the enclosing panel count again.
 */
#include "frontend/ItemAchievement.hpp"

#include <algorithm>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogAchievementPanel.hpp"
#include "frontend/DialogMotion.hpp"
#include "level/DiamondEffect.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "profile/AchievementLevels.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

void ItemAchievement::SetData(int group, const std::vector<Achievement>& levels, int currentLevel, int value) {
    groupAchievement = group;
    achievementGroup = levels;
    currentLevelAchievement = currentLevel;
    currentValue = value;
    ShowLevel(true);
}

// Relies on the group given to SetData earlier: with no levels stored, only the two fixed labels
// are written.
void ItemAchievement::UpdateData(int currentLevel, int value) {
    currentLevelAchievement = currentLevel;
    currentValue = value;
    ShowLevel(true);
    DialogMotion::SetText(GetNode(), "ItemAchievement/Incomplete/Label", LanguageTables::Text(TextKey::Incomplete));
    DialogMotion::SetText(GetNode(), "ItemAchievement/ButtonGet/Label", LanguageTables::Text(TextKey::Get));
}

void ItemAchievement::ShowLevel(bool withTitle) {
    if (achievementGroup.empty()) return;
    const int count = static_cast<int>(achievementGroup.size());
    // Levels count from 1, and a finished group stands one past its last level. With 3 levels,
    // level 4 shows the texts of level 3 while complete below becomes true.
    const int k = std::clamp(currentLevelAchievement, 1, count);
    const Achievement& level = achievementGroup[static_cast<std::size_t>(k - 1)];
    const bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    if (withTitle) DialogMotion::SetText(GetNode(), "ItemAchievement/Title", vietnamese ? level.Title_Vi : level.Title);
    DialogMotion::SetText(GetNode(), "ItemAchievement/Detail", vietnamese ? level.Detail_Vi : level.Detail);
    DialogMotion::SetText(GetNode(), "ItemAchievement/lbDiamond", std::to_string(level.Reward));
    DialogMotion::SetText(GetNode(), "ItemAchievement/ProgressBar/lbProgress",
                          std::to_string(currentValue) + "/" + std::to_string(level.Target));
    // A value of 30 against a target of 50 fills 0.6, and anything beyond the target stops at 1. A
    // target of 0 counts as met, which also avoids dividing by zero.
    const float fill = level.Target > 0 ? std::min(static_cast<float>(currentValue) / static_cast<float>(level.Target), 1.0f) : 1.0f;
    if (Node* bar = GetNode().FindRequired("ItemAchievement/ProgressBar"))
        if (auto* progress = bar->GetComponent<platform::ProgressBar>()) progress->value = fill;
    finish = fill >= 1;
    const bool complete = currentLevelAchievement > count;
    // The last level's bar is normally still full here, so finish must be cleared or the Get
    // button would show beside the Done mark.
    if (complete) finish = false;
    DialogMotion::Show(GetNode(), "ItemAchievement/Incomplete", !finish && !complete);
    DialogMotion::Show(GetNode(), "ItemAchievement/ButtonGet", finish);
    DialogMotion::Show(GetNode(), "ItemAchievement/Done", complete);
    targetValue = level.Target;
}

void ItemAchievement::ButtonGet() {
    // Only a level of the ladder pays: a complete group, or a level that is not on it, pays nothing.
    if (!AchievementLevels::OnLadder(currentLevelAchievement, achievementGroup.size()) || !finish) return;
    AudioControl::DPlaySound(SoundName::Click1);
    finish = false;
    const Achievement& level = achievementGroup[static_cast<std::size_t>(currentLevelAchievement - 1)];
    // The reward and the level it closes are one change: a kill never offers the same Get twice.
    platform::Preferences::Transaction collect;
    if (Node* button = GetNode().FindRequired("ItemAchievement/ButtonGet")) {
        Node* effect = platform::SceneLoader::Instantiate(DiamondEffect::kTemplate, &GetNode());
        effect->position = button->position;
        if (auto* diamonds = effect->GetComponent<DiamondEffect>())
            diamonds->SetData(level.Reward, true);
        else
            VariableSystem::AddDiamond(level.Reward);
    }
    // The value carries over and ShowLevel sets finish anew. With targets 50 and 100, a value of
    // 60 claims the first level and then shows 0.6 of the second; a value of 100 can claim again
    // at once.
    SetData(groupAchievement, achievementGroup, currentLevelAchievement + 1, currentValue);
    // Groups are numbered from 1 and the table from 0, so group 1 uses entry 0.
    AchievementCache& record = profileState.tables.dataAchievementCache[static_cast<std::size_t>(groupAchievement - 1)];
    record.Level += 1;
    record.Notify = 0;
    DataCache::SaveAchievementCache(false);
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* dialog = node->GetComponent<DialogAchievementPanel>()) {
            dialog->CountAchievementFinish();
            break;
        }
}
