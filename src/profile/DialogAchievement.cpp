/*
 * Moves achievement counters and announces a target once it is met. Both feeding operations refuse
 * an unknown group, then change the counter in memory, let MarkReached compare it with the current
 * level's target, and save. MarkReached has to run between the other two: it reads the new
 * counter, and the Notify mark it sets is stored by the same save.
 */
#include "profile/DialogAchievement.hpp"

#include "common/LanguageTables.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"

using platform::Log;

void DialogAchievement::AddDataAchievement(int group, int amount) {
    if (!DataCache::HasAchievementGroup(group)) {
        Log::Error("achievements: there is no group {} to count {} for", group, amount);
        return;
    }
    platform::Preferences::Transaction count;
    DataCache::AddAchievementCache(group, amount, 0);
    MarkReached(group);
    DataCache::SaveAchievementCache(false);
}

void DialogAchievement::ReplaceDataAchievement(int group, int value) {
    if (!DataCache::HasAchievementGroup(group)) {
        Log::Error("achievements: there is no group {} to set to {}", group, value);
        return;
    }
    platform::Preferences::Transaction count;
    // Level -1 leaves the group's level as it is.
    DataCache::ReplaceAchievementCache(group, value, -1);
    MarkReached(group);
    DataCache::SaveAchievementCache(false);
}

void DialogAchievement::SetCollectableCount(int rows) { profileState.achievements.countachievement = rows; }

void DialogAchievement::MarkReached(int group) {
    // Group 0 becomes -1 and wraps to a huge index, so the single size check below also refuses
    // groups under 1.
    const auto index = static_cast<std::size_t>(group - 1);
    if (index >= profileState.achievements.arrGroupAchievement.size()) {
        // The front end reads the ladders at start-up; a table without this group (or none read)
        // only moves the counter, and a later feeding announces a target that was met.
        Log::Warning("achievements: the levels of group {} are not loaded; its counter changed without a check", group);
        return;
    }
    const auto& levels = profileState.achievements.arrGroupAchievement[index];
    AchievementCache& record = profileState.tables.dataAchievementCache[index];
    if (record.Level < 1) {
        Log::Error("achievements: group {} is at level {}, levels start at 1", group, record.Level);
        return;
    }
    const auto level = static_cast<std::size_t>(record.Level);
    if (level > levels.size()) return;  // the group is complete
    // Levels count from 1: at level 2 the target is levels[1], and with three levels, level 4
    // means complete. A nonzero Notify means this level was already announced, so further counting
    // adds no second banner or badge count.
    if (record.Value < levels[level - 1].Target || record.Notify != 0) return;
    const Achievement& reached = levels[level - 1];
    const bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    profileState.achievements.announced.push_back(
        {vietnamese ? reached.Title_Vi : reached.Title, vietnamese ? reached.Detail_Vi : reached.Detail});
    record.Notify = 1;
    ++profileState.achievements.countachievement;
}
