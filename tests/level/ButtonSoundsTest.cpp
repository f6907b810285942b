#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/PanelFixture.hpp"

namespace {

using testsupport::PanelFixture;

constexpr float kAnimation = 0.6f;

struct Press {
    std::string path;
    std::string sound;  // the clip file the press plays
};

class ButtonSounds : public PanelFixture, public ::testing::WithParamInterface<std::vector<Press>> {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        StartPlaying(1);
    }
};

// A panel that opens sounds different from one that closes: the player hears what the tap did.
TEST_P(ButtonSounds, EachPressPlaysTheSoundOfWhatItDoes) {
    for (const Press& press : GetParam()) {
        size_t before = Audio().OneShotCount();
        Tap(press.path);
        StepSeconds(kAnimation);
        ASSERT_EQ(Audio().OneShotCount(), before + 1) << press.path;
        EXPECT_EQ(Audio().RecentOneShots().back(), press.sound) << press.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Level, ButtonSounds,
                         ::testing::Values(std::vector<Press>{{"CommonObject/Btn_Pause", "mo_ra"},
                                                              {"CommonObject/PanelPause/Main/PanelRight/Play", "dong_lai"}},
                                           std::vector<Press>{{"CommonObject/Btn_Storage", "mo_ra"},
                                                              {"CommonObject/PanelStorage/Close", "dong_lai"},
                                                              {"CommonObject/Btn_Task", "click_1"}}));

// The music files share one loudness (SoundClips); the level's track must then play at the menu's
// volume, or the music drops by more than 10 dB on entering a level.
class MusicVolume : public PanelFixture {
protected:
    float VolumeOf(const std::string& file) {
        for (const auto& [id, voice] : Audio().Voices())
            if (voice.file.find(file) != std::string::npos && voice.playing) return voice.volume;
        ADD_FAILURE() << "no " << file << " playing";
        return 0;
    }
};

TEST_F(MusicVolume, TheLevelsMusicPlaysAsLoudAsTheMenus) {
    GoToMenu();
    float menu = VolumeOf("nhac_menu");
    StartPlaying(1);
    float level = std::max(Exists("MusicLoopInstance(Nhac nen 1)") ? VolumeOf("nhac_nen_1") : 0.0f,
                           Exists("MusicLoopInstance(Nhac nen 2)") ? VolumeOf("nhac_nen_2") : 0.0f);
    EXPECT_FLOAT_EQ(level, menu);
}

}  // namespace
