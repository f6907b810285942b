/*
 * Shows one row per achievement group, joining the level ladder of the table with the level and
 * counter stored in the profile. Awake builds the rows once; ShowDialog refreshes and sorts them
 * at each opening. CountAchievementFinish turns the rows' finish flags into a count in the shared
 * profile state, and ShowBadge draws the map button's badge from it. Each row carries its group
 * number, so its place in the grid can change without losing its record.
 */
#include "frontend/DialogAchievementPanel.hpp"

#include <algorithm>
#include <vector>

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "frontend/AchievementTable.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/ItemAchievement.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/Panel.hpp"
#include "profile/DataCache.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

void DialogAchievementPanel::Awake() {
    // The dialog reads the table afresh with each map.
    AchievementTable::EnsureRead(true);
    const auto& arrGroupAchievement = profileState.achievements.arrGroupAchievement;
    Node* grid = GetNode().FindRequired("Main/Scroll View/Grid");
    for (std::size_t i = 0; grid && i < arrGroupAchievement.size(); ++i) {
        const int group = static_cast<int>(i) + 1;
        // Rows end at the first group without a stored record, before the cache is indexed for it;
        // later groups get no row either.
        if (!DataCache::HasAchievementGroup(group)) break;
        const AchievementCache& record = profileState.tables.dataAchievementCache[i];
        Node* row = platform::SceneLoader::Instantiate(kItemAchievement, grid);
        row->name = std::to_string(group);
        if (auto* item = row->GetComponent<::ItemAchievement>()) item->SetData(group, arrGroupAchievement[i], record.Level, record.Value);
    }
    if (grid)
        if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
    // Counting here gives the badge its number before the dialog has been opened for the first
    // time.
    CountAchievementFinish();
}

void DialogAchievementPanel::CountAchievementFinish() {
    int collectable = 0;
    if (Node* grid = GetNode().Find("Main/Scroll View/Grid"))
        for (const auto& row : grid->Children())
            if (auto* item = row->GetComponent<::ItemAchievement>(); item && item->finish) ++collectable;
    DialogAchievement::SetCollectableCount(collectable);
}

void DialogAchievementPanel::ShowBadge() {
    // The badge belongs to the map, two levels above this dialog, so it is reached through the
    // parents and may be absent.
    Node* map = GetNode().Parent() ? GetNode().Parent()->Parent() : nullptr;
    Node* badge = map ? map->Find("Button/ButtonAchievement/Count") : nullptr;
    if (!badge) return;
    // At zero the badge is hidden and its label keeps the old text, which is rewritten before it
    // matters again.
    badge->SetActive(profileState.achievements.countachievement >= 1);
    if (profileState.achievements.countachievement >= 1)
        DialogMotion::SetText(*badge, "Label", std::to_string(profileState.achievements.countachievement));
}

void DialogAchievementPanel::UpdateDialog() { ShowBadge(); }

void DialogAchievementPanel::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    DialogMotion::SetText(GetNode(), "Main/Bg1/Texture/Title", LanguageTables::Text(TextKey::ACHIEVEMENTS));
    if (Node* scroll = GetNode().FindRequired("Main/Scroll View")) {
        // The grid's offset and the panel's clip offset are reset together so that the list opens
        // at its top; resetting one alone would leave them out of step.
        if (Node* grid = scroll->Find("Grid")) grid->position.y = 0;
        if (auto* panel = scroll->GetComponent<platform::Panel>()) panel->clipOffset = {0, 0};
    }
    if (Node* grid = GetNode().FindRequired("Main/Scroll View/Grid"))
        for (const auto& row : grid->Children())
            if (auto* item = row->GetComponent<::ItemAchievement>()) {
                // Group numbers start at 1 and cache entries at 0, so group 3 reads entry 2. The
                // entry exists because Awake made rows only for groups with a record.
                const auto index = static_cast<std::size_t>(item->groupAchievement - 1);
                item->UpdateData(profileState.tables.dataAchievementCache[index].Level,
                                 profileState.tables.dataAchievementCache[index].Value);
            }
    // Follows the refresh of the rows, because the order depends on their finish flags.
    PutClaimableFirst();
    DialogMotion::Show(GetNode(), "BgBlack", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
    CountAchievementFinish();
}

void DialogAchievementPanel::PutClaimableFirst() {
    Node* grid = GetNode().FindRequired("Main/Scroll View/Grid");
    if (!grid) return;
    // The rows are gathered in a list of their own, since changing sibling indexes while walking
    // the children would disturb the walk.
    std::vector<::ItemAchievement*> rows;
    for (const auto& row : grid->Children())
        if (auto* item = row->GetComponent<::ItemAchievement>()) rows.push_back(item);
    // What the player can collect now comes first; otherwise the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const ::ItemAchievement* a, const ::ItemAchievement* b) {
        // With groups 1 to 4 and rewards waiting in 2 and 4, the order becomes 2, 4, 1, 3.
        if (a->finish != b->finish) return a->finish;
        return a->groupAchievement < b->groupAchievement;
    });
    // Sibling indexes alone do not move the rows on screen; the grid's Reposition afterwards lays
    // them out in the new order.
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k]->GetNode().SetSiblingIndex(static_cast<int>(k));
    if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
}

void DialogAchievementPanel::HideDialog(Callback callBackHideDialog) {
    // Counted again on closing, so rewards collected while the dialog was open leave the badge.
    CountAchievementFinish();
    // The panels are hidden and the achievements saved before the caller's callback runs, so the
    // callback finds both done.
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        DataCache::SaveAchievementCache(false);
        if (callBackHideDialog) callBackHideDialog();
    });
}
