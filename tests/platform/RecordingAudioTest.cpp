/*
 * Plays a long run of sounds into RecordingAudio and checks that its counts cover the whole run
 * while its list of recent names stays bounded.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/headless/RecordingAudio.hpp"

namespace {

// A headless run plays thousands of sounds; tests ask how often one was played and which came last.
TEST(RecordingAudio, ALongRunCountsEverySoundAndKeepsOnlyTheLatestNames) {
    platform::RecordingAudio audio;
    constexpr int kRounds = 5000;
    for (int round = 0; round < kRounds; ++round) {
        audio.PlayOnce("Sounds/click_1.ogg", 1);
        audio.PlayOnce("Sounds/Level/lo_vi_song.ogg", 1);
        if (round % 10 == 0) audio.PlayOnce("Sounds/click_2.ogg", 1);
    }
    audio.PlayOnce("Sounds/het_gio.ogg", 1);

    // 10000 for the two sounds of each round, 500 for every tenth round and 1 for the last: 10501
    // in all.
    EXPECT_EQ(audio.OneShotCount(), 2u * kRounds + kRounds / 10 + 1);
    EXPECT_EQ(audio.TimesPlayed("lo_vi_song"), static_cast<size_t>(kRounds));
    EXPECT_EQ(audio.TimesPlayed("click"), static_cast<size_t>(kRounds + kRounds / 10)) << "a part of the name counts every file holding it";
    EXPECT_EQ(audio.TimesPlayed("het_gio"), 1u);
    EXPECT_EQ(audio.TimesPlayed("bo_keu"), 0u);
    ASSERT_FALSE(audio.RecentOneShots().empty());
    EXPECT_EQ(audio.RecentOneShots().back(), "het_gio");
    // The last round is 4999, not a multiple of ten, so lo_vi_song was its final sound. Names are
    // listed without folder or extension.
    EXPECT_EQ(audio.RecentOneShots()[audio.RecentOneShots().size() - 2], "lo_vi_song");
    EXPECT_LT(audio.RecentOneShots().size(), 1000u) << "the names of thousands of sounds are not all kept";
}

}  // namespace
