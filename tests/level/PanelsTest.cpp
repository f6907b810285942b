/*
 * Plays through the pause panel, the exit question and the money exchange in a running level, by
 * taps, keys, window closing and direct calls. Two things are watched throughout: the time scale,
 * which is 0 while a panel holds the game, and isViewPoppup, which says that something is open.
 * Panels change state in two steps, some of it at the tap and the rest when the animation ends, so
 * the tests look both before and after stepping. The profile, mission and level states are globals
 * shared with the game code, which is why tests set them directly and read them back.
 */
#include <set>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/MissionControl.hpp"
#include "level/LevelState.hpp"
#include "level/PanelChangeDolarController.hpp"
#include "level/PanelConfirmExitController.hpp"
#include "level/PanelFixture.hpp"
#include "level/PanelPauseController.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Application.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"

namespace {

using platform::Node;
using testsupport::PanelFixture;

// Also the limit for how far the day clock may move while the pause panel opens, so a longer
// animation would need both uses looked at.
constexpr float kAnimation = 0.5f;   // longer than any opening or closing of these panels
constexpr float kTwoAnimations = 1;  // one panel closing, then another opening

// The pause panel and the exit question, in a level of mission 1.
class PausePanel : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        StartPlaying(1);
    }
    // The assertion leaves only this helper when it fails; the calling test goes on to its next
    // line.
    void OpenPause() {
        Tap("CommonObject/Btn_Pause");
        StepSeconds(kAnimation);
        ASSERT_TRUE(Exists("CommonObject/PanelPause"));
    }
    // Works on a closed panel too: tests read IDButtonInPause after Exists has turned false, so
    // closing hides the panel and its controller stays reachable.
    PanelPauseController& Pause() { return *Frame("PanelPause")->GetComponent<PanelPauseController>(); }
    std::string Picture(const std::string& path) { return Frame(path)->GetComponent<platform::Sprite>()->Image(); }
    size_t Clicks() { return Audio().TimesPlayed("click_1"); }
};

// Until the opening animation ends the game still runs, with time scale 1 and no popup flag. Only
// then does the panel stop time, which the day clock confirms by not moving over two seconds.
TEST_F(PausePanel, OpeningStopsTheGameAtTheEndOfItsAnimation) {
    Tap("CommonObject/Btn_Pause");
    EXPECT_TRUE(Exists("CommonObject/PanelPause"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    StepSeconds(kAnimation);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    EXPECT_EQ(Label("CommonObject/PanelPause/Main/PanelLeft/Mission"), "MISSION 1");
    EXPECT_EQ(Label("CommonObject/PanelPause/Main/Title/Label"), "PAUSED");
    std::string tip = Picture("PanelPause/Main/PanelLeft/Future");
    EXPECT_TRUE(tip == "Level/pause_tip_1" || tip == "Level/pause_tip_2") << tip;
    float clock = Level().countTimeOneDay;
    StepSeconds(2);
    EXPECT_EQ(Level().countTimeOneDay, clock);
}

// Opens the panel up to twelve times and stops as soon as both pictures have been seen. If the two
// were equally likely at each opening, twelve equal picks would come up once in 2048 runs.
TEST_F(PausePanel, BothTipPicturesTurnUp) {
    std::set<std::string> seen;
    for (int i = 0; i < 12 && seen.size() < 2; ++i) {
        OpenPause();
        seen.insert(Picture("PanelPause/Main/PanelLeft/Future"));
        // The panel has to be closed again, or the next OpenPause would find no pause button to
        // tap in a running game.
        Tap("CommonObject/PanelPause/Main/PanelRight/Play");
        StepSeconds(kAnimation);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Level/pause_tip_1", "Level/pause_tip_2"}));
}

// Time runs again from the moment of the tap, while the panel is still closing, but the popup flag
// falls only at the end. The back key must leave the same button id as Play, since that id decides
// what follows the closing.
TEST_F(PausePanel, PlayAndTheBackKeyCloseItAndTheGameRunsAgain) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "play button");
        OpenPause();
        if (backKey)
            Back();
        else
            Tap("CommonObject/PanelPause/Main/PanelRight/Play");
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_EQ(Pause().IDButtonInPause, PanelPauseController::Play);
        StepSeconds(kAnimation);
        EXPECT_FALSE(Exists("CommonObject/PanelPause"));
        EXPECT_FALSE(DialogAbs::state.isViewPoppup);
        EXPECT_EQ(TimeScale(), 1);
    }
}

TEST_F(PausePanel, TheEndOfTheGameOrTheEarlyFinishQuestionClosesIt) {
    // Pointers to the shared flags let one loop raise each in turn. The flag is lowered again
    // after one frame: the closing has started by then and finishes without it, and a flag left up
    // would spoil the next opening.
    for (bool* flag : {&levelState.isEndGame, &levelState.isViewComplete}) {
        OpenPause();
        *flag = true;
        Step(1);
        EXPECT_EQ(TimeScale(), 1);
        *flag = false;
        StepSeconds(kAnimation);
        EXPECT_FALSE(Exists("CommonObject/PanelPause"));
    }
}

// The pointer reads the live setting in the profile, so a check after a tap sees the new value
// without fetching it again.
struct SwitchCase {
    const char* button;
    bool* enabled;
    const char* onPicture;
    const char* offPicture;
    const char* preference;
};

TEST_F(PausePanel, TheSoundAndMusicSwitchesFlipAndShowTheirState) {
    const SwitchCase cases[] = {
        {"Sound", &profileState.audio.soundEnable, "Level/pause_sound_on", "Level/pause_sound_off", "sound_enable"},
        {"Music", &profileState.audio.musicEnable, "Level/pause_music_on", "Level/pause_music_off", "music_enable"},
    };
    OpenPause();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::string path = std::string("PanelPause/Main/PanelRight/") + c.button;
        ASSERT_TRUE(*c.enabled);
        EXPECT_EQ(Picture(path), c.onPicture);
        Tap("CommonObject/" + path);
        EXPECT_FALSE(*c.enabled);
        EXPECT_EQ(Picture(path), c.offPicture);
        // The default of 1 matters: if the switch had not stored its setting, the read would give
        // 1 and the check would fail.
        EXPECT_EQ(platform::Preferences::GetInt(c.preference, 1), 0);
        // The second tap restores the setting, which the later part of the test relies on for
        // music.
        Tap("CommonObject/" + path);
        EXPECT_TRUE(*c.enabled);
        EXPECT_EQ(Picture(path), c.onPicture);
    }
    // A panel opened with the sound off shows it off.
    Tap("CommonObject/PanelPause/Main/PanelRight/Play");
    StepSeconds(kAnimation);
    // This turns off the sound setting but leaves music on, as the last two checks require. The
    // panel is closed during the change, so the next opening has to read the settings afresh.
    AudioControl::StopAllSound();
    OpenPause();
    EXPECT_EQ(Picture("PanelPause/Main/PanelRight/Sound"), "Level/pause_sound_off");
    EXPECT_EQ(Picture("PanelPause/Main/PanelRight/Music"), "Level/pause_music_on");
}

TEST_F(PausePanel, TheSettingsButtonOnlyClicks) {
    OpenPause();
    // Counted after the panel is open, so clicks made on the way there do not matter; the tap must
    // add exactly one. The panel staying up with time at 0 shows that this button does not close
    // it.
    size_t clicks = Clicks();
    Tap("CommonObject/PanelPause/Main/PanelRight/Setting");
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(Exists("CommonObject/PanelPause"));
    EXPECT_EQ(TimeScale(), 0);
}

// The book hangs under AudioControl, not under the level's CommonObject, so both can be open
// together. The popup flag is shared by the two: closing the book must not clear it while the
// pause panel is still up, or the game would take itself for free.
TEST_F(PausePanel, HelpOpensTheBookOverThePanelAndClosingItGoesBackToThePanel) {
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Help");
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists("AudioControl/DialogHelp/Main"));
    EXPECT_TRUE(Exists("CommonObject/PanelPause/Main")) << "the book opens over the panel";
    Tap("AudioControl/DialogHelp/Main/Close");
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists("AudioControl/DialogHelp/Main"));
    EXPECT_TRUE(Exists("CommonObject/PanelPause/Main"));
    EXPECT_TRUE(DialogAbs::state.isViewPoppup) << "the panel beneath still holds the game";
    EXPECT_EQ(TimeScale(), 0);
}

// Same arrangement as the help book: the dialog opens under AudioControl and closing it leaves the
// pause panel in place.
TEST_F(PausePanel, SettingsOpenOverThePanel) {
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Setting");
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists("AudioControl/DialogSetting/Main"));
    Tap("AudioControl/DialogSetting/Main/Close");
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists("AudioControl/DialogSetting/Main"));
    EXPECT_TRUE(Exists("CommonObject/PanelPause/Main"));
}

// The panel stays open beneath the settings, so it cannot rely on its opening to pick up the new
// values. The final tap starts from the changed setting: music is off, and one tap brings it back
// on.
TEST_F(PausePanel, MusicSwitchedOffInTheSettingsShowsOffOnThePanelBeneath) {
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Setting");
    StepSeconds(kAnimation);
    Tap("AudioControl/DialogSetting/Main/Music");
    Tap("AudioControl/DialogSetting/Main/Sound");
    Tap("AudioControl/DialogSetting/Main/Close");
    StepSeconds(kAnimation);
    ASSERT_FALSE(profileState.audio.musicEnable);
    EXPECT_EQ(Picture("PanelPause/Main/PanelRight/Music"), "Level/pause_music_off");
    EXPECT_EQ(Picture("PanelPause/Main/PanelRight/Sound"), "Level/pause_sound_off");
    Tap("CommonObject/PanelPause/Main/PanelRight/Music");
    EXPECT_TRUE(profileState.audio.musicEnable);
    EXPECT_EQ(Picture("PanelPause/Main/PanelRight/Music"), "Level/pause_music_on");
}

// Replay closes the pause panel and asks in a separate dialog, with time stopped under the
// question. Declining does not return to the pause panel: time runs and the popup flag is cleared,
// still in the Farm scene.
TEST_F(PausePanel, ReplayAsksAndDecliningLetsTheGameRunOn) {
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Replay");
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists("CommonObject/PanelPause"));
    EXPECT_EQ(Pause().IDButtonInPause, PanelPauseController::Replay);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/Logo/Title"), "Try again");
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/TextShow"), "Play this mission again from the start?");
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    Tap("AudioControl/DialogConfirm/Main/Cancel");
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists("AudioControl/DialogConfirm"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    EXPECT_EQ(Scene(), "Farm");
}

// Confirming sets showDialogTryAgain for the map to act on and puts the time scale back to 1
// before the Mission scene loads.
TEST_F(PausePanel, ReplayConfirmedGoesBackToTheMapToTryAgain) {
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Replay");
    StepSeconds(kAnimation);
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(kAnimation);
    EXPECT_TRUE(frontendState.missionControl.showDialogTryAgain);
    EXPECT_EQ(TimeScale(), 1);
    ASSERT_TRUE(WaitForLoad("Mission"));
}

// Time goes from 0 to 1 at the tap and back to 0 once the question has opened, and the same again
// on the way back. The end states are therefore read after two animations, because after one the
// second panel may still be opening.
TEST_F(PausePanel, MenuOpensTheExitQuestionAndCancelComesBack) {
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    EXPECT_EQ(TimeScale(), 1);
    StepSeconds(kTwoAnimations);
    EXPECT_FALSE(Exists("CommonObject/PanelPause"));
    ASSERT_TRUE(Exists("CommonObject/PanelComfirmExit"));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    EXPECT_EQ(Label("CommonObject/PanelComfirmExit/Main/Logo/Title"), "QUIT MISSION");
    EXPECT_EQ(Label("CommonObject/PanelComfirmExit/Main/TextShow"),
              "Leave this mission and go back to the map? Your progress here will be lost.");
    EXPECT_EQ(Label("CommonObject/PanelComfirmExit/Main/Cancel/Label"), "Cancel");
    EXPECT_EQ(Label("CommonObject/PanelComfirmExit/Main/Ok/Label"), "OK");

    Tap("CommonObject/PanelComfirmExit/Main/Cancel");
    EXPECT_EQ(TimeScale(), 1);
    StepSeconds(kTwoAnimations);
    EXPECT_FALSE(Exists("CommonObject/PanelComfirmExit"));
    EXPECT_TRUE(Exists("CommonObject/PanelPause"));
    EXPECT_EQ(TimeScale(), 0) << "the pause panel is back and holds the game";
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
}

// The two direct calls stand for presses that arrive while the panel is already closing. The id
// must remain Menu; if a later press could replace it, the closing would end in the replay dialog
// instead of the exit question.
TEST_F(PausePanel, TheFirstButtonThatClosesThePanelDecidesWhereItGoes) {
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    Pause().Replay_Click();
    Pause().Play_Click();
    StepSeconds(kTwoAnimations);
    EXPECT_EQ(Pause().IDButtonInPause, PanelPauseController::Menu);
    EXPECT_TRUE(Exists("CommonObject/PanelComfirmExit"));
    EXPECT_FALSE(Exists("AudioControl/DialogConfirm"));
}

// Suspending and resuming the application answers the question like the back key does: the
// question goes and the pause panel returns. Pressing Play at the end of each pass gives the next
// one a running game to start from.
TEST_F(PausePanel, TheExitQuestionClosesOnTheBackKeyAndOnReturningToTheGame) {
    for (bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "application resumed");
        OpenPause();
        Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
        StepSeconds(kTwoAnimations);
        ASSERT_TRUE(Exists("CommonObject/PanelComfirmExit"));
        if (backKey) {
            Back();
        } else {
            Driver().Pause();
            Driver().Resume();
        }
        StepSeconds(kTwoAnimations);
        EXPECT_FALSE(Exists("CommonObject/PanelComfirmExit"));
        EXPECT_TRUE(Exists("CommonObject/PanelPause"));
        Tap("CommonObject/PanelPause/Main/PanelRight/Play");
        StepSeconds(kAnimation);
    }
}

// The application being suspended opens the pause panel by itself. Thirty seconds are stepped
// before and after the resume to show that no amount of waiting lets the play go on.
TEST_F(PausePanel, LookingAwayPausesThePlayUntilThePlayerChoosesToGoOn) {
    float clock = Level().countTimeOneDay;
    Driver().Pause();
    EXPECT_TRUE(Exists("CommonObject/PanelPause"));
    StepSeconds(30);
    EXPECT_EQ(TimeScale(), 0);
    // The clock may still move during the opening animation, since time stops only at its end, so
    // a small advance is allowed here. After this point the clock is read anew and must not change
    // at all until Play.
    EXPECT_LT(Level().countTimeOneDay - clock, kAnimation);
    clock = Level().countTimeOneDay;
    // Coming back shows the panel; the play waits for the player's choice.
    Driver().Resume();
    StepSeconds(30);
    EXPECT_TRUE(Exists("CommonObject/PanelPause"));
    EXPECT_EQ(Level().countTimeOneDay, clock);
    Tap("CommonObject/PanelPause/Main/PanelRight/Play");
    StepSeconds(2);
    EXPECT_GT(Level().countTimeOneDay, clock);
}

// The power-up serves as a marker: it is dropped when the play is really left, so finding it still
// set shows that asking and cancelling did not end the play. Cancelling also forgets the request
// to quit, which is why the OK later in the test leads to the map.
TEST_F(PausePanel, ClosingTheWindowAsksToLeaveAndStayingKeepsThePlay) {
    missionState.powerUps.MoreTime = true;
    EXPECT_EQ(Run("close"), "close = asked");
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists("CommonObject/PanelComfirmExit"));
    EXPECT_EQ(TimeScale(), 0);
    Tap("CommonObject/PanelComfirmExit/Main/Cancel");
    StepSeconds(kTwoAnimations);
    EXPECT_FALSE(platform::Application::QuitRequested());
    EXPECT_TRUE(missionState.powerUps.MoreTime);
    // Staying leaves the play paused behind the pause panel, and a later OK from there only leaves.
    EXPECT_TRUE(Exists("CommonObject/PanelPause"));
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    StepSeconds(kTwoAnimations);
    // OK removes the question within the same frame, so the button is clicked directly instead of
    // through the driver's tap.
    Frame("PanelComfirmExit/Main/Ok")->GetComponent<platform::Button>()->Click();
    EXPECT_FALSE(platform::Application::QuitRequested());
    ASSERT_TRUE(WaitForScene("Mission"));
}

// Here OK belongs to a question raised by closing the window, so it ends the play and quits. The
// heart count must stay as it was, since leaving is not a lost mission.
TEST_F(PausePanel, AgreeingToLeaveOnCloseEndsThePlayAndQuits) {
    missionState.powerUps.MoreTime = true;
    int hearts = profileState.player.heart;
    // The first pass asks from the running play, cancels and resumes; the second asks over the
    // pause panel, which has to give way to the question. That question is left open on purpose,
    // for the click after the loop.
    for (bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "from the pause panel" : "from the play");
        if (pausedFirst) OpenPause();
        EXPECT_EQ(Run("close"), "close = asked");
        StepSeconds(kTwoAnimations);
        ASSERT_TRUE(Exists("CommonObject/PanelComfirmExit"));
        EXPECT_FALSE(Exists("CommonObject/PanelPause"));
        if (!pausedFirst) {
            Tap("CommonObject/PanelComfirmExit/Main/Cancel");
            StepSeconds(kTwoAnimations);
            Tap("CommonObject/PanelPause/Main/PanelRight/Play");
            StepSeconds(kAnimation);
        }
    }
    Frame("PanelComfirmExit/Main/Ok")->GetComponent<platform::Button>()->Click();
    EXPECT_TRUE(platform::Application::QuitRequested());
    EXPECT_FALSE(missionState.powerUps.MoreTime);
    EXPECT_EQ(profileState.player.heart, hearts);
}

// Asking happens once: with the question on screen, a further close quits straight away. Outside a
// level there is no play to lose, so the map quits without a question.
TEST_F(PausePanel, ASecondCloseWhileAskingQuitsAndOffThePlayTheCloseQuitsAtOnce) {
    EXPECT_EQ(Run("close"), "close = asked");
    StepSeconds(kAnimation);
    EXPECT_EQ(Run("close"), "close = quit");
    // Clears the quit request made just above, so that the test can go on to the map.
    platform::Application::ResetStatics();
    Frame("PanelComfirmExit/Main/Ok")->GetComponent<platform::Button>()->Click();
    ASSERT_TRUE(WaitForScene("Mission"));
    CloseGifts();
    EXPECT_EQ(Run("close"), "close = quit");
}

// Escape answers the question with staying, Enter with leaving. Enter is also pressed on the pause
// panel alone, to show that the key is tied to the question and does not act from beneath it.
TEST_F(PausePanel, EnterAgreesToTheExitQuestionAndEscapeStays) {
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    StepSeconds(kTwoAnimations);
    Run("key Escape");
    StepSeconds(kTwoAnimations);
    EXPECT_FALSE(Exists("CommonObject/PanelComfirmExit"));
    ASSERT_TRUE(Exists("CommonObject/PanelPause"));
    // Enter on the pause panel alone asks nothing and leaves nothing.
    Run("key Enter");
    StepSeconds(kTwoAnimations);
    EXPECT_TRUE(Exists("CommonObject/PanelPause"));
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    StepSeconds(kTwoAnimations);
    Run("key Enter");
    ASSERT_TRUE(WaitForScene("Mission"));
}

// Uses two kinds of purchase, the MoreTime power-up and the shop's SuperHands, and checks them at
// each stage up to the click on OK. Both are gone right after the click, before the map has
// loaded. No heart is taken and the map is not told to offer another try, so leaving counts as
// neither a win nor a loss.
TEST_F(PausePanel, LeavingThroughTheExitQuestionEndsThePlayWithoutAResult) {
    missionState.powerUps.MoreTime = true;
    DialogShop::Grant(ShopItem::SuperHands);
    int hearts = profileState.player.heart;
    OpenPause();
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    StepSeconds(kTwoAnimations);
    // Only leaving ends what was bought: pausing, asking and staying keep it.
    Tap("CommonObject/PanelComfirmExit/Main/Cancel");
    StepSeconds(kTwoAnimations);
    EXPECT_TRUE(missionState.powerUps.MoreTime);
    EXPECT_TRUE(DialogShop::IsBought(ShopItem::SuperHands));
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    StepSeconds(kTwoAnimations);
    EXPECT_TRUE(missionState.powerUps.MoreTime);
    // OK takes the question away in the same frame; the script driver's tap looks at the button
    // after that frame, so the button is clicked directly here.
    Frame("PanelComfirmExit/Main/Ok")->GetComponent<platform::Button>()->Click();
    EXPECT_FALSE(missionState.powerUps.MoreTime);
    EXPECT_FALSE(DialogShop::IsBought(ShopItem::SuperHands));
    EXPECT_EQ(TimeScale(), 1);
    // The question is closed; the loading overlay holds the screen until the map is shown.
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    ASSERT_TRUE(WaitForScene("Mission"));
    CloseGifts();  // the first map visit of a run opens the gift calendar
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    // The level's controller goes with its scene; code that runs on the map cannot count on an
    // instance.
    EXPECT_EQ(CommonObjectScript::Instance(), nullptr);
    EXPECT_EQ(profileState.player.heart, hearts);
    EXPECT_FALSE(frontendState.missionControl.showDialogTryAgain);
}

// The exchange panel, opened by the level controller for a shortfall of money.
class ExchangePanel : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        StartPlaying(1);
    }
    // The argument is the missing amount, not a price, and opening takes nothing: money and
    // diamonds change only through the answer. The wait lets the panel finish opening before a
    // button is tapped.
    void Open(int shortfall) {
        Level().ChangeDolar(shortfall);
        StepSeconds(kAnimation);
        ASSERT_TRUE(Exists("CommonObject/PanelChangeDolar"));
    }
    PanelChangeDolarController& Panel() { return *Frame("PanelChangeDolar")->GetComponent<PanelChangeDolarController>(); }
    // Waits out the closing, so the caller reads the state the level is left in.
    void Answer(const char* button) {
        Tap(std::string("CommonObject/PanelChangeDolar/Main/") + button);
        StepSeconds(kAnimation);
    }
};

// Paying in a place: the money when it covers the price; otherwise nothing taken, the place's own
// panel closed first, and the exchange offered for what is missing.
TEST_F(ExchangePanel, APriceIsPaidOrTheShortfallIsOffered) {
    // 900 covers the first price of 300 and leaves 600. The mission's money record must follow,
    // since it mirrors the purse. The second price of 1000 is then 400 too much, and that 400 is
    // what the panel is asked to cover.
    levelState.dollar = 900;
    bool closed = false;
    EXPECT_TRUE(CommonObjectScript::Pay(300, [&closed] { closed = true; }));
    EXPECT_EQ(levelState.dollar, 600);
    EXPECT_EQ(missionState.records.targetCommon.currentNumber, 600);
    EXPECT_FALSE(closed) << "a paid price closes nothing";
    EXPECT_FALSE(Exists("CommonObject/PanelChangeDolar"));

    EXPECT_FALSE(CommonObjectScript::Pay(1000, [&closed] { closed = true; }));
    StepSeconds(kAnimation);
    EXPECT_TRUE(closed);
    EXPECT_EQ(levelState.dollar, 600);
    ASSERT_TRUE(Exists("CommonObject/PanelChangeDolar"));
    EXPECT_EQ(Panel().coinNeed, 400);
}

// The shortfall is divided by 200 and rounded up, and the money handed out is the full 200 per
// diamond. For 201 that is 2 diamonds and 400 money; for 2500 it is 12.5, so 13 diamonds and 2600.
// The pairs 200 and 201, and 400 and 401, sit on either side of a step.
TEST_F(ExchangePanel, AsksOneDiamondPer200MoneyRoundedUp) {
    struct Case {
        int shortfall, diamonds, money;
    };
    // Enough diamonds to cover the whole shortfall: never less money than is missing.
    for (const Case& c : {Case{1, 1, 200}, Case{200, 1, 200}, Case{201, 2, 400}, Case{400, 2, 400}, Case{401, 3, 600}, Case{601, 4, 800},
                          Case{2500, 13, 2600}}) {
        SCOPED_TRACE(c.shortfall);
        // Refilled on each pass, as the largest case alone takes 13. The money is not reset but
        // read before each exchange, because it grows from pass to pass.
        profileState.player.diamond = 20;
        int dollar = levelState.dollar;
        Open(c.shortfall);
        EXPECT_TRUE(DialogAbs::state.isViewPoppup);
        EXPECT_EQ(Panel().coinNeed, c.shortfall);
        EXPECT_EQ(Panel().diamondChange, c.diamonds);
        EXPECT_EQ(Panel().coinAdd, c.money);
        EXPECT_EQ(Label("CommonObject/PanelChangeDolar/Main/Diamond/Label"), std::to_string(c.diamonds));
        Answer("Ok");
        EXPECT_EQ(profileState.player.diamond, 20 - c.diamonds);
        EXPECT_EQ(levelState.dollar, dollar + c.money);
        // The money record must take in exchanged money too, not only what is earned in play.
        EXPECT_EQ(missionState.records.targetCommon.currentNumber, levelState.dollar);
        EXPECT_FALSE(Exists("CommonObject/PanelChangeDolar"));
        EXPECT_FALSE(Level().isOpennew);
        EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    }
}

TEST_F(ExchangePanel, ShowsItsTextsAndTheAmounts) {
    Open(2500);
    EXPECT_EQ(Label("CommonObject/PanelChangeDolar/Main/Logo/Title"), "EXCHANGE");
    EXPECT_EQ(Label("CommonObject/PanelChangeDolar/Main/TextShow"), "You're short on money. Trade diamonds for money?");
    EXPECT_EQ(Label("CommonObject/PanelChangeDolar/Main/Ok/Label"), "OK");
    EXPECT_EQ(Label("CommonObject/PanelChangeDolar/Main/Cancel/Label"), "Cancel");
    // Money is shown with a thousands separator, while the controller holds the plain number 2600.
    EXPECT_EQ(Label("CommonObject/PanelChangeDolar/Main/Coin/Label"), "2,600");
    EXPECT_EQ(Label("CommonObject/PanelChangeDolar/Main/Diamond/Label"), "13");
}

// Each case is one diamond short: 1, 201 and 401 need 1, 2 and 3 diamonds against 0, 1 and 2 held.
// OK then closes the panel and opens the diamond store without a partial exchange.
TEST_F(ExchangePanel, TooFewDiamondsOpenTheShopAndChangeNothing) {
    struct Case {
        int diamonds, shortfall;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 201}, Case{2, 401}}) {
        SCOPED_TRACE(c.shortfall);
        profileState.player.diamond = c.diamonds;
        int dollar = levelState.dollar;
        Open(c.shortfall);
        Answer("Ok");
        EXPECT_TRUE(DiamondStoreShows());
        // The store has to be gone before the next pass opens the panel again.
        CloseDiamondStore();
        EXPECT_EQ(profileState.player.diamond, c.diamonds);
        EXPECT_EQ(levelState.dollar, dollar);
        EXPECT_FALSE(Exists("CommonObject/PanelChangeDolar"));
        EXPECT_FALSE(Level().isOpennew);
    }
}

// isOpennew is the flag that holds the day clock, so it must be up while the offer stands and down
// once it is declined by either way. The back key must not reach the level as well, or the pause
// panel would open.
TEST_F(ExchangePanel, CancelAndTheBackKeyChangeNothingAndLetTheClockRun) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "cancel");
        int diamonds = profileState.player.diamond;
        int dollar = levelState.dollar;
        Open(300);
        EXPECT_TRUE(Level().isOpennew);
        if (backKey) {
            Back();
            StepSeconds(kAnimation);
        } else {
            Answer("Cancel");
        }
        EXPECT_EQ(profileState.player.diamond, diamonds);
        EXPECT_EQ(levelState.dollar, dollar);
        EXPECT_FALSE(Level().isOpennew);
        EXPECT_FALSE(DialogAbs::state.isViewPoppup);
        EXPECT_FALSE(Exists("CommonObject/PanelChangeDolar"));
        EXPECT_FALSE(Exists("CommonObject/PanelPause")) << "the back key closed the panel only";
    }
}

// The second call comes while the closing animation still runs. With 100 missing the price is one
// diamond for 200 money, so 10 becomes 9; a second payment would show as 8 diamonds and 400 money.
TEST_F(ExchangePanel, ATapOnOkWhileThePanelClosesDoesNotPayTwice) {
    profileState.player.diamond = 10;
    int dollar = levelState.dollar;
    Open(100);
    Panel().Ok_Click();
    Panel().Ok_Click();
    StepSeconds(kAnimation);
    EXPECT_EQ(profileState.player.diamond, 9);
    EXPECT_EQ(levelState.dollar, dollar + 200);
}

TEST_F(ExchangePanel, NoShortfallOffersNothing) {
    // Announces the error text that the two openings below are expected to log.
    ExpectError("it offers nothing");
    // Zero and a negative amount both still open the panel, but with 0 diamonds and 0 money on
    // offer. OK then changes neither purse, and it must still release isOpennew, or the level's
    // clock would stay held.
    for (int shortfall : {0, -500}) {
        SCOPED_TRACE(shortfall);
        int diamonds = profileState.player.diamond;
        int dollar = levelState.dollar;
        Open(shortfall);
        EXPECT_EQ(Panel().diamondChange, 0);
        EXPECT_EQ(Panel().coinAdd, 0);
        Answer("Ok");
        EXPECT_EQ(profileState.player.diamond, diamonds);
        EXPECT_EQ(levelState.dollar, dollar);
        EXPECT_FALSE(Level().isOpennew);
    }
}

}  // namespace
