// The player's stored tables (missions, current missions, achievements) as the game reads them back
// from the preference store: each input is stored as every table's text and loaded.
#include "platform/Preferences.hpp"
#include "profile/DataCache.hpp"

#include "FuzzProfile.hpp"
#include "FuzzTarget.hpp"

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzProfile profile;
    const std::string text(input);
    for (const auto* key : {&DataCache::Mission_data_key, &DataCache::Current_mission_data_key, &DataCache::Achievement_data_key})
        platform::Preferences::SetString(*key, text);
    DataCache::GetMissionDataCache();
    DataCache::GetCurrentMission();
    DataCache::GetAchievementCacheData();
}
