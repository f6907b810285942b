/*
 * Checks how the profile is loaded, defaulted, changed and written back, using a store in a
 * temporary folder and a fixed clock. Tests put values in Preferences, call VariableSystem::Start
 * and read profileState, or go the other way and look at the stored keys. Restart clears the
 * profile statics but keeps the store, so whatever survives it must have come from disk. The
 * tables run many cases through one store, so each round has to clear or overwrite what the
 * previous one left.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Application.hpp"
#include "profile/ProfileFixture.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::LogLevel;
using platform::Preferences;

namespace {

class VariableSystemTest : public testsupport::ProfileTest {};

TEST_F(VariableSystemTest, AFreshInstallStartsWithTheDefaultProfile) {
    VariableSystem::Start();
    // Start covers the player's values; these two calls come before the achievement and mission
    // tables are examined.
    DataCache::GetAchievementCacheData();
    DataCache::GetMissionDataCache();

    EXPECT_EQ(profileState.player.language, "English");
    EXPECT_EQ(profileState.player.heart, 5);
    EXPECT_EQ(profileState.player.diamond, 8);
    EXPECT_EQ(profileState.player.mission, 0);
    EXPECT_TRUE(profileState.player.guidedLevels.empty());
    EXPECT_TRUE(profileState.player.isNeedUpdateValueDiamond);
    // The id of a first start is the clock's whole seconds: 1766000000 here, which still fits in a
    // 32-bit int.
    EXPECT_EQ(profileState.player.user_id, static_cast<int>(kNow));
    for (int slot = 0; slot < DataCache::kMissionCount; ++slot) {
        // Slots count from 0 and mission numbers from 1, so slot 0 holds mission 1, the one
        // mission whose last field is 1, meaning open.
        EXPECT_EQ(profileState.tables.dataMissionCache[static_cast<size_t>(slot)], (MissionDataSave{slot + 1, 0, 0, slot == 0 ? 1 : 0}))
            << slot;
    }
    for (int slot = 0; slot < DataCache::kAchievementGroupCount; ++slot) {
        EXPECT_EQ(profileState.tables.dataAchievementCache[static_cast<size_t>(slot)], (AchievementCache{slot + 1, 1, 0, 0})) << slot;
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(VariableSystemTest, StartReadsTheStoredProfile) {
    Preferences::SetString("language", "Vietnamese");
    Preferences::SetInt("heart", 2);
    Preferences::SetInt("diamond", 30);
    Preferences::SetInt("user_id", 123456);
    Preferences::SetString("guidedLevels", "True;False;True;");
    // A leftover value in memory, not a stored one. Start has to put it back to 0 rather than let
    // it through.
    profileState.player.mission = 9;
    VariableSystem::Start();
    EXPECT_EQ(profileState.player.language, "Vietnamese");
    EXPECT_EQ(profileState.player.heart, 2);
    EXPECT_EQ(profileState.player.diamond, 30);
    EXPECT_EQ(profileState.player.mission, 0);
    EXPECT_EQ(profileState.player.user_id, 123456);
    EXPECT_EQ(profileState.player.guidedLevels, (std::vector<bool>{true, false, true}));
}

struct FirstStartCase {
    const char* name;
    std::vector<std::string> desktop;   // the desktop's languages, most wanted first
    std::optional<std::string> stored;  // the language the profile already holds
    const char* expected;
};

TEST_F(VariableSystemTest, TheFirstStartSpeaksTheDesktopsLanguageAndAStoredChoiceWins) {
    const FirstStartCase cases[] = {
        {"Vietnamese desktop", {"vi"}, std::nullopt, "Vietnamese"},
        {"English desktop", {"en"}, std::nullopt, "English"},
        {"no desktop language", {}, std::nullopt, "English"},
        {"the first language the game speaks decides", {"fr", "vi", "en"}, std::nullopt, "Vietnamese"},
        {"English before Vietnamese", {"en", "vi"}, std::nullopt, "English"},
        {"a language the game lacks", {"fr", "de"}, std::nullopt, "English"},
        {"the player chose English", {"vi"}, "English", "English"},
        {"the player chose Vietnamese", {"en"}, "Vietnamese", "Vietnamese"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one store without a restart, so the key is removed first; otherwise a
        // language left by an earlier round would count as the player's choice.
        Preferences::DeleteKey("language");
        if (c.stored) Preferences::SetString("language", *c.stored);
        platform::Application::SetSystemLanguages(c.desktop);
        VariableSystem::Start();
        EXPECT_EQ(profileState.player.language, c.expected);
    }
    // The language list lives in platform::Application, which the fixture's reset does not name,
    // so it is emptied here for the tests that follow.
    platform::Application::SetSystemLanguages({});
}

TEST_F(VariableSystemTest, TheFirstUserIdIsStoredAndKeptAcrossStarts) {
    VariableSystem::Start();
    EXPECT_EQ(Preferences::GetInt("user_id", 0), static_cast<int>(kNow));
    // One day later the clock gives 1766086400. An id drawn again would show that number instead
    // of 1766000000.
    platform::WallClock::Advance(86'400.0);
    Restart();
    VariableSystem::Start();
    EXPECT_EQ(profileState.player.user_id, static_cast<int>(kNow));
}

TEST_F(VariableSystemTest, ANewProfileDrawsItsOwnPayCenterIdAndKeepsItAcrossStarts) {
    VariableSystem::Start();
    const std::string first = profileState.player.app_user_id;
    EXPECT_EQ(first.size(), 32u);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) << first;
    Restart();
    VariableSystem::Start();
    EXPECT_EQ(profileState.player.app_user_id, first) << "the id is drawn once";
    // Another new profile, made in the same second, is still told apart.
    Preferences::Close();
    // The store is closed before its file is removed, and Restart then opens an empty one. The
    // clock has not moved, so user_id comes out the same and only app_user_id can tell the two
    // profiles apart.
    std::filesystem::remove(StoreFile());
    Restart();
    VariableSystem::Start();
    EXPECT_EQ(profileState.player.user_id, static_cast<int>(kNow));
    EXPECT_NE(profileState.player.app_user_id, first);
}

TEST_F(VariableSystemTest, AProfileFromBeforeKeepsTheIdThePayCenterKnew) {
    // Only user_id is stored, as in a profile that has no app_user_id yet. Start then uses the old
    // number as text instead of drawing 32 characters.
    Preferences::SetInt("user_id", 123456);
    VariableSystem::Start();
    EXPECT_EQ(profileState.player.app_user_id, "123456");
}

TEST_F(VariableSystemTest, AddDiamondChangesTheBalanceStoresItAndCountsSpending) {
    struct Case {
        int start;
        int add;
        int expected;
        std::optional<int> stored;  // nullopt: nothing may be written
        int purchases;              // achievement group 4
        int spent;                  // achievement group 5
        bool refused;
    };
    // From 8, adding -9 would give -1 and is refused, while -8 may go down to exactly 0. Spending
    // 3 counts one purchase and 3 diamonds; gains count as neither. Adding 0 is accepted and still
    // writes the balance. The last row would pass the largest int, so it is refused with the
    // balance unchanged.
    const std::vector<Case> cases = {
        {8, -9, 8, std::nullopt, 0, 0, true},
        {8, -8, 0, 0, 1, 8, false},
        {8, -3, 5, 5, 1, 3, false},
        {8, 5, 13, 13, 0, 0, false},
        {0, 0, 0, 0, 0, 0, false},
        {std::numeric_limits<int>::max() - 1, 5, std::numeric_limits<int>::max() - 1, std::nullopt, 0, 0, true},
    };
    for (const auto& c : cases) {
        // Gives each row fresh statics. Start is not called, because it sets
        // isNeedUpdateValueDiamond and would hide whether AddDiamond did.
        Restart();
        log_.Clear();
        // The achievement tables are loaded before spending so that the counters read below start
        // from 0. Group 4 sits at index 3 and group 5 at index 4.
        DataCache::GetAchievementCacheData();
        profileState.player.diamond = c.start;
        VariableSystem::AddDiamond(c.add);
        const std::string label = std::to_string(c.start) + " + " + std::to_string(c.add);
        EXPECT_EQ(profileState.player.diamond, c.expected) << label;
        EXPECT_EQ(profileState.player.isNeedUpdateValueDiamond, !c.refused) << label;
        EXPECT_EQ(Preferences::HasKey("diamond"), c.stored.has_value()) << label;
        if (c.stored) {
            EXPECT_EQ(Preferences::GetInt("diamond", -1), *c.stored) << label;
        }
        EXPECT_EQ(profileState.tables.dataAchievementCache[3].Value, c.purchases) << label;
        EXPECT_EQ(profileState.tables.dataAchievementCache[4].Value, c.spent) << label;
        EXPECT_EQ(log_.Count(LogLevel::Error), c.refused ? 1u : 0u) << label;
        // Restart keeps the store, so the written balance is deleted here. Otherwise HasKey would
        // find it in a later row that must write nothing.
        Preferences::DeleteAll();
    }
}

TEST_F(VariableSystemTest, RefusedSpendingLogsTheGuardMessage) {
    VariableSystem::AddDiamond(-9);
    EXPECT_TRUE(log_.Has(LogLevel::Error, {"would leave less than none; refused"}));
}

TEST_F(VariableSystemTest, GuidedLevelsReadsEveryNonEmptyPieceAsABoolean) {
    struct Case {
        std::string text;
        std::vector<bool> expected;
        bool error;
    };
    // Empty pieces are skipped, so "True;;False;" gives two entries, not three. Case and
    // surrounding spaces do not matter. An unreadable piece becomes false and logs an error but
    // keeps its place, so the entries after it do not shift to another level.
    const std::vector<Case> cases = {
        {"True;;False;", {true, false}, false},
        {"True;True;False;", {true, true, false}, false},
        {"true;FALSE;tRuE", {true, false, true}, false},
        {" True ;False;", {true, false}, false},
        {"", {}, false},
        {";;;", {}, false},
        {"True;maybe;True;", {true, false, true}, true},
    };
    for (const auto& c : cases) {
        Restart();
        log_.Clear();
        Preferences::SetString("guidedLevels", c.text);
        VariableSystem::Start();
        EXPECT_EQ(profileState.player.guidedLevels, c.expected) << c.text;
        EXPECT_EQ(log_.Has(LogLevel::Error, {"guidedLevels", "maybe"}), c.error) << c.text;
    }
}

TEST_F(VariableSystemTest, SaveGuideWritesEachEntryFollowedBySemicolonAndReadsBack) {
    profileState.player.guidedLevels = {true, true, false};
    VariableSystem::SaveGuide();
    EXPECT_EQ(Preferences::GetString("guidedLevels"), "True;True;False;");
    Restart();
    VariableSystem::Start();
    EXPECT_EQ(profileState.player.guidedLevels, (std::vector<bool>{true, true, false}));
    profileState.player.guidedLevels.clear();
    VariableSystem::SaveGuide();
    // The fallback "absent" would come back if the key were missing, so this shows that clearing
    // the list is itself written.
    EXPECT_EQ(Preferences::GetString("guidedLevels", "absent"), "");
}

TEST_F(VariableSystemTest, SaveDataStoresLanguageHeartsAndDiamonds) {
    VariableSystem::Start();
    profileState.player.language = "Vietnamese";
    profileState.player.heart = 3;
    profileState.player.diamond = 21;
    VariableSystem::SaveData();
    // Clears the values from memory, so the ones checked below can only come from what SaveData
    // wrote.
    Restart();
    VariableSystem::Start();
    EXPECT_EQ(profileState.player.language, "Vietnamese");
    EXPECT_EQ(profileState.player.heart, 3);
    EXPECT_EQ(profileState.player.diamond, 21);
}

}  // namespace
