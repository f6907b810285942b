/*
 * Pins down how the mission, achievement and current-mission tables move between memory and their
 * stored texts. Loading parses the text into profileState.tables, or stores a default when there
 * is none; the update calls for missions and achievements change memory, and the save calls write
 * it back. Changes to the current missions are stored straight away. Restart stands between a save
 * and a reload, so that the reloaded values come from the store.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "profile/DataCache.hpp"
#include "profile/ProfileFixture.hpp"
#include "profile/ProfileState.hpp"

using platform::LogLevel;
using platform::Preferences;

namespace {

// Mission 1 is the only one open; the other 99 start with zeros.
std::string DefaultMissionText() {
    std::string text = "1-0-0-1,";
    for (int n = 2; n <= 100; ++n) text += std::to_string(n) + "-0-0-0,";
    return text;
}

// The record helpers take numbers counted from 1 and subtract 1 for the slot. They do no range
// check, so missions must lie in 1 to 100, groups in 1 to 22, and the table must be loaded first.
class DataCacheTest : public testsupport::ProfileTest {
protected:
    // The fallback text tells a missing key from one stored with an empty value.
    static std::string Stored(const std::string& key) { return Preferences::GetString(key, "<absent>"); }
    static const MissionDataSave& MissionRecord(int mission) {
        return profileState.tables.dataMissionCache[static_cast<size_t>(mission - 1)];
    }
    static const AchievementCache& Group(int group) { return profileState.tables.dataAchievementCache[static_cast<size_t>(group - 1)]; }
};

TEST_F(DataCacheTest, TheDefaultMissionTableIsStoredOnFirstReadAndSavedBackUnchanged) {
    DataCache::GetMissionDataCache();
    const std::string expected = DefaultMissionText();
    // Checks the helper's own text against a written-out sample, so a mistake in the loop cannot
    // quietly become the expectation.
    EXPECT_EQ(expected.substr(0, 24), "1-0-0-1,2-0-0-0,3-0-0-0,");
    EXPECT_EQ(Stored(DataCache::Mission_data_key), expected);
    DataCache::SaveMissionDataCache(false);
    EXPECT_EQ(Stored(DataCache::Mission_data_key), expected);
    // The save writes the same text under a second key, the copy that a damaged table is restored
    // from.
    EXPECT_EQ(Stored(DataCache::LastGoodKey(DataCache::Mission_data_key)), expected);
}

TEST_F(DataCacheTest, MissionFieldsFillTheSlotOfTheirPosition) {
    std::string text = DefaultMissionText();
    // Replaces exactly the 8 characters of "1-0-0-1,". The 77 lands in slot 1 because position
    // decides, and 4294967295 is the largest score the table accepts.
    text.replace(0, 8, "77-4294967295-3-1,");  // the first field does not decide the slot
    text += "101-9-9-9,";                      // pieces after the hundredth are not read
    Preferences::SetString(DataCache::Mission_data_key, text);
    DataCache::GetMissionDataCache();
    EXPECT_EQ(MissionRecord(1), (MissionDataSave{77, 4'294'967'295LL, 3, 1}));
    EXPECT_EQ(MissionRecord(2), (MissionDataSave{2, 0, 0, 0}));
    EXPECT_EQ(MissionRecord(100), (MissionDataSave{100, 0, 0, 0}));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(DataCacheTest, UpdateMissionScoreKeepsTheBetterResultButAlwaysSetsOpen) {
    struct Case {
        std::int64_t score;
        int star;
        int open;
        MissionDataSave expected;
    };
    // Each row meets the record {3, 500, 2, 1}. Score and star are compared separately: 900 with 1
    // star raises the score but keeps 2 stars, and 100 with 3 stars does the reverse. Open is
    // taken over even when the result is worse, so the first row closes the mission.
    const std::vector<Case> cases = {
        {100, 1, 0, {3, 500, 2, 0}}, {900, 3, 1, {3, 900, 3, 1}}, {900, 1, 1, {3, 900, 2, 1}},
        {100, 3, 1, {3, 500, 3, 1}}, {500, 2, 1, {3, 500, 2, 1}},
    };
    for (const auto& c : cases) {
        DataCache::GetMissionDataCache();
        // Restores the starting record, because the previous row may have raised its score or
        // star.
        profileState.tables.dataMissionCache[2] = {3, 500, 2, 1};
        DataCache::UpdateMissionScore(c.score, c.star, 3, c.open);
        EXPECT_EQ(MissionRecord(3), c.expected) << c.score << "/" << c.star;
    }
    EXPECT_EQ(Stored(DataCache::Mission_data_key), DefaultMissionText()) << "updates stay in memory";
}

TEST_F(DataCacheTest, UpdateMissionScoreOfAMissingMissionChangesNothing) {
    DataCache::GetMissionDataCache();
    const auto before = profileState.tables.dataMissionCache;
    // The values just outside 1 to 100 on both sides, and a negative one.
    for (const int mission : {0, -1, 101}) {
        log_.Clear();
        DataCache::UpdateMissionScore(10, 1, mission, 1);
        EXPECT_TRUE(log_.Has(LogLevel::Error, {"mission " + std::to_string(mission)})) << mission;
    }
    EXPECT_EQ(profileState.tables.dataMissionCache, before);
}

TEST_F(DataCacheTest, SavedValuesTheTableCannotHoldAreStoredAtTheNearestItCan) {
    DataCache::GetMissionDataCache();
    // Memory accepts both values; the limits apply on saving. The score 5000000000 is cut to
    // 4294967295 and the open flag -1 to 0, each with its own log entry.
    DataCache::UpdateMissionScore(5'000'000'000LL, 1, 4, -1);
    DataCache::SaveMissionDataCache(true);
    EXPECT_TRUE(log_.Has(LogLevel::Error, {"Mission_data_key", "slot 4", "Score = 5000000000", "stored as 4294967295"}));
    EXPECT_TRUE(log_.Has(LogLevel::Error, {"slot 4", "Open = -1", "stored as 0"}));
    Restart();
    // The errors logged by the save are dropped, so the final count shows that the corrected text
    // loads without complaint.
    log_.Clear();
    DataCache::GetMissionDataCache();
    EXPECT_EQ(MissionRecord(4), (MissionDataSave{4, 4'294'967'295LL, 1, 0}));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(DataCacheTest, ChangesBeforeTheFirstLoadOfARunKeepTheStoredTables) {
    DataCache::GetMissionDataCache();
    DataCache::UpdateMissionScore(700, 3, 1, 1);
    DataCache::SaveMissionDataCache(false);
    DataCache::GetAchievementCacheData();
    DataCache::ReplaceAchievementCache(2, 12, -1);
    DataCache::SaveAchievementCache(false);
    Restart();

    // No load call comes first in this second run. The update has to load the stored table itself;
    // starting from a default, the save below would wipe out the 700 points of mission 1, and
    // likewise the 12 of achievement group 2.
    DataCache::UpdateMissionScore(50, 1, 2, 1);
    DataCache::SaveMissionDataCache(false);
    DataCache::AddAchievementCache(3, 1, 0);
    DataCache::SaveAchievementCache(false);
    Restart();

    DataCache::GetMissionDataCache();
    DataCache::GetAchievementCacheData();
    EXPECT_EQ(MissionRecord(1), (MissionDataSave{1, 700, 3, 1}));
    EXPECT_EQ(MissionRecord(2), (MissionDataSave{2, 50, 1, 1}));
    EXPECT_EQ(Group(2).Value, 12);
    EXPECT_EQ(Group(3).Value, 1);
}

TEST_F(DataCacheTest, CurrentMissionsStartWithThePlayerAtMissionOne) {
    DataCache::GetCurrentMission();
    // Unlike the other two tables, this text has no trailing comma; commas stand only between
    // entries.
    EXPECT_EQ(Stored(DataCache::Current_mission_data_key), "Me-User-1");
    ASSERT_EQ(profileState.tables.dataCurrentMissionCache.size(), 1u);
    EXPECT_EQ(profileState.tables.dataCurrentMissionCache[0], (CurrentMission{"Me", "User", "1"}));
}

TEST_F(DataCacheTest, SaveCurrentMissionReplacesWithANewTextOrWritesTheTableBack) {
    DataCache::GetCurrentMission();
    // A new text is stored exactly as given, including the fourth field "extra", but the table in
    // memory keeps three fields per entry.
    DataCache::SaveCurrentMission("Me-User-3,1000123-Lan-12-extra");
    EXPECT_EQ(Stored(DataCache::Current_mission_data_key), "Me-User-3,1000123-Lan-12-extra");
    ASSERT_EQ(profileState.tables.dataCurrentMissionCache.size(), 2u);
    EXPECT_EQ(profileState.tables.dataCurrentMissionCache[1], (CurrentMission{"1000123", "Lan", "12"}));

    profileState.tables.dataCurrentMissionCache[1].Name = "Hoa";
    // With an empty text the stored value is built from memory, so the new name appears and
    // "extra" is gone.
    DataCache::SaveCurrentMission("");
    EXPECT_EQ(Stored(DataCache::Current_mission_data_key), "Me-User-3,1000123-Hoa-12");
}

TEST_F(DataCacheTest, SaveCurrentMissionRefusesATextThatCouldNotBeReadBack) {
    DataCache::SaveCurrentMission("Me-User-3");
    // Each text breaks a different rule: too few fields, a mission that is not a number, and an
    // empty piece between two commas. A refusal must leave both the stored text and the table in
    // memory as they were.
    for (const std::string bad : {"Me-User", "Me-User-three", "Me-User-3,,x-y-4"}) {
        log_.Clear();
        DataCache::SaveCurrentMission(bad);
        EXPECT_TRUE(log_.Has(LogLevel::Error, {"Current_mission_data_key", "refused"})) << bad;
        EXPECT_EQ(Stored(DataCache::Current_mission_data_key), "Me-User-3") << bad;
        ASSERT_EQ(profileState.tables.dataCurrentMissionCache.size(), 1u) << bad;
        EXPECT_EQ(profileState.tables.dataCurrentMissionCache[0].Mission, "3") << bad;
    }
}

TEST_F(DataCacheTest, SetMeCurrentMissionOnlyMovesThePlayerForwardAndOpensTheMission) {
    struct Case {
        std::string stored;
        int mission;
        std::string expected;
        bool opens;
    };
    // The player's entry changes only if the mission is higher than the current one and no higher
    // than 100. It is found by content, not position, and the other entries and their order stay.
    // Going from 3 to 5 rewrites the entry and opens mission 5; 7 to 5, 5 to 5 and 100 to 101 do
    // nothing.
    const std::vector<Case> cases = {
        {"Me-User-7", 5, "Me-User-7", false},
        {"Me-User-5", 5, "Me-User-5", false},
        {"Me-User-3,77-Lan-2", 5, "Me-User-5,77-Lan-2", true},
        {"77-Lan-2,Me-User-4", 5, "77-Lan-2,Me-User-5", true},
        {"Me-User-99", 100, "Me-User-100", true},
        {"Me-User-100", 101, "Me-User-100", false},
    };
    for (const auto& c : cases) {
        // Drops the tables in memory, so a mission opened by one row is not still open in the
        // next.
        Restart();
        Preferences::SetString(DataCache::Current_mission_data_key, c.stored);
        DataCache::GetMissionDataCache();
        DataCache::GetCurrentMission();
        DataCache::SetMeCurrentMission(c.mission);
        EXPECT_EQ(Stored(DataCache::Current_mission_data_key), c.expected) << c.stored << " to " << c.mission;
        // Starts at 2 because mission 1 is open by default. Checking the rest shows that just the
        // target mission was opened.
        for (int mission = 2; mission <= DataCache::kMissionCount; ++mission) {
            EXPECT_EQ(MissionRecord(mission).Open, c.opens && mission == c.mission ? 1 : 0) << c.stored << ": " << mission;
        }
    }
}

TEST_F(DataCacheTest, SetMeCurrentMissionBeforeTheTableIsLoadedKeepsTheFriends) {
    Preferences::SetString(DataCache::Current_mission_data_key, "77-Lan-9,Me-User-2");
    // Neither table has been loaded here, so the call must load both: the current missions to keep
    // the entry for 77, and the missions to open number 3.
    DataCache::SetMeCurrentMission(3);
    EXPECT_EQ(Stored(DataCache::Current_mission_data_key), "77-Lan-9,Me-User-3");
    EXPECT_EQ(MissionRecord(3).Open, 1);
}

TEST_F(DataCacheTest, TheDefaultAchievementTableListsGroupsOneToTwentyTwo) {
    DataCache::GetAchievementCacheData();
    std::string expected;
    for (int n = 1; n <= 22; ++n) expected += std::to_string(n) + "-1-0-0,";
    // As with the missions, a written-out sample guards the loop that builds the expected text.
    // Groups begin at level 1, not 0.
    EXPECT_EQ(expected.substr(0, 16), "1-1-0-0,2-1-0-0,");
    EXPECT_EQ(Stored(DataCache::Achievement_data_key), expected);
    DataCache::SaveAchievementCache(false);
    EXPECT_EQ(Stored(DataCache::Achievement_data_key), expected);
}

TEST_F(DataCacheTest, AchievementChangesAddOrReplaceAndSurviveSaving) {
    DataCache::GetAchievementCacheData();
    DataCache::AddAchievementCache(5, 8, 0);
    // Adding sums both numbers: the value goes from 8 to 8 + 3 = 11 and the level from 1 to 2.
    DataCache::AddAchievementCache(5, 3, 1);
    // A level of -1 keeps the present level, so group 2 gets the value 30 and stays at level 1.
    DataCache::ReplaceAchievementCache(2, 30, -1);
    DataCache::ReplaceAchievementCache(19, 4000, 3);
    // Slot 18 is group 19. The flag is set directly to show that it is saved and loaded along with
    // the rest.
    profileState.tables.dataAchievementCache[18].Notify = 1;
    EXPECT_EQ(Group(5), (AchievementCache{5, 2, 11, 0}));
    EXPECT_EQ(Group(2), (AchievementCache{2, 1, 30, 0}));
    EXPECT_EQ(Group(19), (AchievementCache{19, 3, 4000, 1}));
    DataCache::SaveAchievementCache(true);
    const auto saved = profileState.tables.dataAchievementCache;
    Restart();
    DataCache::GetAchievementCacheData();
    EXPECT_EQ(profileState.tables.dataAchievementCache, saved);
}

TEST_F(DataCacheTest, AchievementCountersStopAtTheLargestValueInsteadOfWrapping) {
    DataCache::GetAchievementCacheData();
    // One below the largest int, so adding 5 would pass the limit by 4; the value must stop at the
    // limit.
    DataCache::ReplaceAchievementCache(11, std::numeric_limits<int>::max() - 1, -1);
    DataCache::AddAchievementCache(11, 5, 0);
    EXPECT_EQ(Group(11).Value, std::numeric_limits<int>::max());
}

TEST_F(DataCacheTest, AchievementGroupsOutsideTheTableAreRefused) {
    DataCache::GetAchievementCacheData();
    const auto before = profileState.tables.dataAchievementCache;
    // The numbers directly below and above the 22 groups. Both calls must refuse them, and the
    // comparison at the end shows that no neighbouring record was touched.
    for (const int group : {0, 23}) {
        DataCache::AddAchievementCache(group, 1, 0);
        DataCache::ReplaceAchievementCache(group, 1, 1);
        EXPECT_TRUE(log_.Has(LogLevel::Error, {"group " + std::to_string(group)})) << group;
    }
    EXPECT_EQ(profileState.tables.dataAchievementCache, before);
}

}  // namespace
