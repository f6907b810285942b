/*
 * Exercises the social layer with no real network behind it. The service tests, the wording of
 * inbox rows, the joining of friend ids and the naming of picture files work on plain inputs. The
 * reward tests need the game fixture, because they pass through stored preferences and the
 * profile: a friend count is stored, CheckEvent turns it into one key for each milestone reached,
 * and Claim pays the diamonds.
 */
#include <gtest/gtest.h>

#include "frontend/AvatarCache.hpp"
#include "frontend/FriendMilestones.hpp"
#include "frontend/NoSocialService.hpp"
#include "platform/Preferences.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/TestSocialService.hpp"

namespace {

using platform::Preferences;

using testsupport::TestSocialService;

TEST(SocialServiceTest, WithoutANetworkEveryListIsEmptyAndNobodyIsAFriend) {
    const NoSocialService none;
    EXPECT_EQ(none.PlayerId(), "");
    EXPECT_TRUE(none.Friends().empty());
    EXPECT_TRUE(none.Inbox().empty());
    EXPECT_EQ(none.FriendCount(), 0);
}

TEST(SocialServiceTest, AnInboxRowSaysWhoSentWhatInThePlayersLanguage) {
    const TestSocialService network;
    const auto inbox = network.Inbox();
    EXPECT_EQ(SocialService::RequestText(inbox[0], false, 16), "Lan: need a life. Accept and send back!");
    EXPECT_EQ(SocialService::RequestText(inbox[1], false, 16), "Minh: gave you a life. Accept and send back!");
    EXPECT_EQ(SocialService::RequestText(inbox[0], true, 16), "Lan: cần giúp đỡ. Chấp nhận để gửi tim!");
    // The line break in the name vanishes without leaving a space, and the limit counts
    // characters, not bytes: "Nguyễn ThịTh" is 12 characters long, and the ellipsis comes on top
    // of them.
    const SocialRequest longName{"r3", "AskLife", {"x", "Nguyễn Thị\nThanh Hương Giang"}};
    EXPECT_EQ(SocialService::RequestText(longName, false, 12), "Nguyễn ThịTh…: need a life. Accept and send back!")
        << "a name is plain text, shortened to fit";
}

// The comma separates the ids in the joined text, so "b,c" would read back as two friends. An
// empty id is dropped as well, which leaves "a,d" of the four.
TEST(SocialServiceTest, FriendIdsJoinedWithCommasLeaveOutIdsThatHoldOne) {
    const TestSocialService network;
    std::vector<std::string> ids;
    for (const SocialFriend& friendOf : network.Friends()) ids.push_back(friendOf.id);
    EXPECT_EQ(SocialService::JoinFriendIds(ids), "lan_01,minh-02");
    EXPECT_EQ(SocialService::JoinFriendIds({"a", "b,c", "", "d"}), "a,d");
}

// The id becomes part of a file name, so path separators, dots, spaces, letters outside ASCII and
// the empty id give no path at all, not a cleaned one.
TEST(AvatarCacheTest, OnlyPlainIdsNameAPictureInTheDataFolder) {
    const std::filesystem::path data = "/home/player/.local/share/cobblefield";
    EXPECT_EQ(AvatarCache::PictureFile(data, "lan_01"), data / "cacheavatar" / "lan_01.jpg");
    for (const char* id : {"../x", "", "a/b", "..", "x.jpg", "a b", "ü"}) EXPECT_EQ(AvatarCache::PictureFile(data, id), std::nullopt) << id;
}

class FriendMilestonesTest : public testsupport::GameFixture {};

TEST_F(FriendMilestonesTest, ThirtyOneFriendsShowTheBadgeAndBothRewardsPaySixDiamondsOnce) {
    GoToMap();
    Preferences::SetInt(FriendMilestones::key_data_total_friend, TestSocialService().FriendCount());
    FriendMilestones::CheckEvent();
    // A stored 0 marks a reward that is reached but not yet claimed. The default of -1 tells it
    // from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("EventFriend1", -1), 0);
    EXPECT_EQ(Preferences::GetInt("EventFriend2", -1), 0);
    EXPECT_FALSE(Preferences::HasKey("EventFriend3"));
    EXPECT_TRUE(FriendMilestones::BadgeShown());
    const int diamonds = profileState.player.diamond;
    const long commits = Preferences::CommitCount();
    EXPECT_TRUE(FriendMilestones::Claim(0));
    EXPECT_EQ(Preferences::CommitCount(), commits + 1) << "the key and the diamonds are one stored change";
    EXPECT_TRUE(FriendMilestones::Claim(1));
    EXPECT_FALSE(FriendMilestones::Claim(1)) << "a claimed reward pays no more";
    EXPECT_FALSE(FriendMilestones::Claim(2)) << "a milestone not reached pays nothing";
    // Checking again after both claims must not reopen them, or the badge would come back and the
    // six diamonds could be paid twice.
    FriendMilestones::CheckEvent();
    EXPECT_EQ(profileState.player.diamond, diamonds + 6);
    EXPECT_FALSE(FriendMilestones::BadgeShown());
}

TEST_F(FriendMilestonesTest, ADamagedFriendCountIsRepairedAndReachesNothing) {
    GoToMap();
    ExpectError("the stored friend count");
    for (const int stored : {-40, 2000000000}) {
        Preferences::SetInt(FriendMilestones::key_data_total_friend, stored);
        const int repaired = FriendMilestones::StoredFriendCount();
        EXPECT_GE(repaired, 0);
        EXPECT_LE(repaired, FriendMilestones::kMostFriends);
        EXPECT_EQ(Preferences::GetInt(FriendMilestones::key_data_total_friend), repaired) << stored;
    }
    // The loop left a repaired count behind, so the negative one is stored again for CheckEvent to
    // meet by itself.
    Preferences::SetInt(FriendMilestones::key_data_total_friend, -40);
    FriendMilestones::CheckEvent();
    EXPECT_FALSE(Preferences::HasKey("EventFriend1"));
    EXPECT_FALSE(FriendMilestones::BadgeShown());
}

}  // namespace
