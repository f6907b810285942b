/*
 * Runs one set of recovery tests over the three stored tables: missions, achievements and current
 * missions. A Table bundles the calls that load, save, change and recognise one of them, and a
 * Damage pairs such a table with a broken text and the reason expected in the log. Each test
 * writes the broken text straight into Preferences, loads, and checks which source won: the last
 * good copy if it can be read, otherwise the default. Loading must leave the stored texts as they
 * are; only a later save replaces them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "profile/DataCache.hpp"
#include "profile/ProfileFixture.hpp"
#include "profile/ProfileState.hpp"

using platform::LogLevel;
using platform::Preferences;

namespace {

// One stored table as the tests below see it: how to load and save it, a change that marks a
// table as the player's own, and how to tell that change (or the fresh default) apart.
struct Table {
    // The preference key of the table; its last good copy is stored under a second key derived
    // from it.
    std::string key;
    std::function<void()> load;
    std::function<void()> save;
    // Leaves a change that isPlayersOwn recognises and isDefault rejects, so the two sources
    // cannot be confused.
    std::function<void()> makePlayersOwn;
    std::function<bool()> isPlayersOwn;
    std::function<bool()> isDefault;
};

// UpdateMissionScore takes score, star, mission and open, whereas a record holds mission, score,
// star and open. The call with 777, 2, 3, 1 therefore ends up as {3, 777, 2, 1} in slot 2, because
// slots count from 0.
Table MissionTable() {
    return {DataCache::Mission_data_key,
            DataCache::GetMissionDataCache,
            [] { DataCache::SaveMissionDataCache(false); },
            [] { DataCache::UpdateMissionScore(777, 2, 3, 1); },
            [] {
                return profileState.tables.dataMissionCache[2] == MissionDataSave{3, 777, 2, 1};
            },
            [] {
                // Mission 1 is open in a default table, which an all-zero table would fail;
                // mission 3 shows that the player's mark is absent.
                return profileState.tables.dataMissionCache[0] == MissionDataSave{1, 0, 0, 1} &&
                       profileState.tables.dataMissionCache[2] == MissionDataSave{3, 0, 0, 0};
            }};
}

// The arguments of ReplaceAchievementCache are group, value and level, but a record holds group,
// level, value and notify, so 3, 42, 2 becomes {3, 2, 42, 0}.
Table AchievementTable() {
    return {DataCache::Achievement_data_key,
            DataCache::GetAchievementCacheData,
            [] { DataCache::SaveAchievementCache(false); },
            [] { DataCache::ReplaceAchievementCache(3, 42, 2); },
            [] {
                return profileState.tables.dataAchievementCache[2] == AchievementCache{3, 2, 42, 0};
            },
            [] {
                return profileState.tables.dataAchievementCache[2] == AchievementCache{3, 1, 0, 0};
            }};
}

// SaveCurrentMission has two uses here: an empty text writes the table in memory back, while any
// readable text replaces the table and is stored at once.
Table CurrentMissionTable() {
    return {DataCache::Current_mission_data_key,
            DataCache::GetCurrentMission,
            [] { DataCache::SaveCurrentMission(""); },
            [] { DataCache::SaveCurrentMission("Me-User-4,88-Lan-6"); },
            [] {
                return profileState.tables.dataCurrentMissionCache == std::vector<CurrentMission>{{"Me", "User", "4"}, {"88", "Lan", "6"}};
            },
            [] {
                return profileState.tables.dataCurrentMissionCache == std::vector<CurrentMission>{{"Me", "User", "1"}};
            }};
}

// Numbers the pieces from 1 and ends each with a comma: a count of 2 with "-1-0-0" gives
// "1-1-0-0,2-1-0-0,".
std::string DefaultText(int count, const std::string& rest) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += std::to_string(n) + rest + ",";
    return text;
}

// A default table text with piece number `piece` (from 1) replaced, its "," included.
std::string WithPiece(std::string text, int piece, const std::string& replacement) {
    // Skips piece - 1 commas to find the start, so the text must hold at least that many; with one
    // missing, npos + 1 wraps to 0 and the search begins again at the front. The replacement has
    // to bring its own comma, or the piece merges with the next.
    std::size_t start = 0;
    for (int n = 1; n < piece; ++n) start = text.find(',', start) + 1;
    return text.replace(start, text.find(',', start) + 1 - start, replacement);
}
// Piece 1 is first set to the open mission of a real default table, then the damage is applied. In
// this order, damage to piece 1 itself is not overwritten.
std::string MissionsWith(int piece, const std::string& replacement) {
    return WithPiece(WithPiece(DefaultText(100, "-0-0-0"), 1, "1-0-0-1,"), piece, replacement);
}
std::string AchievementsWith(int piece, const std::string& replacement) { return WithPiece(DefaultText(22, "-1-0-0"), piece, replacement); }

// table is a function, called in SetUp, so each test builds its own set of hooks.
struct Damage {
    const char* name;
    std::function<Table()> table;
    std::string text;
    const char* fault;  // a part of the logged reason
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter;
// otherwise it would dump the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DataCacheDamagedStore : public testsupport::ProfileTest, public ::testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        table_ = GetParam().table();
    }
    // Goes past the DataCache saves, which would write a well-formed text.
    void StoreDamaged() { Preferences::SetString(table_.key, GetParam().text); }
    std::string LastGoodKey() const { return DataCache::LastGoodKey(table_.key); }
    bool LoggedTheFault() const { return log_.Has(LogLevel::Error, {table_.key, "cannot be read", GetParam().fault}); }

    Table table_;
};

TEST_P(DataCacheDamagedStore, LoadsTheLastGoodCopyAndKeepsTheDamagedTextUntilTheNextSave) {
    table_.load();
    table_.makePlayersOwn();
    // Saving also stores the last good copy. StoreDamaged then overwrites just the main key, and
    // the restart makes the next load read from the store instead of memory.
    table_.save();
    StoreDamaged();
    Restart();

    table_.load();
    EXPECT_TRUE(table_.isPlayersOwn());
    EXPECT_TRUE(LoggedTheFault());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, {table_.key, "last good copy"}));
    EXPECT_EQ(Preferences::GetString(table_.key), GetParam().text) << "reading must not destroy anything";

    // Saving the recovered table replaces the damaged text, so the load after the next restart
    // must log no error.
    table_.save();
    Restart();
    log_.Clear();
    table_.load();
    EXPECT_TRUE(table_.isPlayersOwn());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_P(DataCacheDamagedStore, LoadsTheDefaultWhenThereIsNoLastGoodCopy) {
    StoreDamaged();
    table_.load();
    EXPECT_TRUE(table_.isDefault());
    EXPECT_TRUE(LoggedTheFault());
    EXPECT_TRUE(log_.Has(LogLevel::Error, {table_.key, "no last good copy"}));
    EXPECT_TRUE(log_.Has(LogLevel::Error, {table_.key, "default table"}));
    EXPECT_EQ(Preferences::GetString(table_.key), GetParam().text);
    // Falling back to the default must not create a last good copy, as nothing readable was ever
    // stored.
    EXPECT_FALSE(Preferences::HasKey(LastGoodKey()));
}

TEST_P(DataCacheDamagedStore, LoadsTheDefaultWhenTheLastGoodCopyIsDamagedToo) {
    StoreDamaged();
    // Both keys now hold the same broken text, and both must still hold it after the load.
    Preferences::SetString(LastGoodKey(), GetParam().text);
    table_.load();
    EXPECT_TRUE(table_.isDefault());
    EXPECT_TRUE(log_.Has(LogLevel::Error, {table_.key, "last good copy", "cannot be read either", GetParam().fault}));
    EXPECT_EQ(Preferences::GetString(table_.key), GetParam().text);
    EXPECT_EQ(Preferences::GetString(LastGoodKey()), GetParam().text);
}

// Splitting explains the expected messages. Two pieces with a trailing comma count as 3, since an
// empty piece follows the last comma, and an empty text counts as 1. A minus sign is also the
// field separator, so "2-0--1-1" has an empty third field and the log names Star "" instead of -1.
// The upper limits differ by field: 65535 for a mission number, 32767 for an achievement level,
// 4294967295 for a score.
INSTANTIATE_TEST_SUITE_P(
    DataCacheDamagedTexts, DataCacheDamagedStore,
    ::testing::Values(
        Damage{"MissionsTooFewPieces", MissionTable, "1-0-0-1,2-0-0-0,", "3 pieces, 100 needed"},
        Damage{"MissionsEmpty", MissionTable, "", "1 pieces, 100 needed"},
        Damage{"MissionPieceWithThreeFields", MissionTable, MissionsWith(5, "5-0-0,"), "piece 5 (\"5-0-0\") has 3 fields"},
        Damage{"MissionEmptyPiece", MissionTable, MissionsWith(7, ","), "piece 7 (\"\") has 1 fields"},
        Damage{"MissionScoreNotANumber", MissionTable, MissionsWith(1, "1-abc-0-1,"), "Score \"abc\""},
        Damage{"MissionNegativeStar", MissionTable, MissionsWith(2, "2-0--1-1,"), "Star \"\""},
        Damage{"MissionNumberOver16Bits", MissionTable, MissionsWith(3, "70000-0-0-0,"), "Mission \"70000\", not a number from 0 to 65535"},
        Damage{"MissionStarOver16Bits", MissionTable, MissionsWith(3, "3-0-70000-0,"), "Star \"70000\""},
        Damage{"MissionScoreOver32Bits", MissionTable, MissionsWith(4, "4-4294967296-0-0,"), "Score \"4294967296\""},
        Damage{"MissionOpenWithSign", MissionTable, MissionsWith(4, "4-0-0-+1,"), "Open \"+1\""},
        Damage{"AchievementsTooFewPieces", AchievementTable, DefaultText(20, "-1-0-0"), "21 pieces, 22 needed"},
        Damage{"AchievementPieceWithThreeFields", AchievementTable, AchievementsWith(9, "9-1-0,"), "piece 9 (\"9-1-0\") has 3 fields"},
        Damage{"AchievementValueNotANumber", AchievementTable, AchievementsWith(1, "1-1-abc-0,"), "Value \"abc\""},
        Damage{"AchievementNegativeValue", AchievementTable, AchievementsWith(6, "6-1--5-0,"), "Value \"\""},
        Damage{"AchievementLevelOver16Bits", AchievementTable, AchievementsWith(2, "2-70000-0-0,"),
               "Level \"70000\", not a number from 0 to 32767"},
        Damage{"CurrentMissionsEmpty", CurrentMissionTable, "", "piece 1 (\"\") has 1 fields, 3 needed"},
        Damage{"CurrentMissionWithTwoFields", CurrentMissionTable, "Me-User", "has 2 fields, 3 needed"},
        Damage{"CurrentMissionNotANumber", CurrentMissionTable, "Me-User-abc", "Mission \"abc\""},
        Damage{"CurrentMissionsEmptyPiece", CurrentMissionTable, "Me-User-3,,88-Lan-6", "piece 2 (\"\")"}),
    [](const ::testing::TestParamInfo<Damage>& instance) { return std::string(instance.param.name); });

}  // namespace
