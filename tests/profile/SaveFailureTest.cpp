/*
 * Plays the real game while the preference store refuses writes, and checks that play goes on,
 * that one notice tells the player, and that the stored profile stays as it was. Each test
 * switches the simulated failure on only after its preparation is written. The captured log
 * supplies the number of notices, while the toast label shows what the player reads.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/MissionControl.hpp"
#include "level/PanelFixture.hpp"
#include "platform/Preferences.hpp"
#include "profile/ProfileFixture.hpp"
#include "profile/ProfileState.hpp"
#include "profile/ProfileStore.hpp"
#include "profile/SaveFailureNotice.hpp"

using platform::LogLevel;
using platform::Preferences;

namespace {

// A store that refuses every change, as a full disk or a locked profile does.
class SaveFailure : public testsupport::PanelFixture {
protected:
    void TearDown() override {
        // The failure switch belongs to Preferences, not to the fixture, so it is turned off
        // before the base class tears down and before another test writes.
        Preferences::SimulateWriteFailure(false);
        PanelFixture::TearDown();
    }
    int Notices(const std::string& text) {
        int count = 0;
        // The line must equal the whole notice text. The comparison adds 1 for a match and 0
        // otherwise.
        for (const auto& [level, line] : log_.Lines()) count += level == LogLevel::Info && line == "notice: " + text;
        return count;
    }
    testsupport::LogCapture log_;
};

TEST_F(SaveFailure, LeavingAMissionWhenTheSaveFailsStillGoesBackToTheMap) {
    StartPlaying(1);
    Tap("CommonObject/Btn_Pause");
    StepSeconds(0.5f);
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    StepSeconds(1);
    ASSERT_TRUE(Exists("CommonObject/PanelComfirmExit"));
    ASSERT_EQ(TimeScale(), 0);
    Preferences::SimulateWriteFailure(true);
    Tap("CommonObject/PanelComfirmExit/Main/Ok");
    EXPECT_EQ(TimeScale(), 1) << "the game is left frozen";
    ASSERT_TRUE(WaitForScene("Mission")) << "the way out did not open";
    CloseGifts();  // the first map visit of a run opens the gift calendar
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    const std::string notice = (*LanguageTables::state.generalEN)["Save_failed"];
    EXPECT_EQ(Label("AudioControl/Toast/Label"), notice);
    EXPECT_EQ(Notices(notice), 1);
    // Later failures are not told again, and the map goes on answering.
    Tap("UI Root/Mission/Button/Home");
    EXPECT_TRUE(WaitForScene("Menu"));
    EXPECT_EQ(Notices(notice), 1);
}

TEST_F(SaveFailure, ANewProfileOnAFullDiskPlaysOnWithMissionOneOpenAndTellsThePlayerInTheirLanguage) {
    for (const std::string language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        Stop();
        std::filesystem::remove_all(ProfileDir() / "profile.db");
        Preferences::Open(ProfileDir() / "profile.db");
        if (language == "Vietnamese") Preferences::SetString("language", language);
        Preferences::Close();
        const auto before = testsupport::StoredProfile(ProfileDir() / "profile.db");
        // Drops the first round's lines, so the second language must produce a notice of its own
        // to reach a count of 1.
        log_.Clear();
        Preferences::SimulateWriteFailure(true);
        Boot();
        GoToMap();
        const auto& table = language == "Vietnamese" ? *LanguageTables::state.generalVI : *LanguageTables::state.generalEN;
        EXPECT_EQ(Label("AudioControl/Toast/Label"), table["Save_failed"]);
        EXPECT_EQ(Notices(table["Save_failed"]), 1);
        EXPECT_TRUE(SaveFailureNotice::Told());
        EXPECT_EQ(profileState.tables.dataMissionCache[0].Open, 1) << "mission 1 is locked";
        EXPECT_EQ(profileState.player.diamond, 8);
        // Stopping while writes still fail puts the saves made on quitting under the same refusal;
        // only then is the file compared.
        Stop();
        Preferences::SimulateWriteFailure(false);
        EXPECT_EQ(testsupport::StoredProfile(ProfileDir() / "profile.db"), before);
    }
}

}  // namespace
