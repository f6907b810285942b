/*
 * Holds stored achievement levels to the range of their ladders, where one past the last level
 * marks a finished group.
 */
#include "profile/AchievementLevels.hpp"

#include <algorithm>

#include "platform/Log.hpp"
#include "profile/ProfileState.hpp"

void AchievementLevels::Repair() {
    const auto& ladders = profileState.achievements.arrGroupAchievement;
    // Records without a ladder in the list keep their level.
    const std::size_t groups = std::min(ladders.size(), profileState.tables.dataAchievementCache.size());
    for (std::size_t i = 0; i < groups; ++i) {
        AchievementCache& record = profileState.tables.dataAchievementCache[i];
        // A ladder of 5 levels allows 1 to 6: a stored 9 becomes 6, a stored 0 becomes 1.
        const int complete = static_cast<int>(ladders[i].size()) + 1;
        const int repaired = std::clamp(record.Level, 1, complete);
        if (repaired == record.Level) continue;
        platform::Log::Warning("achievements: group {} was stored at level {}, outside its levels 1 to {}; it is now at level {}", i + 1,
                               record.Level, complete - 1, repaired);
        record.Level = repaired;
    }
}

bool AchievementLevels::OnLadder(int level, std::size_t ladderSize) { return level >= 1 && static_cast<std::size_t>(level) <= ladderSize; }
