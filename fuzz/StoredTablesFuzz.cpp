// The player's stored tables (missions, current missions, achievements) as the game reads them back
// from the preference store: each input is stored as every table's text and loaded. The achievement
// table then meets the game's ladders: whatever level it stores, every row of the achievements
// dialog, collected to the end, pays at most the rewards of the levels its group has left.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/GameComponents.hpp"
#include "frontend/AchievementTable.hpp"
#include "frontend/DialogAchievementPanel.hpp"
#include "frontend/ItemAchievement.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/Tween.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"

#include "FuzzAssets.hpp"
#include "FuzzProfile.hpp"
#include "FuzzTarget.hpp"

namespace {

[[noreturn]] void Fault(const char* what, std::size_t group, std::int64_t value) {
    std::fprintf(stderr, "stored achievements: %s (group %zu, %lld)\n", what, group, static_cast<long long>(value));
    std::abort();
}

std::int64_t RewardsFrom(const std::vector<Achievement>& ladder, int level) {
    std::int64_t sum = 0;
    for (auto k = static_cast<std::size_t>(std::max(level, 1)); k <= ladder.size(); ++k) sum += ladder[k - 1].Reward;
    return sum;
}

// Every target is taken as met and Get is pressed until the row has nothing more to pay.
void CollectEveryRow() {
    const auto& ladders = profileState.achievements.arrGroupAchievement;
    platform::Node holder("holder");
    holder.SetActive(false);  // built, not woken: the rows are driven by hand
    for (std::size_t i = 0; i < ladders.size() && i < profileState.tables.dataAchievementCache.size(); ++i) {
        const AchievementCache stored = profileState.tables.dataAchievementCache[i];
        if (stored.Level < 1 || static_cast<std::size_t>(stored.Level) > ladders[i].size() + 1)
            Fault("a loaded level is off the ladder", i + 1, stored.Level);
        platform::Node* row = platform::SceneLoader::Instantiate(DialogAchievementPanel::kItemAchievement, &holder);
        auto* item = row->GetComponent<ItemAchievement>();
        if (!item) Fault("the row template has no row", i + 1, 0);
        item->SetData(static_cast<int>(i) + 1, ladders[i], stored.Level, std::numeric_limits<int>::max());
        profileState.player.diamond = 0;
        for (std::size_t press = 0; press <= ladders[i].size() + 1; ++press) item->ButtonGet();
        const std::int64_t left = RewardsFrom(ladders[i], stored.Level);
        if (profileState.player.diamond > left) Fault("Get paid more than the levels left", i + 1, profileState.player.diamond);
    }
    platform::Tween::ResetStatics();
}

}  // namespace

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzProfile profile;
    static const FuzzAssets assets("Fuzz");  // the game's ladders and the dialog's row template
    static const bool ready = (GameComponents::RegisterAll(), AchievementTable::EnsureRead(), true);
    (void)ready;
    const std::string text(input);
    for (const auto* key : {&DataCache::Mission_data_key, &DataCache::Current_mission_data_key, &DataCache::Achievement_data_key})
        platform::Preferences::SetString(*key, text);
    DataCache::GetMissionDataCache();
    DataCache::GetCurrentMission();
    DataCache::GetAchievementCacheData();
    CollectEveryRow();
}
