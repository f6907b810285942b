#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlAudio.hpp"
#include "support/TempDir.hpp"

using platform::SdlAudio;

namespace {

const std::filesystem::path kSounds = std::filesystem::path(COBBLEFIELD_ASSETS) / "Sounds";

// The mixer on SDL's dummy audio driver (set by the test run): it plays to nowhere, in real time.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            audio_ = std::make_unique<SdlAudio>();
        } catch (const std::exception& error) {
            GTEST_SKIP() << "no audio device: " << error.what();
        }
    }
    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(SdlAudioTest, MusicIsStreamedNotDecoded) {
    int music = audio_->CreateVoice(kSounds / "nhac_menu.ogg", 0.5f, true);
    ASSERT_NE(music, 0);
    audio_->Play(music);
    EXPECT_TRUE(audio_->IsPlaying(music));
    // The track plays through the mixer's music stream, not on a channel with a decoded copy.
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio_->Stop(music);
    EXPECT_FALSE(audio_->IsPlaying(music));
    EXPECT_FALSE(Mix_PlayingMusic());
    // Played again after a stop, it streams again.
    audio_->Play(music);
    EXPECT_TRUE(audio_->IsPlaying(music));
    audio_->DestroyVoice(music);
    EXPECT_FALSE(Mix_PlayingMusic());
}

// One music plays at a time, always streamed: a second track replaces the first instead of being
// decoded whole (a third of a second on the main thread).
TEST_F(SdlAudioTest, SecondTrackReplacesTheFirstStreamed) {
    int first = audio_->CreateVoice(kSounds / "nhac_nen_1.ogg", 1, true);
    int second = audio_->CreateVoice(kSounds / "nhac_nen_2.ogg", 1, true);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    audio_->Play(first);
    audio_->Play(second);
    EXPECT_FALSE(audio_->IsPlaying(first));
    EXPECT_TRUE(audio_->IsPlaying(second));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);  // nothing decoded onto a channel
    // The replaced voice going away leaves the new track playing.
    audio_->DestroyVoice(first);
    EXPECT_TRUE(audio_->IsPlaying(second));
    EXPECT_TRUE(Mix_PlayingMusic());
}

// The next scene asking for the music already on (the title's into the map) hears it play on,
// even once the old scene's player is gone.
TEST_F(SdlAudioTest, TheSameTrackAskedForAgainPlaysOn) {
    int title = audio_->CreateVoice(kSounds / "nhac_menu.ogg", 1, true);
    audio_->Play(title);
    SDL_Delay(50);
    double reached = Mix_GetMusicPosition(nullptr);
    int map = audio_->CreateVoice(kSounds / "nhac_menu.ogg", 0.5f, true);
    audio_->Play(map);
    audio_->DestroyVoice(title);
    EXPECT_TRUE(audio_->IsPlaying(map));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_GE(Mix_GetMusicPosition(nullptr), reached);  // not started over
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio_->Stop(map);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioTest, ShortClipsPlayOnChannels) {
    int loop = audio_->CreateVoice(kSounds / "bang_chuyen.ogg", 1, true);
    ASSERT_NE(loop, 0);
    audio_->Play(loop);
    EXPECT_TRUE(audio_->IsPlaying(loop));
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// The effects a scene plays at a tap are decoded ahead, off the frame that plays them; a music
// track is left to stream, and a file that is no sound is left for the player to report.
TEST_F(SdlAudioTest, PreparedShortClipsAreDecodedAheadAndMusicIsNot) {
    testsupport::TempDir dir;
    std::filesystem::path broken = dir.Path() / "broken.ogg";
    std::ofstream(broken, std::ios::binary) << "not a sound";
    const std::filesystem::path win = kSounds / "thang.ogg", tap = kSounds / "chon_sp.ogg", music = kSounds / "nhac_menu.ogg";
    ASSERT_FALSE(audio_->HasDecoded(win));
    audio_->Prepare({broken, win, music, tap});
    for (int waited = 0; waited < 5000 && !(audio_->HasDecoded(win) && audio_->HasDecoded(tap)); waited += 10) SDL_Delay(10);
    EXPECT_TRUE(audio_->HasDecoded(win));
    EXPECT_TRUE(audio_->HasDecoded(tap));
    EXPECT_FALSE(audio_->HasDecoded(music));
    EXPECT_FALSE(audio_->HasDecoded(broken));
    audio_->PlayOnce(win, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio_->PlayOnce(broken, 1);  // reported when played, nothing played
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// The device closing while clips are still being decoded ahead waits for the decoding thread.
TEST_F(SdlAudioTest, ClosingWhileDecodingAheadIsSafe) {
    std::vector<std::filesystem::path> clips;
    for (const auto& entry : std::filesystem::directory_iterator(kSounds))
        if (entry.path().extension() == ".ogg") clips.push_back(entry.path());
    audio_->Prepare(clips);
    audio_->PlayOnce(kSounds / "chon_sp.ogg", 1);
    audio_.reset();
}

TEST_F(SdlAudioTest, ClipsThatCannotLoadGiveNoVoice) {
    testsupport::TempDir dir;
    std::filesystem::path broken = dir.Path() / "broken.ogg";
    // Big enough to be streamed, but not a sound at all.
    std::ofstream(broken, std::ios::binary) << std::string(300 * 1024, 'x');
    EXPECT_EQ(audio_->CreateVoice(broken, 1, true), 0);
    EXPECT_EQ(audio_->CreateVoice(dir.Path() / "absent.ogg", 1, false), 0);
    audio_->PlayOnce(dir.Path() / "absent.ogg", 1);  // logged, nothing played
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
