/*
 * Plays the map screen's friend features by tapping node paths and reading labels: login, the
 * inbox, the friend lists, the friend-count rewards and cached pictures. Tests of the offline case
 * go straight to the map. The others first attach a test social service, which supplies friends
 * and requests and records what the game sends or answers, so a test can check both the screen and
 * the outgoing call. Friend data and pictures have to be in place before the map is entered.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/DialogAbs.hpp"
#include "frontend/FriendMilestones.hpp"
#include "frontend/SocialService.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/TestSocialService.hpp"

namespace {

using platform::Preferences;
using testsupport::TestSocialService;

// The other three paths are built from this one, so it must stay first: globals in one source file
// are initialised in the order they are defined. Each ends in a slash so that a child's name can
// be appended directly.
const std::string kMap = "UI Root/Mission/";
const std::string kInbox = kMap + "Dialog/DialogMessage/Main/";
const std::string kList = kMap + "Dialog/DialogSelectFriend/Main/";
const std::string kEvent = kMap + "Dialog/DialogEventFriend/Main/";

class FriendsDialogs : public testsupport::GameFixture {
protected:
    // The service is attached before the map is entered, because tests look for the logged-in
    // buttons straight afterwards.
    void GoToMapLoggedIn() {
        SocialService::Attach(network);
        GoToMap();
    }
    void Open(const std::string& button) {
        Tap(button);
        StepSeconds(0.6f);
    }
    // Also checks the popup flag shared by the dialogs, so a dialog that vanishes but leaves the
    // map blocked fails here. Use it only where no other dialog follows the closed one.
    void CloseWith(const std::string& button) {
        Tap(button);
        StepSeconds(0.6f);
        EXPECT_FALSE(DialogAbs::state.isViewPoppup) << "closing " << button << " leaves the map free";
    }
    /// Hearts go below five, with the next one a whole refill away, so the refill dialog opens.
    void SpendHearts() {
        Run("set VariableSystem.heart 3");
        // The value is a point in time, the test clock plus 600, not a duration. The cast keeps
        // the text a whole number, since to_string writes decimals for a floating value.
        Run("set AudioControl.time_add_heart " + std::to_string(static_cast<long long>(kClock) + 600));
    }
    std::string Picture(const std::string& path) {
        platform::Node* node = platform::Node::FindByName("UI Root");
        // Find gets a path relative to the root node, so the prefix is cut off: "UI Root/Mission/"
        // becomes "Mission/". The cut is by length alone, so a path must begin with that prefix. A
        // missing root, node or sprite ends in the text below, which puts the path into the
        // failure message instead of crashing.
        node = node ? node->Find(path.substr(std::string("UI Root/").size())) : nullptr;
        auto* sprite = node ? node->GetComponent<platform::Sprite>() : nullptr;
        return sprite ? sprite->Image() : "<no picture at " + path + ">";
    }
    /// Puts a picture into the friends' picture folder beside the profile, as a network would.
    void CachePicture(const std::string& userId) {
        const std::filesystem::path folder = ProfileDir() / "cacheavatar";
        std::filesystem::create_directories(folder);
        // The user id becomes the file name, and PNG data is stored under a .jpg ending. copy_file
        // throws if the target already exists, so cache a picture once per user in a test.
        std::filesystem::copy_file(std::filesystem::path(COBBLEFIELD_ASSETS) / "Common/icons/star.png", folder / (userId + ".jpg"));
    }

    // Shared with the game through Attach, so a test can still read what was recorded. It outlives
    // Restart within a test, and each test starts with a new one.
    std::shared_ptr<TestSocialService> network = std::make_shared<TestSocialService>();
};

TEST_F(FriendsDialogs, WithoutANetworkTheMapOffersLoginWhichSaysNoConnectionCouldBeMade) {
    GoToMap();
    EXPECT_TRUE(Exists(kMap + "Button/ButtonLogin"));
    for (const char* button : {"ButtonShowMessage", "ButtonInviteFriend", "ButtonHelpFriend"})
        EXPECT_FALSE(Exists(kMap + "Button/" + button)) << "nobody is logged in: no " << button;
    EXPECT_EQ(Label(kMap + "Button/ButtonLogin/Label"), "LOG IN");
    Open(kMap + "Button/ButtonLogin");
    const std::string login = kMap + "Dialog/DialogLogin/Main/";
    EXPECT_EQ(Label(login + "Logo/name"), "CONNECT");
    EXPECT_EQ(Label(login + "Nothank/Label"), "No, thanks");
    // CloseWith does not fit here: it expects no popup to be left, but a confirm dialog takes the
    // login dialog's place.
    Tap(login + "Login");
    StepSeconds(0.6f);
    EXPECT_FALSE(Exists(login));
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/Logo/Title"), "Log in");
    CloseWith("AudioControl/DialogConfirm/Main/Ok");
    Open(kMap + "Button/ButtonLogin");
    CloseWith(login + "Nothank");
}

TEST_F(FriendsDialogs, WithoutANetworkAskingFriendsFromTheRefillShowsAnEmptyListAndSendsNothing) {
    GoToMap();
    SpendHearts();
    Open(kMap + "Button/Life/Add");
    Open(kMap + "Dialog/DialogRefill/Main/AskFriends");
    EXPECT_EQ(Label(kList + "Title"), "Ask your friends for hearts");
    EXPECT_EQ(Label(kList + "Empty"), "No friends here yet. Log in to play with your friends!");
    for (const char* hidden : {"CheckboxSelectAll", "SendInvite", "SendLife", "SendAskLife", "ScrollView/Grid/Row1"})
        EXPECT_FALSE(Exists(kList + hidden)) << hidden;
    CloseWith(kList + "Close");
    EXPECT_EQ(profileState.player.heart, 3) << "asking friends gives no heart by itself";
}

TEST_F(FriendsDialogs, WithoutANetworkTheFriendsEventHasNoRewardAndNoBadge) {
    GoToMap();
    Open(kMap + "Button/ButtonEvent");
    EXPECT_FALSE(Exists(kMap + "Button/ButtonEvent/Count"));
    for (int row = 1; row <= 5; ++row) EXPECT_FALSE(Exists(kEvent + "Button" + std::to_string(row))) << row;
    EXPECT_EQ(Label(kEvent + "Empty/Label"), "Play with more friends to earn diamonds!");
    CloseWith(kEvent + "Close");
    // The default of 0 means this passes whether the key was never written or holds zero.
    EXPECT_EQ(Preferences::GetInt(FriendMilestones::key_data_total_friend, 0), 0);
}

TEST_F(FriendsDialogs, TheInboxShowsHeartsSentAndAskedForOnTheirTabsAndSendAnswersOne) {
    GoToMapLoggedIn();
    EXPECT_FALSE(Exists(kMap + "Button/ButtonLogin"));
    // The badge counts both kinds together: one heart received and one asked for.
    EXPECT_EQ(Label(kMap + "Button/ButtonShowMessage/Texture/CountMessage"), "2");
    Open(kMap + "Button/ButtonShowMessage");
    EXPECT_FALSE(Exists(kMap + "Button/ButtonShowMessage/Texture")) << "opening the inbox reads the requests";
    EXPECT_EQ(Label(kInbox + "Logo/name"), "MESSAGES");
    EXPECT_EQ(Label(kInbox + "ScrollView/GridReceive/Row1/Content"), "Minh: gave you a life. Accept and send back!");
    EXPECT_FALSE(Exists(kInbox + "ScrollView/GridReceive/Row2"));
    EXPECT_FALSE(Exists(kInbox + "ScrollView/GridRequest"));
    Tap(kInbox + "Request");
    Step(1);
    EXPECT_EQ(Label(kInbox + "ScrollView/GridRequest/Row1/Content"), "Lan: need a life. Accept and send back!");
    EXPECT_EQ(Label(kInbox + "ScrollView/GridRequest/Row1/ButtonSend/Label"), "Send");
    EXPECT_FALSE(Exists(kInbox + "StateInbox"));
    Tap(kInbox + "ScrollView/GridRequest/Row1/ButtonSend");
    Step(2);
    // Comparing the whole list shows that exactly one request was answered, and that the received
    // heart on the other tab was left alone.
    EXPECT_EQ(network->answered, std::vector<std::string>{"r1"});
    EXPECT_FALSE(Exists(kInbox + "ScrollView/GridRequest/Row1"));
    EXPECT_EQ(Label(kInbox + "StateInbox"), "No messages yet");
    CloseWith(kInbox + "Close");
}

TEST_F(FriendsDialogs, EachFriendListModeSendsAllTheTickedFriendsWithItsOwnButton) {
    struct Case {
        const char* opens;  // from the map, or the refill's Ask friends
        const char* title;
        const char* send;
        SocialSend sent;
    };
    const Case cases[] = {
        {"Button/ButtonInviteFriend", "Invite your friends to play", "SendInvite", SocialSend::Invite},
        {"Button/ButtonHelpFriend", "Send hearts to your friends", "SendLife", SocialSend::Life},
        {"Dialog/DialogRefill/Main/AskFriends", "Ask your friends for hearts", "SendAskLife", SocialSend::AskLife},
    };
    GoToMapLoggedIn();
    // Needed only by the third case, whose list is reached through the refill dialog; the loop
    // opens that dialog first when the path starts with it.
    SpendHearts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.send);
        // Cleared for each case, so the size check below counts this case's send alone. That check
        // is an ASSERT because reading sent[0] from an empty list would be undefined.
        network->sent.clear();
        if (std::string(c.opens).starts_with("Dialog/DialogRefill")) Open(kMap + "Button/Life/Add");
        Open(kMap + c.opens);
        EXPECT_EQ(Label(kList + "Title"), c.title);
        for (const char* send : {"SendInvite", "SendLife", "SendAskLife"})
            EXPECT_EQ(Exists(kList + send), std::string(send) == c.send) << send;
        EXPECT_EQ(Label(kList + "ScrollView/Grid/Row1/Name"), "Lan");
        EXPECT_EQ(Label(kList + "ScrollView/Grid/Row2/Name"), "Minh");
        Tap(kList + "CheckboxSelectAll");
        Step(1);
        EXPECT_TRUE(Exists(kList + "ScrollView/Grid/Row1/Checkbox/Checkmark"));
        EXPECT_TRUE(Exists(kList + "ScrollView/Grid/Row2/Checkbox/Checkmark"));
        Tap(kList + c.send);
        StepSeconds(0.6f);
        ASSERT_EQ(network->sent.size(), 1u);
        EXPECT_EQ(network->sent[0].first, c.sent);
        // The ids go out as one comma-separated string, in row order.
        EXPECT_EQ(network->sent[0].second, "lan_01,minh-02");
        EXPECT_FALSE(Exists(kList)) << "sending closes the list";
        EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    }
}

TEST_F(FriendsDialogs, ClearingOneFriendAfterSelectAllSendsOnlyTheOthersAndNobodyTickedSendsNothing) {
    GoToMapLoggedIn();
    Open(kMap + "Button/ButtonHelpFriend");
    EXPECT_FALSE(Exists(kList + "CheckboxSelectAll/Checkmark")) << "a list opens with nobody chosen";
    Tap(kList + "SendLife");
    Step(2);
    EXPECT_TRUE(network->sent.empty());
    EXPECT_TRUE(Exists(kList)) << "with nobody ticked the list stays for the player to choose";
    Tap(kList + "CheckboxSelectAll");
    Tap(kList + "ScrollView/Grid/Row1/Checkbox");
    Step(1);
    EXPECT_FALSE(Exists(kList + "CheckboxSelectAll/Checkmark")) << "not everyone is chosen any more";
    Tap(kList + "ScrollView/Grid/Row1/Checkbox");
    Step(1);
    EXPECT_TRUE(Exists(kList + "CheckboxSelectAll/Checkmark")) << "everyone is chosen again";
    // Row 1 has now been toggled three times since select all: cleared, ticked, cleared. Only row
    // 2 is still ticked, so a single id is sent.
    Tap(kList + "ScrollView/Grid/Row1/Checkbox");
    Tap(kList + "SendLife");
    StepSeconds(0.6f);
    ASSERT_EQ(network->sent.size(), 1u);
    EXPECT_EQ(network->sent[0].second, "minh-02");
}

TEST_F(FriendsDialogs, ThirtyOneFriendsShowTheBadgeAndBothRewardsPaySixDiamondsOnce) {
    GoToMapLoggedIn();
    Step(2);
    EXPECT_TRUE(Exists(kMap + "Button/ButtonEvent/Count"));
    const int diamonds = profileState.player.diamond;
    Open(kMap + "Button/ButtonEvent");
    EXPECT_EQ(Label(kEvent + "Logo/name"), "FRIEND REWARDS");
    EXPECT_EQ(Label(kEvent + "Button1/Goal"), "2 friends or more");
    EXPECT_EQ(Label(kEvent + "Button2/Goal"), "31 friends or more");
    EXPECT_EQ(Label(kEvent + "Button2/Reward"), "5");
    for (const char* unreached : {"Button3", "Button4", "Button5", "Empty"}) EXPECT_FALSE(Exists(kEvent + unreached)) << unreached;
    Tap(kEvent + "Button1/Get");
    Step(1);
    EXPECT_TRUE(Exists(kMap + "Button/ButtonEvent/Count")) << "one reward still waits";
    Tap(kEvent + "Button2/Get");
    Step(1);
    // Row 2 shows a reward of 5, so the total of 6 leaves 1 for row 1. Counting from the balance
    // read earlier keeps the check independent of the starting diamonds.
    EXPECT_EQ(profileState.player.diamond, diamonds + 6);
    for (const char* row : {"Button1", "Button2"}) {
        EXPECT_TRUE(Exists(kEvent + row + "/Complete")) << row;
        EXPECT_FALSE(Exists(kEvent + row + "/Get")) << row;
    }
    EXPECT_FALSE(Exists(kMap + "Button/ButtonEvent/Count"));
    CloseWith(kEvent + "Close");
    StepSeconds(1.5f);  // the diamonds' effect ends
    Restart();
    // The same service is attached again after the restart, so the friend count still reaches row
    // 2's goal and only the saved claim can show it as complete. The balance check then proves
    // that nothing was paid twice.
    SocialService::Attach(network);
    GoToMap();
    Open(kMap + "Button/ButtonEvent");
    EXPECT_TRUE(Exists(kEvent + "Button2/Complete")) << "a claimed reward stays claimed";
    EXPECT_EQ(profileState.player.diamond, diamonds + 6);
}

TEST_F(FriendsDialogs, CachedPicturesReplaceTheStandInsOfFriendsAndOfThePlayersMarker) {
    const std::string marker = kMap + "ScrollPanel/MapBuilder/Background1/MissionItem/1/Grid/Me";
    GoToMap();
    EXPECT_EQ(Picture(marker), "Mission/map/avatar_me") << "without a cached picture the marker keeps its own";
    CachePicture("Me");
    CachePicture("lan_01");
    Restart();
    GoToMapLoggedIn();
    EXPECT_EQ(Picture(marker), "cacheavatar/Me");
    Open(kMap + "Button/ButtonInviteFriend");
    EXPECT_EQ(Picture(kList + "ScrollView/Grid/Row1/Avatar"), "cacheavatar/lan_01");
    EXPECT_EQ(Picture(kList + "ScrollView/Grid/Row2/Avatar"), "Mission/ui/avatar_friend");
}

TEST_F(FriendsDialogs, AFriendsNameIsPlainTextShortenedToFitItsRow) {
    // Replaces the default friends before the map is entered. The first name has 32 characters and
    // is shown as 24 plus an ellipsis, cut inside a word but never inside an accented letter,
    // which takes several bytes in UTF-8. In the second, the line break is dropped without a space
    // in its place.
    network->friends = {{"x1", "Nguyễn Thị Thanh Hương Giang Hoa"}, {"x2", "Line\nbreak"}};
    GoToMapLoggedIn();
    Open(kMap + "Button/ButtonInviteFriend");
    EXPECT_EQ(Label(kList + "ScrollView/Grid/Row1/Name"), "Nguyễn Thị Thanh Hương G…");
    EXPECT_EQ(Label(kList + "ScrollView/Grid/Row2/Name"), "Linebreak");
}

}  // namespace
