#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        size_t before = Audio().OneShots().size();
        Tap(press.path);
        StepSeconds(kAnimation);
        ASSERT_EQ(Audio().OneShots().size(), before + 1) << press.path;
        EXPECT_EQ(Audio().OneShots()[before], press.sound) << press.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Level, ButtonSounds,
                         ::testing::Values(std::vector<Press>{{"CommonObject/Btn_Pause", "mo_ra"},
                                                              {"CommonObject/PanelPause/Main/PanelRight/Play", "dong_lai"}},
                                           std::vector<Press>{{"CommonObject/Btn_Storage", "mo_ra"},
                                                              {"CommonObject/PanelStorage/Close", "dong_lai"},
                                                              {"CommonObject/Btn_Task", "click_1"}}));

}  // namespace
