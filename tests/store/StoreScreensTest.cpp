/*
 * Checks what the player sees of the store: figures, notices, pop-ups, translated words, shelves,
 * queues and the guided openings of two missions. A test changes the game's data directly or taps
 * a node, lets frames or seconds pass so that the scene can follow, and then reads picture names,
 * label texts or screen rectangles by node path. Image names and labels serve the first group of
 * tests, measured rectangles and drawing order the second. The last group starts with a new
 * player, because the usual way of opening a mission marks its guides as done.
 */
#include <gtest/gtest.h>

#include "common/DialogAbs.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Animator.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"
#include "store/Customer.hpp"
#include "store/EmployeeScript.hpp"
#include "store/StoreState.hpp"
#include "support/LayoutAudit.hpp"

#include "StoreFixture.hpp"

namespace {

// Tests of single pictures, labels and pop-ups. Quiet() is called test by test here, since some
// tests need customers to be able to arrive.
class StoreScreensTest : public storetest::StoreFixture {
protected:
    // A missing node or sprite gives a text with the path instead of a null access, so a failed
    // comparison names what was not found.
    std::string Picture(const std::string& path) {
        platform::Node* node = platform::SceneManager::FindPath(path);
        auto* sprite = node ? node->GetComponent<platform::Sprite>() : nullptr;
        return sprite ? sprite->Image() : "<no picture at " + path + ">";
    }
};

TEST_F(StoreScreensTest, EachStaffedCounterShowsItsFigureInItsStateAndLevel) {
    Play(6);
    Quiet();
    EXPECT_EQ(Picture("UI Root/Employee/Counter0/sakura0"), "Shop/Staff/sakura0/stand");
    EXPECT_EQ(Picture("UI Root/Employee/Counter2/sarah0"), "Shop/Staff/sarah0/stand");
    // Stars are numbered from 0 and follow the level, so a level 1 member has Star0 and no Star1.
    EXPECT_TRUE(Exists("UI Root/Employee/Counter1/Plate/Star0"));
    EXPECT_FALSE(Exists("UI Root/Employee/Counter1/Plate/Star1"));
    struct Case {
        const char* state;
        const char* picture;
        bool alert;
    };
    // A state and its picture differ in name: "fix_lazy" keeps the lazy picture but drops the
    // alert, because care has begun, and the two training states borrow "sell" and "stand". The
    // order matters, as the last case leaves counter 1 in training for the check after the loop.
    for (Case c : {Case{"sick", "sick", true}, Case{"fix_lazy", "lazy", false}, Case{"training", "sell", false},
                   Case{"training_stand", "stand", false}}) {
        ASSERT_EQ(Run(std::string("set Counter[1].state ") + c.state), std::string("Counter[1].state = ") + c.state);
        Step(1);
        EXPECT_EQ(Picture("UI Root/Employee/Counter1/peter0"), std::string("Shop/Staff/peter0/") + c.picture) << c.state;
        EXPECT_EQ(Exists("UI Root/Employee/Counter1/Alert"), c.alert) << c.state;
    }
    EXPECT_TRUE(Exists("UI Root/Employee/Counter1/Training"));
    EXPECT_FALSE(Exists("UI Root/Employee/TxtNotify"));
    EXPECT_FALSE(Exists("UI Root/Employee/GiftBox"));  // mission 6 has no weather gift
}

TEST_F(StoreScreensTest, BeforeTheStaffHouseOpensTheEmptyStoreSaysWhichMissionOpensIt) {
    struct Case {
        int mission;
        const char* language;
        const char* notice;
    };
    // The notice depends on the mission as well as the language: mission 1 names the mission that
    // opens the staff house, while mission 2 already sends the player to town.
    for (const Case& c : {Case{1, "English", "The staff house opens in mission 2"}, Case{1, "Vietnamese", "Nhà nhân viên mở ở nhiệm vụ 2"},
                          Case{2, "English", "Go to town to hire staff"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.mission));
        // Set before the mission opens, so that the store is built with this language.
        profileState.player.language = c.language;
        ASSERT_EQ(Run("mission " + std::to_string(c.mission)), "mission = " + std::to_string(c.mission));
        profileState.player.guidedLevels.assign(100, true);
        ASSERT_TRUE(WaitForScene(testsupport::MissionStartScene()));
        CloseNewItems();
        // A mission can start in another place, but the notice belongs to the store's scene, so
        // the test goes there with the button.
        if (Scene() != "Store") {
            Tap("CommonObject/Btn_Shop");
            ASSERT_TRUE(WaitForScene("Store"));
            Step(2);
        }
        ASSERT_EQ(Shop()->numberOfStaff, 0);
        EXPECT_EQ(Label("UI Root/Employee/TxtNotify/Text"), c.notice);
    }
}

TEST_F(StoreScreensTest, WithNobodyHiredTheStoreSendsThePlayerToTown) {
    Play(2);
    EXPECT_EQ(Shop()->numberOfStaff, 0);
    EXPECT_TRUE(Exists("UI Root/Employee/TxtNotify"));
    // Arrivals were not switched off here, so an empty queue after 30 seconds is due to the
    // missing staff.
    StepSeconds(30);
    EXPECT_EQ(Shop()->QueueLength(0), 0);  // no counter takes customers
    Shop()->AddStaff(1, 30, 30, 30, 12, 1);
    Step(2);
    EXPECT_FALSE(Exists("UI Root/Employee/TxtNotify"));
    EXPECT_TRUE(Exists("UI Root/Employee/Counter0/sakura0"));
    TapAndSettle("UI Root/Employee/Counter0");
    ASSERT_TRUE(Exists("UI Root/Employee/Frame0"));
    EXPECT_EQ(Label("UI Root/Employee/Frame0/Main/Level"), "Level 1");
    EXPECT_EQ(Label("UI Root/Employee/Frame0/Main/Speed"), "30");
}

TEST_F(StoreScreensTest, TheWeatherGiftIsChosenFromTheBoxAndShownOnIt) {
    Play(9);
    Quiet();
    ASSERT_TRUE(Exists("UI Root/Employee/GiftBox"));
    // The picture's name is "Hop_" followed by the chosen item. Nothing is chosen yet, so it ends
    // at the underscore; after the choice of "O" it is "Hop_O".
    EXPECT_EQ(Picture("UI Root/Employee/GiftBox"), "Shop/ItemWeather/Hop_");
    // Opens a staff frame first, so that the test can see the gift chooser close it.
    TapAndSettle("UI Root/Employee/Counter0");
    TapAndSettle("UI Root/Employee/GiftBox");
    EXPECT_TRUE(Exists("UI Root/Employee/GiftBox/Chooser"));
    EXPECT_FALSE(Exists("UI Root/Employee/Frame0"));  // one pop-up at a time
    TapAndSettle("UI Root/Employee/GiftBox/Chooser/Main/O");
    EXPECT_FALSE(Exists("UI Root/Employee/GiftBox/Chooser"));
    EXPECT_EQ(CommonObjectScript::Instance()->itemSelected, "O");
    EXPECT_EQ(Picture("UI Root/Employee/GiftBox"), "Shop/ItemWeather/Hop_O");
}

TEST_F(StoreScreensTest, TheFloorTheBackKeyAndResumingClosePopUps) {
    Play(6);
    Quiet();
    TapAndSettle("UI Root/Employee/Counter1");
    ASSERT_TRUE(Exists("UI Root/Employee/Frame1"));
    // The back key closes it too.
    Back();
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/Employee/Frame1"));
    // The pop-up uses up the back key. Had the key gone further, the pause panel would be open
    // now.
    EXPECT_FALSE(Exists("CommonObject/PanelPause"));
    TapAndSettle("UI Root/Employee/Counter1");
    // A tap on the floor (the counters stand on it, so the floor's own button is pressed).
    platform::SceneManager::FindPath("UI Root/Store/Background")->GetComponent<platform::Button>()->Click();
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/Employee/Frame1"));
    TapAndSettle("UI Root/Employee/Counter1");
    Tap("UI Root/Employee/Frame1/Main/Btn_Fire");
    StepSeconds(0.5f);
    ASSERT_TRUE(DialogAbs::state.isViewPoppup);
    Back();
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("AudioControl/DialogConfirm"));
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    // The back key answers the fire question like Cancel does: the question closes and all three
    // stay hired.
    EXPECT_EQ(Shop()->numberOfStaff, 3);
    EXPECT_FALSE(Exists("CommonObject/PanelPause"));  // the key closed the question, not opened the pause
    TapAndSettle("UI Root/Employee/Counter2");
    ASSERT_TRUE(Exists("UI Root/Employee/Frame2"));
    // The frame is open when the game pauses and nothing taps it afterwards, so its closing comes
    // from the pause and resume alone.
    ASSERT_EQ(Run("pause"), "pause = ok");
    ASSERT_EQ(Run("resume"), "resume = ok");
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/Employee/Frame2"));
}

TEST_F(StoreScreensTest, InVietnameseTheStoresOwnWordsAreVietnamese) {
    // The language goes into the stored preference and into the profile, both before the mission
    // opens. The check after Play() makes sure that opening the mission did not change it back.
    Run("pref-text language Vietnamese");
    profileState.player.language = "Vietnamese";
    Play(6);
    ASSERT_EQ(profileState.player.language, "Vietnamese");
    TapAndSettle("UI Root/Employee/Counter0");
    EXPECT_EQ(Label("UI Root/Employee/Frame0/Main/Btn_Fire/Label"), "Sa thải");
    EXPECT_EQ(Label("UI Root/Employee/Frame0/Main/Level"), "Cấp 1");
    Tap("UI Root/Employee/Frame0/Main/Btn_Fire");
    StepSeconds(0.5f);
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/Logo/Title"), "SA THẢI");
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/TextShow"), "Bạn muốn sa thải nhân viên này");
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/Ok/LabelOK"), "Đồng ý");
}

TEST_F(StoreScreensTest, ALanguageSwitchInTheStoreRewritesItsWordsAtOnce) {
    Play(6);
    TapAndSettle("UI Root/Employee/Counter0");
    ASSERT_EQ(Label("UI Root/Employee/Frame0/Main/Btn_Fire/Label"), "Fire");
    // The staff frame stays open beneath the pause panel and the settings. Its label therefore has
    // to be rewritten in place, not just filled in when the frame is next opened.
    Tap("CommonObject/Btn_Pause");
    StepSeconds(0.6f);
    Tap("CommonObject/PanelPause/Main/PanelRight/Setting");
    StepSeconds(0.6f);
    Tap("AudioControl/DialogSetting/Main/Language");
    Step(2);
    EXPECT_EQ(Label("UI Root/Employee/Frame0/Main/Btn_Fire/Label"), "Sa thải");
    // The same button switches back, which shows that the rewriting works in both directions.
    Tap("AudioControl/DialogSetting/Main/Language");
    Step(2);
    EXPECT_EQ(Label("UI Root/Employee/Frame0/Main/Btn_Fire/Label"), "Fire");
}

TEST_F(StoreScreensTest, InVietnameseAWeatherTipIsCalledATip) {
    Run("pref-text language Vietnamese");
    profileState.player.language = "Vietnamese";
    Play(9);  // uses the weather gift
    Shop()->cusDatas[0][0] = Customer(0);
    // Ends a service directly instead of waiting for one, for the customer just put at the head of
    // counter 0. The second argument is the stars and the third the money; the tip of 40 is half
    // of the 80 given here.
    Shop()->IsCompleteService(0, 3, 80, true);
    Step(1);
    EXPECT_EQ(Label("UI Root/PanelCustomer/bonus/Body/Label0"), "+40 tiền boa");
}

TEST_F(StoreScreensTest, LeavingTheStoreWithAStaffProblemMarksItsButtonOnce) {
    Play(6);
    Quiet();
    StaffAt(0).statement = "lazy";
    Tap("CommonObject/Btn_Farm");
    ASSERT_TRUE(WaitForScene("Farm"));
    Step(2);
    // The warning flag is already cleared while the button still blinks: the flag starts the
    // animation once, and the animation then goes on without it.
    EXPECT_FALSE(storeState.isNeedWarning);
    // The pointer is used again after the store has loaded, which relies on the CommonObject nodes
    // outliving a change of scene.
    auto* blink = platform::SceneManager::FindPath("CommonObject/Btn_Shop")->GetComponent<platform::Animator>();
    EXPECT_EQ(blink->CurrentState(), "Active");
    // Back in the store, the mark goes.
    Tap("CommonObject/Btn_Shop");
    ASSERT_TRUE(WaitForScene("Store"));
    Step(2);
    EXPECT_NE(blink->CurrentState(), "Active");
}

// What the player must see of the store: the stock on the shelves and the faces in the queues.
class StoreViewTest : public storetest::StoreFixture {
protected:
    // Returns the sprite itself, because the layout checks need its bounds and its place in the
    // drawing order, not its image name.
    platform::Sprite& PictureAt(const std::string& path) {
        platform::Node* node = platform::SceneManager::FindPath(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<platform::Sprite>();
    }
    /// How much of a product's stock on the shelf something in front of it hides (0 to 1).
    float HiddenStock(int product) {
        // A shelf item is named after its product, not its place, so product 17 is Item10 wherever
        // it stands. This lets a test follow a product that moves to another place.
        platform::Sprite& picture = PictureAt("UI Root/Store/Shelves/Item" + std::to_string(product - 7));
        return testsupport::LayoutAudit::HiddenShare(Canvas(), picture, picture.ScreenBounds());
    }
};

TEST_F(StoreViewTest, StockOnTheShelvesIsNotHiddenBehindTheStaffTheirBubblesOrTheFrame) {
    Play(6);
    Quiet();
    // The customers are there for their bubbles, not to buy. The test runs six frames in all, far
    // less than a 5 second service, so no sale changes the stock.
    for (int counter = 0; counter < 3; ++counter) Queue(counter, 7 + counter);  // every bubble shows
    // Ten kinds, among them those whose places used to be behind the cashiers (grape juice, ...).
    levelState.arrayProducts.fill(0);
    const int products[] = {7, 8, 11, 14, 16, 17, 19, 20, 21, 22};
    for (int product : products) Stock(product) = 9;
    Step(2);
    for (int product : products) EXPECT_EQ(HiddenStock(product), 0) << "product " << product;
    // An eleventh kind has to wait behind a cashier; once a kind in view sells out it comes forward.
    Stock(9) = 9;
    Step(2);
    EXPECT_GT(HiddenStock(9), 0.1f);
    Stock(17) = 0;
    Step(2);
    EXPECT_FALSE(Exists("UI Root/Store/Shelves/Item10"));
    EXPECT_EQ(HiddenStock(9), 0);
    // Product 22 is measured again to show that bringing product 9 forward did not push another
    // kind out of view.
    EXPECT_EQ(HiddenStock(22), 0);
}

// A sale floats its money, its stars and its tip up together: none runs over another on the way.
TEST_F(StoreViewTest, ASalesMoneyStarsAndTipRiseWithoutRunningOverEachOther) {
    Play(9);  // uses the weather gift, so a tip can come
    Quiet();
    Shop()->cusDatas[0][0] = Customer(0);
    Shop()->IsCompleteService(0, 5, 75, true);
    // Joins the bounds of a value's picture and text into one rectangle. It starts inside out,
    // with left at 1e9 and right at -1e9, so the first visible part replaces it entirely. If the
    // value is missing or has no visible part it stays that way and overlaps nothing, so a tip
    // that has gone passes the checks.
    auto shown = [](const std::string& name) {
        platform::Rect all{1e9f, 1e9f, -1e9f, -1e9f};
        platform::Node* value = platform::SceneManager::FindPath("UI Root/PanelCustomer/" + name + "/Body");
        if (!value) return all;
        for (const char* part : {"Picture", "Label0"}) {
            platform::Node* node = value->Find(part);
            auto* widget = node ? node->GetComponent<platform::Widget>() : nullptr;
            if (!widget || !node->ActiveInHierarchy()) continue;
            const platform::Rect r = widget->ScreenBounds();
            all = {std::min(all.left, r.left), std::min(all.bottom, r.bottom), std::max(all.right, r.right), std::max(all.top, r.top)};
        }
        return all;
    };
    Step(1);
    ASSERT_EQ(Label("UI Root/PanelCustomer/gold/Body/Label0"), "+75");
    ASSERT_EQ(Label("UI Root/PanelCustomer/star/Body/Label0"), "+5");
    // Both comparisons involve the money, so the loop ends when it disappears. The limit of 150
    // frames stops the test from running on if it never does.
    for (int frame = 0; frame < 150 && Exists("UI Root/PanelCustomer/gold"); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const platform::Rect gold = shown("gold"), star = shown("star"), tip = shown("bonus");
        EXPECT_TRUE(gold.Intersect(star).Empty()) << "+75 over +5";
        EXPECT_TRUE(gold.Intersect(tip).Empty()) << "+75 over the tip";
        Step(1);
    }
}

TEST_F(StoreViewTest, FullQueuesShowEveryFaceAndStayAboveTheBottomButtons) {
    Play(6);
    Quiet();
    for (int counter = 0; counter < 3; ++counter)
        for (int place = 0; place < 5; ++place) Queue(counter, 7, place % 10);
    Step(2);
    for (int counter = 0; counter < 3; ++counter)
        for (int place = 0; place < 5; ++place) {
            SCOPED_TRACE("counter " + std::to_string(counter) + ", place " + std::to_string(place));
            // The scene numbers the places through all the counters, five to each: counter 2,
            // place 3 is Place13.
            platform::Sprite& figure = PictureAt("UI Root/PanelCustomer/Place" + std::to_string(counter * 5 + place) + "/Customer");
            const platform::Rect body = figure.ScreenBounds();
            // The face: the middle of the head, which fills the upper part of the figure.
            const float width = body.right - body.left, height = body.top - body.bottom;
            // Takes the middle 40 percent of the width, from 15 to 55 percent below the top. For a
            // figure 100 wide and 200 high that is 30 to 70 across and 30 to 110 down from its top
            // edge.
            const platform::Rect face{body.left + width * 0.3f, body.top - height * 0.55f, body.right - width * 0.3f,
                                      body.top - height * 0.15f};
            EXPECT_EQ(testsupport::LayoutAudit::HiddenShare(Canvas(), figure, face), 0);
            // Other things may cover the body, such as a neighbour in the queue, but nothing whose
            // path begins with "CommonObject/", where the shared buttons are.
            for (const std::string& over : testsupport::LayoutAudit::DrawnOver(Canvas(), figure, body))
                EXPECT_EQ(over.rfind("CommonObject/", 0), std::string::npos) << over;
        }
}

}  // namespace

namespace {

// The store's share of the guides of missions 2 and 6, played with the guides switched on.
class StoreGuideTest : public storetest::StoreFixture {
protected:
    // GoogleTest runs the constructor before SetUp() and the test body, so the new player is in
    // place before a mission opens.
    StoreGuideTest() { NewPlayer(); }
    // Does what Play() does without marking the guides as done, and waits for the store because
    // the guided missions used here start there. A failed ASSERT leaves this helper alone; the
    // calling test goes on.
    void PlayGuided(int mission) {
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        ASSERT_TRUE(WaitForScene("Store"));
        Step(2);
        ASSERT_TRUE(levelState.isGuide);
    }
};

TEST_F(StoreGuideTest, MissionSixsGuideOpensWithEveryStaffMemberInTrouble) {
    PlayGuided(6);
    EXPECT_EQ(StaffAt(0).statement, "sick");
    EXPECT_EQ(StaffAt(1).statement, "sleep");
    EXPECT_EQ(StaffAt(2).statement, "lazy");
    // Nothing else runs during the guide: no arrivals.
    StepSeconds(30);
    // Quiet() was not called, so it is the guide that holds the customers back.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Shop()->QueueLength(c), 0);
}

TEST_F(StoreGuideTest, MissionTwosGuideBringsOneCustomerOnceTheFirstStaffMemberIsHired) {
    PlayGuided(2);
    StepSeconds(2);
    EXPECT_EQ(Shop()->QueueLength(0), 0);
    Shop()->AddStaff(1, 30, 30, 30, 12, 1);
    // One frame is enough: the guide waits for the hiring and places its customer, of kind 0, at
    // once. In the 2 seconds before, with nobody hired, none came.
    Step(1);
    EXPECT_EQ(Shop()->QueueLength(0), 1);
    EXPECT_EQ(At(0, 0).typeCustomer, 0);
    StepSeconds(5);
    EXPECT_EQ(Shop()->QueueLength(0), 1);  // one at a time
}

}  // namespace
