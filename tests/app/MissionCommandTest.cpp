/*
 * Plays missions through script commands and taps, then gives the `mission` command in the middle
 * of a play and checks what is left of the old one. StartPlay brings a mission to one of its
 * places, and each test then sets up the state it wants to see dropped or kept. Time moves only as
 * the tests step it, so the waits after taps leave room for pop-ups and scene changes.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/GameFixture.hpp"

namespace {

// `mission N` inside a play ends that play as leaving it for the map does: nothing of it carries
// on into the next mission, whatever the script's path.
class MissionCommandTest : public testsupport::GameFixture {
protected:
    // place is the name of a button under CommonObject. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void StartPlay(int mission, const char* place) {
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        StepSeconds(3);
        Tap("CommonObject/NewItemsPopup/Main/Ok");
        StepSeconds(1);
        Tap(std::string("CommonObject/") + place);
        StepSeconds(3);
    }
};

TEST_F(MissionCommandTest, TheStoresStaffAndCustomersStayWithTheirPlay) {
    StartPlay(2, "Btn_City");
    Tap("UI Root/Town/Houses/House0");
    StepSeconds(1);
    Tap("UI Root/Town/Popups/PopupStaffHouse/Main/Details/Action");
    StepSeconds(1);
    Tap("UI Root/Town/Popups/PopupStaffHouse/Main/Close");
    StepSeconds(1);
    Tap("CommonObject/Btn_Shop");
    StepSeconds(20);
    // Proves that someone was hired, so that the 0 after the restart means something.
    ASSERT_EQ(Run("get ShopCenterScript.numberOfStaff"), "ShopCenterScript.numberOfStaff = 1");

    ASSERT_EQ(Run("mission 2"), "mission = 2");
    ASSERT_TRUE(WaitForScene("Store"));
    EXPECT_EQ(Run("get ShopCenterScript.numberOfStaff"), "ShopCenterScript.numberOfStaff = 0");
    EXPECT_EQ(Run("get Counter[0].staff"), "Counter[0].staff = 0");
    EXPECT_EQ(Run("get Customer[0][0].product"), "Customer[0][0].product = -1");
}

TEST_F(MissionCommandTest, AWheelLeftTurningDoesNotHoldTheNextPlaysLottery) {
    StartPlay(21, "Btn_City");
    Tap("UI Root/Town/Houses/House4");
    StepSeconds(1);
    Tap("UI Root/Town/Popups/PopupLottery/Main/Spin");
    StepSeconds(0.5f);
    // The play must end while the wheel turns, or the second half would prove nothing.
    ASSERT_EQ(Run("get LotteryController.isSpinning"), "LotteryController.isSpinning = true");

    StartPlay(21, "Btn_City");
    Tap("UI Root/Town/Houses/House4");
    StepSeconds(1);
    // Closing the pop-up in the new play is the real check: it must not still be held by the old
    // spin.
    Tap("UI Root/Town/Popups/PopupLottery/Main/Close");
    StepSeconds(1);
    EXPECT_FALSE(Exists("UI Root/Town/Popups/PopupLottery/Main")) << "the popup closes";
}

// A mistake in the command ends nothing.
TEST_F(MissionCommandTest, AMissionNumberThatIsNoMissionLeavesThePlayRunning) {
    StartPlay(2, "Btn_Shop");
    // rfind with position 0 tests only the beginning, so the rest of the message may change.
    EXPECT_EQ(Run("mission 101").rfind("error: mission", 0), 0u);
    // Gives a scene change started by mistake some frames to show itself.
    Step(10);
    EXPECT_EQ(Scene(), "Store");
    EXPECT_TRUE(Exists("CommonObject/Btn_Farm"));
}

}  // namespace
