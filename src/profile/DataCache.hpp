#pragma once

#include <cstdint>
#include <string>

#include "profile/ProfileSizes.hpp"

/// The player's three stored tables: the record of every mission, the mission the player and the
/// friends have reached, and the progress of every achievement group. Each is kept as one text
/// in the preference store; changes reach the store only through the Save operations.
class DataCache final {
public:
    static constexpr int kMissionCount = profile::kMissionCount;
    static constexpr int kAchievementGroupCount = profile::kAchievementGroupCount;

    static inline const std::string Mission_data_key = "Mission_data_key";
    static inline const std::string Current_mission_data_key = "Current_mission_data_key";
    static inline const std::string Achievement_data_key = "Achievement_data_key";
    // Reserved for the social-network account; nothing reads or writes them yet.
    static inline const std::string FB_ID = "FB_ID";
    static inline const std::string FB_USER = "FB_USER";

    /// (Re)loads the mission table, storing the default table first when there is none.
    static void GetMissionDataCache();
    /// Keeps the better score and stars of a mission and sets whether it is open (memory only).
    static void UpdateMissionScore(std::int64_t score, int star, int mission, int open);
    /// Stores the mission table; the flag is for the score server and does not change what is stored.
    static void SaveMissionDataCache(bool submitToServer);

    /// (Re)loads the current missions, storing "Me-User-1" first when there are none.
    static void GetCurrentMission();
    /// A non-empty text replaces the stored table and is loaded; an empty one stores the table in memory.
    static void SaveCurrentMission(const std::string& data);
    /// Moves the player's own current mission forward to mission and opens it; never moves it back.
    static void SetMeCurrentMission(int mission);

    /// (Re)loads the achievement table, storing the default table first when there is none.
    static void GetAchievementCacheData();
    static void AddAchievementCache(int groupLevel, int addValue, int addLevel);
    /// Sets a group's counter, and its level unless level is -1 (memory only).
    static void ReplaceAchievementCache(int groupLevel, int value, int level);
    /// Stores the achievement table; the flag is for the score server and does not change what is stored.
    static void SaveAchievementCache(bool sendServer);
    static bool HasAchievementGroup(int group);

    /// The key that keeps the last text of a table that loaded or was saved, used when the table's
    /// own text is found damaged.
    static std::string LastGoodKey(const std::string& key);

private:
    // A Save or change before the first load of the run must not overwrite the stored table with
    // empty records, so those operations load the table first when it has not been loaded.
    static void EnsureMissionTable();
    static void EnsureCurrentMissions();
    static void EnsureAchievementTable();
};
