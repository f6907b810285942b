#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "platform/Input.hpp"
#include "platform/Preferences.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "profile/ProfileStore.hpp"
#include "profile/VariableSystem.hpp"
#include "support/GameFixture.hpp"

using platform::Preferences;

namespace {

class ProfileLifecycle : public testsupport::GameFixture {
protected:
    ProfileLifecycle() { NewPlayer(); }  // about what a new player's profile holds
    std::map<std::string, std::string> Stored() { return testsupport::StoredProfile(ProfileDir() / "profile.db"); }

    // A player well into the game: another language, diamonds bought and spent, hearts used,
    // achievements counted, sound off.
    static void StoreAPlayedProfile() {
        Preferences::SetString("language", "Vietnamese");
        Preferences::SetInt("diamond", 50);
        Preferences::SetInt("heart", 2);
        Preferences::SetString("time_add_heart", "1800000300");
        Preferences::SetInt("sound_enable", 0);
        Preferences::SetString("guidedLevels", "True;True;");
        std::string achievements;
        for (int group = 1; group <= DataCache::kAchievementGroupCount; ++group) {
            achievements += std::to_string(group) + "-2-" + std::to_string(group * 10) + "-0,";
        }
        Preferences::SetString(DataCache::Achievement_data_key, achievements);
    }
};

TEST_F(ProfileLifecycle, AQuitBeforeTheProfileLoadedLeavesTheStoredProfileAsItWas) {
    Stop();
    Preferences::Open(ProfileDir() / "profile.db");
    StoreAPlayedProfile();
    Preferences::Close();
    const auto before = Stored();
    // The first frame builds the start-up scene with its sound player; the profile loads on the
    // next one. Quitting in between (or a start-up that fails there) has loaded nothing.
    Boot();
    ASSERT_NE(AudioControl::Instance(), nullptr);
    ASSERT_FALSE(VariableSystem::IsLoaded());
    Stop();
    EXPECT_EQ(Stored(), before) << "defaults that were never loaded replaced the player's profile";
    EXPECT_EQ(before.at("diamond"), "int:50");
}

TEST_F(ProfileLifecycle, AProfileThatCannotBeReadStillReachesTheTitleAndOverwritesNothing) {
    ExpectError("the store is not open");
    Stop();
    Preferences::Open(ProfileDir() / "profile.db");
    StoreAPlayedProfile();
    Preferences::Close();
    const auto before = Stored();
    Boot();
    Preferences::Close();  // every read of the start-up loader fails from here on
    Step(1);
    EXPECT_FALSE(VariableSystem::IsLoaded());
    Preferences::Open(ProfileDir() / "profile.db");
    EXPECT_TRUE(WaitForScene("Menu")) << "the player is left on the splash";
    Stop();
    EXPECT_EQ(Stored(), before);
}

TEST_F(ProfileLifecycle, KeyXThenOkAndARestartLeaveExactlyANewPlayersProfile) {
    // What a new player's first run to the title leaves behind.
    GoToMenu();
    Stop();
    const auto newPlayer = Stored();

    RestartWith(StoreAPlayedProfile);
    GoToMenu();
    ASSERT_EQ(profileState.player.language, "Vietnamese");
    platform::Input::KeyDown("x");
    Step(2);
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(0.5f);  // the dialog answers once it has closed
    ASSERT_TRUE(WaitForScene("Menu"));
    EXPECT_EQ(profileState.player.language, "English") << "the title opens again as a new player's";
    EXPECT_EQ(Label("UI Root/Menu/Title/Label"), (*LanguageTables::state.generalEN)["TOUCH_START"]);
    Restart();
    GoToMenu();
    Stop();
    auto afterReset = Stored();
    // A new profile draws its own pay-center id: the played profile's is not handed on.
    ASSERT_TRUE(afterReset.count("app_user_id") && newPlayer.count("app_user_id"));
    EXPECT_NE(afterReset.at("app_user_id"), newPlayer.at("app_user_id"));
    afterReset.erase("app_user_id");
    auto expected = newPlayer;
    expected.erase("app_user_id");
    EXPECT_EQ(afterReset, expected);
}

}  // namespace
