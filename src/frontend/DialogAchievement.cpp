/*
 * Keeps achievement progress and shows it in a dialog. The static half changes a counter in
 * DataCache, then compares it with the target of the group's current level and announces a level
 * reached. The dialog half builds a row per group in Awake, refreshes the rows on opening and
 * saves the cache on closing. Both halves share the level table and countachievement, which Update
 * turns into the badge on the map's button.
 */
#include "frontend/DialogAchievement.hpp"

#include "frontend/AchievementInGameControl.hpp"
#include "frontend/AchievementTable.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/ItemAchievement.hpp"
#include "frontend/LanguageTables.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/Panel.hpp"
#include "profile/DataCache.hpp"
#include "profile/VariableSystem.hpp"

using platform::Log;
using platform::Node;

namespace {
// A table that does not read is reported once per run, not at every count.
bool tableFailed = false;
}  // namespace

void DialogAchievement::EnsureLevels() {
    // A filled table is kept, and a failed read is not repeated until ResetStatics or Awake clears
    // the flag.
    if (!arrGroupAchievement.empty() || tableFailed) return;
    try {
        arrGroupAchievement = AchievementTable::Read();
    } catch (const platform::DataError& error) {
        Log::Error("achievements: {}", error.what());
        arrGroupAchievement.clear();
        tableFailed = true;
    }
    if (arrGroupAchievement.size() != static_cast<std::size_t>(DataCache::kAchievementGroupCount))
        Log::Error("achievements: the table has {} groups, the profile keeps {}", arrGroupAchievement.size(),
                   DataCache::kAchievementGroupCount);
}

void DialogAchievement::AddDataAchievement(int group, int amount) {
    // This check also protects MarkReached, which indexes the cache with group - 1 and tests that
    // index against the level table alone.
    if (!DataCache::HasAchievementGroup(group)) {
        Log::Error("achievements: there is no group {} to count {} for", group, amount);
        return;
    }
    DataCache::AddAchievementCache(group, amount, 0);
    MarkReached(group);
}

void DialogAchievement::ReplaceDataAchievement(int group, int value) {
    if (!DataCache::HasAchievementGroup(group)) {
        Log::Error("achievements: there is no group {} to set to {}", group, value);
        return;
    }
    DataCache::ReplaceAchievementCache(group, value, -1);
    MarkReached(group);
}

void DialogAchievement::MarkReached(int group) {
    EnsureLevels();
    const auto index = static_cast<std::size_t>(group - 1);
    // The table can hold fewer groups than the profile, or none after a failed read; the counter
    // has already changed by then and keeps its new value.
    if (index >= arrGroupAchievement.size()) {
        Log::Warning("achievements: the table has no group {}; its counter changed without a check", group);
        return;
    }
    const auto& levels = arrGroupAchievement[index];
    AchievementCache& record = DataCache::dataAchievementCache[index];
    if (record.Level < 1) {
        Log::Error("achievements: group {} is at level {}, levels start at 1", group, record.Level);
        return;
    }
    const auto level = static_cast<std::size_t>(record.Level);
    // Level is the 1-based level being worked on, so with 3 levels a record at level 4 has nothing
    // left to reach.
    if (level > levels.size()) return;  // the group is complete
    // Level 2 is checked against levels[1].Target, and meeting it exactly is enough. A nonzero
    // Notify means this level was announced before, so further counting stays quiet.
    if (record.Value < levels[level - 1].Target || record.Notify != 0) return;
    const Achievement& reached = levels[level - 1];
    const bool vietnamese = LanguageTables::IsVietnamese(VariableSystem::language);
    AchievementInGameControl::Announce(vietnamese ? reached.Title_Vi : reached.Title, vietnamese ? reached.Detail_Vi : reached.Detail);
    record.Notify = 1;
    // Raises the badge at once, without rows; CountAchievementFinish later replaces this running
    // number with a count taken from the rows.
    ++countachievement;
}

void DialogAchievement::ResetStatics() {
    countachievement = 0;
    arrGroupAchievement.clear();
    tableFailed = false;
}

void DialogAchievement::Awake() {
    // The dialog reads the table afresh with each map.
    arrGroupAchievement.clear();
    // Clearing the flag gives a table that failed earlier another try with the new map.
    tableFailed = false;
    EnsureLevels();
    Node* grid = GetNode().FindRequired("Main/Scroll View/Grid");
    for (std::size_t i = 0; grid && i < arrGroupAchievement.size(); ++i) {
        const int group = static_cast<int>(i) + 1;
        // Rows stop at the first group the profile does not keep, since there would be no cache
        // record to read at i.
        if (!DataCache::HasAchievementGroup(group)) break;
        const AchievementCache& record = DataCache::dataAchievementCache[i];
        Node* row = platform::SceneLoader::Instantiate(ItemAchievement, grid);
        row->name = std::to_string(group);
        if (auto* item = row->GetComponent<::ItemAchievement>()) item->SetData(group, arrGroupAchievement[i], record.Level, record.Value);
    }
    if (grid)
        if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
    CountAchievementFinish();
}

void DialogAchievement::CountAchievementFinish() {
    // Counts from zero over the rows' finish flags, so calling it repeatedly is harmless; without
    // a grid the result is 0.
    countachievement = 0;
    if (Node* grid = GetNode().Find("Main/Scroll View/Grid"))
        for (const auto& row : grid->Children())
            if (auto* item = row->GetComponent<::ItemAchievement>(); item && item->finish) ++countachievement;
}

void DialogAchievement::ShowBadge() {
    // The badge lies outside this dialog, under the node two levels up, so either parent may be
    // absent and the badge is then left alone.
    Node* map = GetNode().Parent() ? GetNode().Parent()->Parent() : nullptr;
    Node* badge = map ? map->Find("Button/ButtonAchievement/Count") : nullptr;
    if (!badge) return;
    badge->SetActive(countachievement >= 1);
    if (countachievement >= 1) DialogMotion::SetText(*badge, "Label", std::to_string(countachievement));
}

void DialogAchievement::Update() { ShowBadge(); }

void DialogAchievement::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    DialogMotion::SetText(GetNode(), "Main/Bg1/Texture/Title", LanguageTables::Text("ACHIEVEMENTS"));
    if (Node* scroll = GetNode().FindRequired("Main/Scroll View")) {
        // Grid position and clip offset go back together; resetting one alone would leave the list
        // shifted against its window.
        if (Node* grid = scroll->Find("Grid")) grid->position.y = 0;
        if (auto* panel = scroll->GetComponent<platform::Panel>()) panel->clipOffset = {0, 0};
    }
    if (Node* grid = GetNode().FindRequired("Main/Scroll View/Grid"))
        for (const auto& row : grid->Children())
            if (auto* item = row->GetComponent<::ItemAchievement>()) {
                // Group numbers start at 1 and cache entries at 0. Awake made rows just for groups
                // with a record, which keeps this index in range.
                const auto index = static_cast<std::size_t>(item->groupAchievement - 1);
                item->UpdateData(DataCache::dataAchievementCache[index].Level, DataCache::dataAchievementCache[index].Value);
            }
    // Set before the motion starts, so a second call during the pop-in returns early.
    Show = true;
    DialogMotion::Show(GetNode(), "BgBlack", true);
    if (Node* main = GetNode().FindRequired("Main")) DialogMotion::PopIn(*main, 0.4f, std::move(callBackShowDialog));
    CountAchievementFinish();
}

void DialogAchievement::HideDialog(Callback callBackHideDialog) {
    if (!Show) return;
    CountAchievementFinish();
    Node* main = GetNode().FindRequired("Main");
    // The closing motion may outlast the node. The reference lets the callback notice that and
    // return before it touches members, which also skips the save and the caller's callback.
    platform::NodeRef self(&GetNode());
    auto done = [this, self, callBackHideDialog] {
        if (!self.Get()) return;
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        // Show stays true until the motion ends, so ShowDialog is refused while the dialog is
        // still closing.
        Show = false;
        DataCache::SaveAchievementCache(false);
        if (callBackHideDialog) callBackHideDialog();
    };
    // Without a Main node there is nothing to animate, so the closing steps and the save run
    // immediately.
    if (main) DialogMotion::PopOut(*main, 0.4f, done);
    else done();
}
