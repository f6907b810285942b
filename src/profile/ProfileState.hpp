#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "profile/Achievement.hpp"
#include "profile/AchievementCache.hpp"
#include "profile/CurrentMission.hpp"
#include "profile/MissionDataSave.hpp"
#include "profile/ProfileSizes.hpp"

/// The player's profile as the run holds it: what VariableSystem, DataCache, DialogAchievement,
/// AudioControl and SaveFailureNotice load, change and store. A run starts from ProfileState{}.
struct ProfileState final {
    /// The small lasting values (VariableSystem).
    struct Player final {
        std::string language = "English";
        int heart = 5;
        int diamond = 8;
        int mission = 0;  // the mission being played; set by the mission dialog
        bool isNeedUpdateValueDiamond = false;
        std::vector<bool> guidedLevels;  // entry i: the tutorial of mission i + 1 is done
        /// Entry i: the first play of mission i + 1 has paid its bonus. Kept apart from the
        /// tutorial's mark, which comes only when the tutorial ends: a player who leaves a
        /// tutorial and starts it again is not paid twice.
        std::vector<bool> guideBonusPaid;
        int user_id = 0;
        std::string app_user_id;  // the player's id at the pay center, unique per profile
        bool loaded = false;      // the profile was read in this run: before that nothing is written back
    };
    /// The three stored tables (DataCache). A table not yet loaded in this run is loaded before it
    /// is changed or saved, so that empty records never overwrite the stored one.
    struct Tables final {
        std::array<MissionDataSave, profile::kMissionCount> dataMissionCache{};  // slot i: mission i + 1
        std::vector<CurrentMission> dataCurrentMissionCache;
        std::array<AchievementCache, profile::kAchievementGroupCount> dataAchievementCache{};  // slot i: group i + 1
        bool missionTableLoaded = false;
        bool currentMissionsLoaded = false;
        bool achievementTableLoaded = false;
    };
    /// The achievement ladders and what is reached and not yet shown (DialogAchievement).
    struct Achievements final {
        int countachievement = 0;                                   // rows whose reward can be collected
        std::vector<std::vector<Achievement>> arrGroupAchievement;  // entry g - 1: levels of group g
        std::deque<PendingAchievement> announced;                   // oldest first, in the player's language
    };
    /// The sound switches and the heart refill (AudioControl).
    struct Audio final {
        bool soundEnable = true;
        bool musicEnable = true;
        int max_time_receive_heat = 600;
        std::int64_t time_add_heart = 0;  // wall-clock second of the next heart
    };

    Player player;
    Tables tables;
    Achievements achievements;
    Audio audio;
    bool saveFailureTold = false;  // the player was told once in this run that a save failed
};

inline ProfileState profileState;
