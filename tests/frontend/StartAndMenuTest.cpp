/*
 * Plays the start of the game as a player would, from the loading scene to the title menu, by
 * stepping frames, tapping nodes by their path and sending keys. What happened is then read from
 * the scene tree, the console's answers, the profile in memory and the stored preferences. Dialogs
 * and scene changes take frames to appear, so nearly every action is followed by a step or a wait
 * before its effect is checked. The tests that change diamonds count from the 8 of a new profile.
 */
#include <gtest/gtest.h>

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/MissionControl.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Application.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "support/GameFixture.hpp"

namespace {

using platform::Node;

class StartAndMenuTest : public testsupport::GameFixture {
protected:
    // A title that is not in the scene counts as locked, so callers wait for the menu before they
    // read anything into a false.
    bool TitleEnabled() {
        Node* title = platform::SceneManager::FindPath("UI Root/Menu/Title");
        return title && title->GetComponent<platform::Button>()->isEnabled;
    }
    // True as soon as the looping music object exists, even when it is silent. Whether it sounds
    // has to be asked of its AudioSource.
    bool MusicPlaying(const std::string& name) {
        Node* player = Node::FindByName("MusicLoopInstance(" + name + ")");
        return player != nullptr;
    }
};

TEST_F(StartAndMenuTest, StartUpLoadsTheProfileAndOpensTheTitleBehindTheOverlay) {
    EXPECT_EQ(Scene(), "LoadingScene");
    EXPECT_EQ(Run("get LoadingStartMenu.goMenu"), "LoadingStartMenu.goMenu = false");
    // The first frame is what sets goMenu and raises the overlay; before it the flag is still
    // false.
    Step(1);
    EXPECT_EQ(Run("get LoadingStartMenu.goMenu"), "LoadingStartMenu.goMenu = true");
    EXPECT_EQ(Run("get LoadingScene.show"), "LoadingScene.show = true");
    ASSERT_TRUE(WaitForScene("Menu"));
    EXPECT_EQ(profileState.player.diamond, 8);
    EXPECT_EQ(profileState.player.heart, 5);
    Step(1);
    EXPECT_TRUE(MusicPlaying("Nhac menu"));
    EXPECT_EQ(Label("UI Root/Menu/Title/Label"), "Touch to start");
}

// Each scene brings its own overlay and the menu its music object; going back and forth keeps one of each.
TEST_F(StartAndMenuTest, ScenesLoadedAgainKeepOneOverlayAndOneMenuMusic) {
    // The map comes first so that the menu is entered again after having been left, and then once
    // more from itself. A copy left over from either load would raise the counts above one.
    GoToMap();
    LoadingScene::ShowLoadingScene("Menu", false);
    ASSERT_TRUE(WaitForScene("Menu"));
    LoadingScene::ShowLoadingScene("Menu", false);
    ASSERT_TRUE(WaitForScene("Menu"));
    Step(1);
    EXPECT_EQ(Node::FindAllByName("LoadingScene").size(), 1u);
    EXPECT_EQ(Node::FindAllWithTag("AudioMenu").size(), 1u);
    // The one music object must be marked as kept, since that is what carries it through a change
    // of scene.
    for (Node* kept : Node::FindAllWithTag("AudioMenu")) EXPECT_TRUE(kept->IsKept());
}

TEST_F(StartAndMenuTest, TheOverlayWaitsTwentyFramesBeforeLoading) {
    // The first frame of the start scene starts the overlay; the load begins on its 20th frame.
    Step(19);
    // The overlay holds the name of the waiting scene until the load begins, so an emptied name on
    // the next frame marks the exact moment.
    EXPECT_EQ(Run("get LoadingScene.scene"), "LoadingScene.scene = Menu");
    Step(1);
    EXPECT_EQ(Run("get LoadingScene.scene"), "LoadingScene.scene = ");
}

TEST_F(StartAndMenuTest, TheTitleUnlocksWhenTheBackgroundSettlesOrAfterFiveSeconds) {
    ASSERT_TRUE(WaitForScene("Menu"));
    EXPECT_FALSE(TitleEnabled());
    EXPECT_FALSE(Exists("UI Root/Menu/Title/Label"));
    // 1.7 seconds is far short of the five-second limit, so only the settled background can have
    // unlocked the title here.
    StepSeconds(1.7f);
    EXPECT_TRUE(TitleEnabled());
    EXPECT_TRUE(Exists("UI Root/Menu/Title/Label"));
}

TEST_F(StartAndMenuTest, TheTitleUnlocksAtTheLatestAfterFiveSecondsEvenWithoutTheAnimation) {
    ASSERT_TRUE(WaitForLoad("Menu"));
    // One frame after the load the entrance is stopped. Left running, it would unlock the title
    // long before the limit that is measured here.
    Step(1);
    // Freeze the background's entrance: only the five-second rule can unlock the title now.
    Node* background = platform::SceneManager::FindPath("UI Root/Menu/BackgroundMenu/back1");
    platform::Tween::KillAll(*background);
    // The two waits stand on either side of the limit: 4.8 seconds is still too early, and 4.8 +
    // 0.3 = 5.1 is past it.
    StepSeconds(4.8f);
    EXPECT_FALSE(TitleEnabled());
    StepSeconds(0.3f);
    EXPECT_TRUE(TitleEnabled());
}

TEST_F(StartAndMenuTest, ATapOnTheTitleOpensTheMapWithClick) {
    GoToMenu();
    // The count is taken before the tap, so that exactly one new sound can be put down to it.
    size_t clicks = Audio().OneShotCount();
    Tap("UI Root/Menu/Title");
    EXPECT_EQ(Audio().OneShotCount(), clicks + 1);
    EXPECT_EQ(Audio().RecentOneShots().back(), "click_1");
    ASSERT_TRUE(WaitForScene("Mission"));
}

TEST_F(StartAndMenuTest, TheBackKeyAsksBeforeQuittingAndOkReallyQuits) {
    GoToMenu();
    Back();
    Step(1);
    ASSERT_TRUE(Exists("AudioControl/DialogConfirm/Main"));
    // The title is compared with the language table, not with fixed words, so a reworded text does
    // not break the test.
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/Logo/Title"), (*LanguageTables::state.general)["Quit"]);
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(0.5f);
    EXPECT_TRUE(platform::Application::QuitRequested());
}

// Enter is tried in both states: with no dialog open it must neither quit nor raise the question,
// and with the question open it answers as Ok does.
TEST_F(StartAndMenuTest, EnterOnTheExitQuestionQuitsAndOnTheTitleAloneDoesNothing) {
    GoToMenu();
    Run("key Enter");
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("AudioControl/DialogConfirm"));
    EXPECT_FALSE(platform::Application::QuitRequested());
    Back();
    Step(1);
    ASSERT_TRUE(Exists("AudioControl/DialogConfirm/Main"));
    Run("key Enter");
    StepSeconds(0.5f);
    EXPECT_TRUE(platform::Application::QuitRequested());
}

TEST_F(StartAndMenuTest, TheBackKeyOnTheExitQuestionCancelsIt) {
    GoToMenu();
    Back();
    Step(1);
    // The second press goes to the open question and closes it. The popup flag has to fall with
    // it, as it is raised while the question shows.
    Back();
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("AudioControl/DialogConfirm"));
    EXPECT_FALSE(platform::Application::QuitRequested());
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
}

TEST_F(StartAndMenuTest, KeyXAsksBeforeResettingAndOkResets) {
    GoToMenu();
    // One value in the profile and one stored switch are changed, so that a reset shows in both
    // places: 8 - 5 = 3 diamonds go back to 8, and the switch's key disappears.
    VariableSystem::AddDiamond(-5);
    platform::Preferences::SetInt("music_enable", 0);
    platform::Input::KeyDown("x");
    Step(2);
    ASSERT_TRUE(Exists("AudioControl/DialogConfirm/Main"));
    EXPECT_EQ(profileState.player.diamond, 3) << "nothing is wiped before the player agrees";
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(0.5f);
    EXPECT_EQ(profileState.player.diamond, 8);
    EXPECT_FALSE(platform::Preferences::HasKey("music_enable"));
    // The diamonds are written again as 8, not merely erased; a missing key would give -1.
    EXPECT_EQ(platform::Preferences::GetInt("diamond", -1), 8);
}

TEST_F(StartAndMenuTest, KeyXCancelledKeepsEverything) {
    GoToMenu();
    VariableSystem::AddDiamond(-5);
    platform::Input::KeyDown("x");
    Step(2);
    Tap("AudioControl/DialogConfirm/Main/Cancel");
    StepSeconds(0.5f);
    // The 3 diamonds are checked in memory and in storage, since a reset could touch either one
    // alone.
    EXPECT_EQ(profileState.player.diamond, 3);
    EXPECT_EQ(platform::Preferences::GetInt("diamond", -1), 3);
}

TEST_F(StartAndMenuTest, PictureButtonsFollowTheLanguage) {
    // The language is stored as part of a restart, so that start-up finds it already there.
    RestartWith([] { platform::Preferences::SetString("language", "Vietnamese"); });
    GoToMenu();
    Node* more = platform::SceneManager::FindPath("UI Root/Menu/MoreGame");
    EXPECT_EQ(more->GetComponent<platform::Sprite>()->Image(), "Menu/bt_moregame_vi");
    EXPECT_EQ(Label("UI Root/Menu/Title/Label"), (*LanguageTables::state.generalVI)["TOUCH_START"]);
    EXPECT_TRUE(LanguageTables::state.factory == LanguageTables::state.factoryVI);
}

TEST_F(StartAndMenuTest, SwitchesAreReadFromTheProfileWhenTheTitleOpens) {
    // The game is already running on the loading scene at this point, so the switches count only
    // if they are read on the way to the title.
    platform::Preferences::SetInt("sound_enable", 0);
    platform::Preferences::SetInt("music_enable", 0);
    GoToMenu();
    EXPECT_FALSE(profileState.audio.soundEnable);
    EXPECT_FALSE(profileState.audio.musicEnable);
    Node* music = Node::FindByName("MusicLoopInstance(Nhac menu)");
    // Music switched off still leaves its object in the scene; it just does not play.
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->GetComponent<platform::AudioSource>()->IsPlaying());
}

TEST_F(StartAndMenuTest, ThePigWalksAndTurnsAtTheEndOfEachLeg) {
    GoToMenu();
    Node* pig = platform::SceneManager::FindPath("UI Root/Menu/BackgroundMenu/back1/heo");
    float startX = pig->position.x;
    float startScale = pig->scale.x;
    StepSeconds(2);
    EXPECT_LT(pig->position.x, startX);
    // 2 + 3.6 = 5.6 seconds in all, so the pig is on its second leg. The turn is a mirrored x
    // scale, which is why the sign of the starting scale is flipped.
    StepSeconds(3.6f);  // past the end of the first five-second leg
    EXPECT_EQ(pig->scale.x, -startScale);
}

TEST_F(StartAndMenuTest, LoginShowsTheNetworkMessageWithOnlyOk) {
    GoToMenu();
    Tap("UI Root/Menu/Login");
    Step(1);
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/TextShow"), (*LanguageTables::state.general)["Check_Network"]);
    EXPECT_FALSE(Exists("AudioControl/DialogConfirm/Main/Cancel"));
    Node* ok = platform::SceneManager::FindPath("AudioControl/DialogConfirm/Main/Ok");
    // With no Cancel beside it, Ok stands in the middle of the dialog, at x = 0.
    EXPECT_EQ(ok->position.x, 0);
}

}  // namespace

namespace {

TEST_F(StartAndMenuTest, AScreenThatCannotLoadLeavesThePlayerWhereTheyWere) {
    ExpectError("\"NoSuchPlace\"");
    GoToMenu();
    LoadingScene::ShowLoadingScene("NoSuchPlace", true);
    // Two seconds give the failed load time to be noticed and the overlay time to go. The popup
    // flag must be down as well, so that nothing still counts as open over the menu.
    StepSeconds(2);
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_EQ(Run("get LoadingScene.show"), "LoadingScene.show = false") << "the overlay does not stay up for ever";
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
}

}  // namespace
