#include "profile/ProfileReset.hpp"

#include "common/ProcessValues.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

void ProfileReset::StartOver() {
    platform::Log::Info("---------------------RESET PROFILE----------------------");
    // Erased and started again as one change: a kill in between never leaves half a profile.
    platform::Preferences::Transaction startOver;
    platform::Preferences::DeleteAll();
    // Loaded again from the empty store, exactly as on a new player's first start; no diamonds
    // change hands, so no purchase is counted.
    ProcessValues::ResetGroup("VariableSystem.");
    ProcessValues::ResetGroup("DataCache.");
    profileState.achievements.countachievement = 0;
    profileState.audio.time_add_heart = 0;
    VariableSystem::Start();
    DataCache::GetAchievementCacheData();
    VariableSystem::SaveData();
}
