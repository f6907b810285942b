/*
 * Moves achievement counters the way play does and checks the stored record of a group together
 * with the overall count of announced levels. A test usually gives a group its levels, moves the
 * counter, and reads the record back. Groups are numbered from 1 in calls and records but from 0
 * in the tables. The level in a record picks the target that counts next, and only collecting a
 * reward raises it.
 */
#include <gtest/gtest.h>

#include "profile/DialogAchievement.hpp"
#include "profile/ProfileFixture.hpp"
#include "profile/ProfileState.hpp"

using platform::LogLevel;

namespace {

class AchievementCounterTest : public testsupport::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Fills the table that Record indexes, so it has to run before a test body touches a
        // record.
        DataCache::GetAchievementCacheData();
    }
    // Gives group `group` one level per target, as the achievement table would.
    static void GiveLevels(int group, const std::vector<int>& targets) {
        auto& groups = profileState.achievements.arrGroupAchievement;
        // Only ever grows the table. Groups in between get an empty list: asking for group 11
        // first leaves 1 to 10 without levels.
        if (groups.size() < static_cast<std::size_t>(group)) groups.resize(static_cast<std::size_t>(group));
        auto& levels = groups[static_cast<std::size_t>(group - 1)];
        levels.clear();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // Group and level are stored counting from 0 while the titles count from 1, so the
            // first target of group 2 is stored as group 1, level 0, "Title 1".
            levels.push_back({group - 1, static_cast<int>(i), "Title " + std::to_string(i + 1), "detail", "chi tiết", 5, targets[i],
                              "Danh hiệu " + std::to_string(i + 1)});
        }
    }
    // The index is not checked, so group must be at least 1 and within the loaded table.
    static AchievementCache& Record(int group) { return profileState.tables.dataAchievementCache[static_cast<size_t>(group - 1)]; }
    // What collecting a reward does to the store entry.
    static void Collect(int group) {
        // Value and the overall count stay as they are, which is why the count does not drop once
        // a reward is taken.
        Record(group).Level += 1;
        Record(group).Notify = 0;
    }
};

TEST_F(AchievementCounterTest, AReachedTargetIsMarkedOnceAndTheNextLevelCountsAfterCollecting) {
    GiveLevels(2, {10, 30, 60});
    struct Step {
        int value;
        bool collectBefore;
        int notify;
        int count;
    };
    const std::vector<Step> steps = {
        {9, false, 0, 0},  {10, false, 1, 1}, {10, false, 1, 1},  // entering the map again announces nothing
        {35, true, 1, 2},                                         // collected level 1; 35 stars meet level 2
        {35, false, 1, 2}, {40, true, 0, 2},                      // level 3 needs 60
    };
    // The count goes up when Notify changes from 0 to 1, not on each call: the second 10 leaves it
    // at 1. After the second collecting, 40 is short of 60, so Notify stays 0 and the count stays
    // 2.
    for (const auto& step : steps) {
        if (step.collectBefore) Collect(2);
        DialogAchievement::ReplaceDataAchievement(2, step.value);
        EXPECT_EQ(Record(2).Value, step.value);
        EXPECT_EQ(Record(2).Notify, step.notify) << step.value;
        EXPECT_EQ(profileState.achievements.countachievement, step.count) << step.value;
    }
}

TEST_F(AchievementCounterTest, AddingCountsUpAndLeavesTheLevelAlone) {
    GiveLevels(11, {3});
    DialogAchievement::AddDataAchievement(11, 1);
    DialogAchievement::AddDataAchievement(11, 1);
    EXPECT_EQ(Record(11), (AchievementCache{11, 1, 2, 0}));
    DialogAchievement::AddDataAchievement(11, 1);
    // Reaching the target of 3 sets Notify but leaves the level at 1.
    EXPECT_EQ(Record(11), (AchievementCache{11, 1, 3, 1}));
    EXPECT_EQ(profileState.achievements.countachievement, 1);
}

TEST_F(AchievementCounterTest, ACompleteGroupOnlyCounts) {
    GiveLevels(6, {1, 2});
    // Level 3 is past the two levels of the group, so no target is left to compare with; the value
    // still grows.
    Record(6).Level = 3;
    DialogAchievement::AddDataAchievement(6, 50);
    EXPECT_EQ(Record(6), (AchievementCache{6, 3, 50, 0}));
    EXPECT_EQ(profileState.achievements.countachievement, 0);
}

TEST_F(AchievementCounterTest, WithoutLoadedLevelsOnlyTheCounterMoves) {
    DialogAchievement::AddDataAchievement(12, 4);
    EXPECT_EQ(Record(12), (AchievementCache{12, 1, 4, 0}));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, {"group 12", "not loaded"}));
    // The 4 counted before the levels arrived are kept, so one more reaches the target of 5.
    GiveLevels(12, {5});
    DialogAchievement::AddDataAchievement(12, 1);
    EXPECT_EQ(Record(12).Notify, 1);
}

TEST_F(AchievementCounterTest, UnknownGroupsChangeNothing) {
    GiveLevels(22, {1});
    // A full copy of the table, so a write to any group's record would be noticed.
    const auto before = profileState.tables.dataAchievementCache;
    // 0 is below the first group and 23 just above the last one; each must be refused before it
    // becomes an index.
    for (const int group : {0, 23, -4}) {
        DialogAchievement::AddDataAchievement(group, 1);
        DialogAchievement::ReplaceDataAchievement(group, 100);
        EXPECT_TRUE(log_.Has(LogLevel::Error, {"group " + std::to_string(group)})) << group;
    }
    EXPECT_EQ(profileState.tables.dataAchievementCache, before);
    EXPECT_EQ(profileState.achievements.countachievement, 0);
}

TEST_F(AchievementCounterTest, SpendingDiamondsCountsAPurchaseAndTheAmount) {
    GiveLevels(5, {3});
    profileState.player.diamond = 8;
    // One spending moves two counters: group 4 by one for the purchase, group 5 by the 3 diamonds.
    // Only group 5 has a level to reach, so the count is 1.
    VariableSystem::AddDiamond(-3);
    EXPECT_EQ(Record(4).Value, 1);
    EXPECT_EQ(Record(5).Value, 3);
    EXPECT_EQ(Record(5).Notify, 1);
    EXPECT_EQ(profileState.achievements.countachievement, 1);
}

}  // namespace

namespace {

// A counter moved by anything the player does is in the store at once: a game killed on the next
// screen (the result of a win, say) still counts it after a restart.
TEST_F(AchievementCounterTest, EveryMovedCounterIsStoredAtOnce) {
    GiveLevels(1, {1, 5});
    DialogAchievement::AddDataAchievement(1, 1);
    DialogAchievement::ReplaceDataAchievement(2, 7);
    // Clears the state in memory without any save beforehand; the values read afterwards can only
    // come from the store. Group 2 was given no levels, and its counter must survive as well.
    ResetAll();
    DataCache::GetAchievementCacheData();
    EXPECT_EQ(Record(1).Value, 1);
    EXPECT_EQ(Record(1).Notify, 1) << "the reached level is stored as announced";
    EXPECT_EQ(Record(2).Value, 7);
}

}  // namespace
