/*
 * Exercises the audio player inside a running game: its clips, the separate switches for sound and
 * music, looping tracks across scene changes, the heart count with its refill deadline, and the
 * profile written at shutdown. The tests act through AudioControl and then look at what it leaves
 * behind: voices and one-shots in the audio layer, nodes found by name, fields of profileState and
 * stored preferences. Step lets frames pass where a result is read only after the game has run on.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "support/GameFixture.hpp"

namespace {

using platform::Node;

// Adds two counters to the game fixture. A looping track shows up both as a node named after its
// clip and as a voice with a playing flag, so a test can tell a track that exists but is silent
// from one that is gone.
class AudioControlTest : public testsupport::GameFixture {
protected:
    int Players(const std::string& name) { return static_cast<int>(Node::FindAllByName(name).size()); }
    int PlayingVoices() {
        return static_cast<int>(
            std::count_if(Audio().Voices().begin(), Audio().Voices().end(), [](const auto& v) { return v.second.playing; }));
    }
};

TEST_F(AudioControlTest, EveryClipOfTheGameHasAFile) {
    const char* names[] = {"Click 1",       "Canh bao button",
                           "Het gio",       "Nhac nen 1",
                           "Nhac nen 2",    "Nhac menu",
                           "Thang",         "Thua",
                           "Danh hieu moi", "Kim cuong roi xuong",
                           "Sao tien bay",  "Bang chuyen",
                           "May moc chay",  "Lo vi Song",
                           "Chuong gio",    "Noi chuyen (Phong the)",
                           "Chon sp",       "Chat hang",
                           "Quay xo so",    "Bo keu",
                           "Ca boi",        "Chim keu",
                           "Cho sua",       "Con vat keu bg",
                           "Ga keu",        "Lon keu",
                           "Tieng gio"};
    AudioControl* player = AudioControl::Instance();
    ASSERT_NE(player, nullptr);
    for (const char* name : names) EXPECT_TRUE(player->HasClip(name)) << name;
}

TEST_F(AudioControlTest, SoundSwitchSilencesOneShotsAndHoldsNewLoops) {
    AudioControl* player = AudioControl::Instance();
    // Later counts are compared with this starting value, so one-shots played before the test do
    // not matter.
    size_t before = Audio().OneShotCount();
    AudioControl::StopAllSound();
    player->PlaySound("Click 1");
    EXPECT_EQ(Audio().OneShotCount(), before);
    player->PlaySoundInstance("Bang chuyen", true, false, 1);
    Step(1);
    EXPECT_EQ(PlayingVoices(), 0) << "a looping effect started while sound is off stays stopped";
    // The fallback of 1 differs from the expected 0, so the check also fails if the switch was
    // never stored.
    EXPECT_EQ(platform::Preferences::GetInt("sound_enable", 1), 0);

    AudioControl::ResumeAllSound();
    EXPECT_EQ(PlayingVoices(), 1) << "switching sound on starts the looping effect";
    player->PlaySound("Click 1");
    EXPECT_EQ(Audio().OneShotCount(), before + 1);
}

TEST_F(AudioControlTest, MusicSwitchStopsAndResumesMusicOnly) {
    GoToMenu();
    // The menu contributes one music voice and this call one sound voice. Stopping the music
    // therefore leaves 1 playing, and resuming it brings the total back to 2.
    AudioControl::Instance()->PlaySoundInstance("Tieng gio", true, false, 1);
    AudioControl::StopAllMusic();
    EXPECT_EQ(PlayingVoices(), 1);
    EXPECT_FALSE(profileState.audio.musicEnable);
    AudioControl::ResumeAllMusic();
    EXPECT_EQ(PlayingVoices(), 2);
}

TEST_F(AudioControlTest, ANamedTrackNeverPlaysTwice) {
    AudioControl* player = AudioControl::Instance();
    player->PlayMusicInstance("Nhac nen 1", true, true, 1);
    // The second, identical call must leave a single node with this name, not add another.
    player->PlayMusicInstance("Nhac nen 1", true, true, 1);
    Step(1);
    EXPECT_EQ(Players("MusicLoopInstance(Nhac nen 1)"), 1);
    AudioControl::StopMusic("Nhac nen 1");
    Step(1);
    EXPECT_EQ(Players("MusicLoopInstance(Nhac nen 1)"), 0);
}

TEST_F(AudioControlTest, HeldTracksSurviveASceneChangeAndOthersDoNot) {
    AudioControl* player = AudioControl::Instance();
    // The third argument decides what a scene change does to the track: true keeps it playing into
    // the next scene, false lets it go with the old one.
    player->PlaySoundInstance("Tieng gio", true, true, 1);
    player->PlaySoundInstance("Chim keu", true, false, 1);
    GoToMenu();
    EXPECT_EQ(Players("SoundLoopInstance(Tieng gio)"), 1);
    EXPECT_EQ(Players("SoundLoopInstance(Chim keu)"), 0);
}

// One AddHeart call with the heart count before and after it. deadlineRestarts tells whether
// time_add_heart moves to 600 seconds after the clock or keeps the value it had.
struct HeartCase {
    int hearts;
    int change;
    int expectedHearts;
    bool deadlineRestarts;
};

class AddHeartTest : public AudioControlTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(AddHeartTest, ChangesHeartsAndStartsTheClockOnlyOnTheFirstHeartUsed) {
    const HeartCase& c = GetParam();
    profileState.player.heart = c.hearts;
    // A marker that differs from a restarted deadline, so an untouched field can be recognised.
    profileState.audio.time_add_heart = 1234;
    AudioControl::AddHeart(c.change);
    EXPECT_EQ(profileState.player.heart, c.expectedHearts);
    EXPECT_EQ(platform::Preferences::GetInt("heart", -1), c.expectedHearts);
    // The clock is widened before the addition, so the sum is made in 64 bits like the field it is
    // compared with.
    std::int64_t expected = c.deadlineRestarts ? static_cast<std::int64_t>(kClock) + 600 : 1234;
    EXPECT_EQ(profileState.audio.time_add_heart, expected);
    if (c.deadlineRestarts) {
        // The deadline is stored as decimal text, not as an integer preference, so the expected
        // number is compared as a string.
        EXPECT_EQ(platform::Preferences::GetString("time_add_heart"), std::to_string(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AddHeartTest,
                         ::testing::Values(HeartCase{5, -1, 4, true},   // a mission started with full hearts
                                           HeartCase{4, -1, 3, false},  // the first deadline is kept
                                           HeartCase{4, 3, 5, false},   // never above five
                                           HeartCase{3, 1, 4, false},   // a win gives the heart back
                                           HeartCase{1, -1, 0, false}));

TEST_F(AudioControlTest, TheDeadlineSurvivesARestart) {
    AudioControl::AddHeart(-1);
    // Copied before the restart, because the same field is read again afterwards.
    std::int64_t deadline = profileState.audio.time_add_heart;
    Restart();
    EXPECT_EQ(profileState.audio.time_add_heart, deadline);
}

TEST_F(AudioControlTest, ASceneBringingItsOwnPlayerKeepsTheFirst) {
    AudioControl* first = AudioControl::Instance();
    GoToMenu();
    EXPECT_EQ(AudioControl::Instance(), first);
    // The pointer check alone would miss a second player node living beside the first, so the
    // nodes are counted too.
    EXPECT_EQ(Players("AudioControl"), 1);
}

TEST_F(AudioControlTest, TheProfileIsWrittenWhenThePlayerGoes) {
    Step(1);  // the start-up loader reads the profile
    // The load has to be over before the fields are changed; a later load would put the stored
    // values back over them.
    ASSERT_TRUE(VariableSystem::IsLoaded());
    profileState.player.heart = 2;
    profileState.player.language = "Vietnamese";
    Stop();
    // Opens the file again after the shutdown, so the values must have reached the store and not
    // just profileState. The test opened it itself and so has to close it.
    platform::Preferences::Open(ProfileDir() / "profile.db");
    EXPECT_EQ(platform::Preferences::GetInt("heart", -1), 2);
    EXPECT_EQ(platform::Preferences::GetString("language"), "Vietnamese");
    platform::Preferences::Close();
}

}  // namespace
