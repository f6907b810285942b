/*
 * Plays the town by tapping houses, popups and timers, and checks the money, diamonds, mission
 * records and screen texts that follow. Most tests start mission 20, buy something in a house and
 * let seconds pass. A purchase that takes time runs on a timer that goes on in other scenes; when
 * it ends its effect is applied and its result is shown, or queued until the player is back in
 * town. Some tests write prices, stock or staff into the shared state first, and those writes must
 * come before the tap that uses them.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/NotYetBuilt.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/ScrollView.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/Staff.hpp"
#include "store/StoreState.hpp"
#include "town/LotteryController.hpp"
#include "town/MultimediaResultController.hpp"
#include "town/StaffHouseControlScript.hpp"
#include "town/TimerController.hpp"
#include "town/TownFixture.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownsController.hpp"
#include "town/VillageResearchController.hpp"

namespace {

using towntest::TownFixture;
using Town = TownScenesController;

// An empty text means that the button or its animator was not found.
std::string CityButtonState() {
    platform::Node* button = platform::SceneManager::FindPath("CommonObject/Btn_City");
    auto* animator = button ? button->GetComponent<platform::Animator>() : nullptr;
    return animator ? animator->CurrentState() : "";
}

// The popup nodes stay in the scene while closed, so a test can fetch a component from one before
// opening its house. Exists is false for a closed popup.
std::string Popup(const std::string& name) { return "UI Root/Town/Popups/" + name; }

TEST_F(TownFixture, HousesAreOpenAsTheMissionListsThemAndALockedOneNamesItsMission) {
    PlayInTown(20);
    // In order of house number: staff house, supermarket, advertising, market research, lottery
    // and technology. The other tests open them by these numbers.
    const char* states[] = {"open", "locked", "open", "open", "open", "open"};
    for (int house = 0; house < 6; ++house) EXPECT_EQ(Get("Town.house[" + std::to_string(house) + "]"), states[house]) << house;
    OpenHouse(1);
    EXPECT_TRUE(Exists("UI Root/Town/Note"));
    EXPECT_EQ(Label("UI Root/Town/Note/Label"), "Unlocks in mission 21");
    EXPECT_FALSE(Exists(Popup("PopupSupermarket")));
    platform::Node* note = platform::SceneManager::FindPath("UI Root/Town/Note");
    // A copy of the note's position, so the later comparison is with the place the first tap gave
    // it.
    auto where = note->position;
    OpenHouse(4);
    EXPECT_TRUE(Exists(Popup("PopupLottery")));
    Tap(Popup("PopupLottery/Main/Close"));
    StepSeconds(0.5f);
    // A second locked tap while the note shows changes nothing.
    OpenHouse(1);
    EXPECT_EQ(note->position.x, where.x);
    // No tap closes the note: it goes away by itself.
    StepSeconds(3);
    EXPECT_FALSE(Exists("UI Root/Town/Note"));
}

TEST_F(TownFixture, ATechnologyUpgradeRaisesTheMachineTypeAfterTwoGameDays) {
    StartMission(20);
    // The farm's start lists the given machines that can still be upgraded: the bakery and the dairy.
    factoryState.SetMachinesOwned({1, 4});
    // The factory is visited before the town so that the owned machines stand at their places and
    // can be asked for as Machine[p].
    GoTo("Btn_Factory", "Factory");
    GoTo("Btn_City", "Town");
    // The dairy is machine type 4, but its place is not fixed, so places 1 to 6 are searched; 0
    // means that it was not found.
    int dairy = 0;
    for (int p = 1; p <= 6; ++p)
        if (Get("Machine[" + std::to_string(p) + "].type") == "4") dairy = p;
    ASSERT_NE(dairy, 0);
    ASSERT_EQ(Get("Machine[" + std::to_string(dairy) + "].level"), "2");
    OpenHouse(5);
    // Plots 1-3, then the machine types that can be upgraded (1, 4): the dairy is the fifth icon.
    EXPECT_FALSE(Exists(Popup("PopupTechnology/Main/Icons/Icon5")));
    // Icons count from 0: three plots, then the bakery as Icon3 and the dairy as Icon4. Only two
    // machine types can be upgraded, so there is no Icon5.
    Tap(Popup("PopupTechnology/Main/Icons/Icon4"));
    int money = levelState.dollar;
    // Dairy record: 320 per unit plus 120 for each level above 2; one dairy at level 2.
    EXPECT_EQ(Label(Popup("PopupTechnology/Main/Details/Cost")), "Cost 320");
    Tap(Popup("PopupTechnology/Main/Details/Upgrade"));
    EXPECT_EQ(levelState.dollar, money - 320);
    EXPECT_EQ(Get("Town.house[5]"), "busy");
    StepSeconds(1.5f);
    EXPECT_FALSE(Exists(Popup("PopupTechnology")));  // closes itself 0.8 s after the purchase
    OpenHouse(5);
    EXPECT_FALSE(Exists(Popup("PopupTechnology")));  // a busy house does not open
    GoTo("Btn_Farm", "Farm");
    // The upgrade takes 48 seconds. About 2 have passed since the purchase, so after 45 more it is
    // still running and the level must still be 2; the 2 seconds after that carry it past the end.
    StepSeconds(45);
    // The dairy is entry 2 of the mission's machine list, although its type is 4.
    EXPECT_EQ(missionState.records.factoryDataMission.machinedatas[2].currentLevel, 2);
    StepSeconds(2);
    // Done while the player is on the farm: the level is raised and the result waits.
    EXPECT_EQ(missionState.records.factoryDataMission.machinedatas[2].currentLevel, 3);
    EXPECT_EQ(factoryState.ListQueue[2], 3);
    EXPECT_EQ(Get("TownScenesController.queuePopup.size"), "1");
    GoTo("Btn_Factory", "Factory");
    // The machine in the factory was not there when the upgrade ended, so this checks that it
    // takes its level from the raised record.
    EXPECT_EQ(Get("Machine[" + std::to_string(dairy) + "].level"), "3");
    EXPECT_EQ(FactoryScenesController::MachineAt(dairy)->QueueLimit(), 9);
    GoTo("Btn_City", "Town");
    // Entering the town takes the waiting result out of the queue and puts it on the screen.
    EXPECT_EQ(Get("TownScenesController.queuePopup.size"), "0");
    ASSERT_TRUE(Exists("UI Root/Results/TechnogyResult"));
    Tap("UI Root/Results/TechnogyResult/Main/Button");
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/Results/TechnogyResult"));
    // The house becomes free when the result is closed, not when the timer ends.
    EXPECT_EQ(Get("Town.house[5]"), "open");
}

TEST_F(TownFixture, OneDiamondFinishesAResearchOnceAndNotWithoutDiamonds) {
    PlayInTown(20);
    OpenHouse(5);
    // No icon is tapped, so the upgrade goes to the one chosen on opening, the field, whose level
    // is checked at the end.
    Tap(Popup("PopupTechnology/Main/Details/Upgrade"));
    StepSeconds(1.5f);
    profileState.player.diamond = 0;
    // Without a diamond the tap opens the diamond store and the timer goes on unchanged.
    Tap("TimerTechnogy/Panel");
    EXPECT_EQ(Get("TimerTechnogy.isEfect"), "false");
    EXPECT_TRUE(DiamondStoreShows());
    CloseDiamondStore();
    profileState.player.diamond = 3;
    Tap("TimerTechnogy/Panel");
    // The second tap comes while the first is already finishing the timer and must not be charged:
    // 3 diamonds become 2, not 1.
    Tap("TimerTechnogy/Panel");
    EXPECT_EQ(profileState.player.diamond, 2);
    // Finishing early is not immediate: the timer is still there after 1 second and gone 0.3
    // seconds later. "none" is the answer when no such timer exists.
    StepSeconds(1.0f);
    EXPECT_EQ(Get("TimerTechnogy.running"), "true");
    StepSeconds(0.3f);
    EXPECT_EQ(Get("TimerTechnogy.running"), "none");
    EXPECT_EQ(missionState.records.farmDataMission.fieldFarms[0].currentLevel, 2);
}

TEST_F(TownFixture, DuringTheLevelTutorialATimerShowsItsFullTimeAndWaits) {
    PlayInTown(20);
    OpenHouse(5);
    // Set after the popup is open but before the purchase, so the timer begins its life during the
    // tutorial.
    levelState.isGuide = true;
    Tap(Popup("PopupTechnology/Main/Details/Upgrade"));
    StepSeconds(5);
    // timeCount counts up from 0 while the label shows what is left, so a waiting timer reads 0
    // and the full 48 seconds.
    EXPECT_EQ(Get("TimerTechnogy.timeCount"), "0");
    EXPECT_EQ(Label("TimerTechnogy/Panel/Label"), TownScenesController::ChangeTimeToText(48));
    levelState.isGuide = false;
    StepSeconds(1.5f);
    EXPECT_NE(Get("TimerTechnogy.timeCount"), "0");
}

// Returns the picture's name, whose last character is the growth stage the test looks at.
std::string HousePicture(int house) {
    platform::Node* node = platform::SceneManager::FindPath("UI Root/Town/Houses/House" + std::to_string(house) + "/Picture");
    auto* sprite = node ? node->GetComponent<platform::Sprite>() : nullptr;
    return sprite ? sprite->Image() : "";
}

TEST_F(TownFixture, HousePicturesGrowWithTheHighestOpenMission) {
    // The staff house grows once mission 4 is open, the lottery once mission 9 is.
    DataCache::GetMissionDataCache();
    // Missions count from 1 and the cache from 0, so mission 4 is entry 3. With 5 as the highest
    // open mission the staff house is past its step at 4 and the lottery is still short of 9. The
    // mission being played is 20, so the growth follows the open marks and not the current
    // mission.
    for (int mission = 1; mission <= 5; ++mission) profileState.tables.dataMissionCache[static_cast<size_t>(mission - 1)].Open = 1;
    PlayInTown(20);
    EXPECT_EQ(HousePicture(TownScenesController::kStaffHouse).back(), '2');
    EXPECT_EQ(HousePicture(TownScenesController::kLottery).back(), '1');
    GoTo("Btn_Farm", "Farm");
    // Opens the missions up to 9, which is just enough for the lottery's step.
    for (int mission = 6; mission <= 9; ++mission) profileState.tables.dataMissionCache[static_cast<size_t>(mission - 1)].Open = 1;
    GoTo("Btn_City", "Town");
    EXPECT_EQ(HousePicture(TownScenesController::kLottery).back(), '2');
}

TEST_F(TownFixture, ResultsFinishedElsewhereWaitAndAreShownOneAtATimeInTown) {
    PlayInTown(20);
    OpenHouse(5);
    Tap(Popup("PopupTechnology/Main/Details/Upgrade"));  // 48 s
    StepSeconds(1.5f);
    OpenHouse(2);
    Tap(Popup("PopupMultimedia/Main/Details/Apply"));  // 36 s
    StepSeconds(1.5f);
    GoTo("Btn_Farm", "Farm");
    // Long enough for both timers to end on the farm, the campaign of 36 seconds before the
    // upgrade of 48, although the upgrade was bought first.
    StepSeconds(48);
    EXPECT_EQ(Get("TownScenesController.queuePopup.size"), "2");
    // The city button is "Active" while results wait and stops being so once the player is in
    // town.
    EXPECT_EQ(CityButtonState(), "Active");
    GoTo("Btn_City", "Town");
    EXPECT_NE(CityButtonState(), "Active");
    // The campaign ended first and shows first; the upgrade waits until it is closed.
    EXPECT_TRUE(Exists("UI Root/Results/MultimediaResult"));
    EXPECT_FALSE(Exists("UI Root/Results/TechnogyResult"));
    Tap("UI Root/Results/MultimediaResult/Main/Button");
    // Closing one result lets the next in the queue appear, so the wait covers both.
    StepSeconds(1.5f);
    EXPECT_TRUE(Exists("UI Root/Results/TechnogyResult"));
    EXPECT_EQ(Get("Town.house[2]"), "open");
    // The upgrade's result is still on the screen, so its house is not free yet.
    EXPECT_EQ(Get("Town.house[5]"), "busy");
}

TEST_F(TownFixture, AResearchOfNoTimeIsShownAtOnce) {
    StartMission(20);
    DialogShop::Grant(ShopItem::MachineGuide);  // the upgrade takes no time
    // The shop item is granted before entering the town, so the upgrade is offered with its time
    // already removed.
    GoTo("Btn_City", "Town");
    OpenHouse(5);
    Tap(Popup("PopupTechnology/Main/Details/Upgrade"));
    // An ordinary upgrade takes 48 seconds, so a result after 1.5 can only come from a timer of no
    // length.
    StepSeconds(1.5f);
    EXPECT_TRUE(Exists("UI Root/Results/TechnogyResult"));
}

TEST_F(TownFixture, MarketResearchShowsEachProductsShareOfDemand) {
    PlayInTown(20);
    OpenHouse(3);
    int money = levelState.dollar;
    EXPECT_EQ(Label(Popup("PopupMarketResearch/Main/Offer/Percent")), "40-50%");
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    StepSeconds(1.5f);
    // The first offer costs 150 and is paid when the research starts.
    EXPECT_EQ(levelState.dollar, money - 150);
    const std::string result = "UI Root/Results/MaketResearchResult/Main/Slots/Grid/";
    ASSERT_TRUE(Exists(result + "Slot0"));
    // Grape milk is wanted most (weight 12): 40 to 49 % of it; the others weigh 8.
    int first = std::stoi(Label(result + "Slot0/Label"));
    // 40 % of 12 is 4.8 and 49 % is 5.88; the fraction is dropped, which leaves 4 or 5.
    EXPECT_GE(first, 4);
    EXPECT_LE(first, 5);
    // Slots count from 0, so Slot5 without Slot6 means six products, the number that have a demand
    // weight in this mission.
    EXPECT_TRUE(Exists(result + "Slot5"));
    EXPECT_FALSE(Exists(result + "Slot6"));
    Tap("UI Root/Results/MaketResearchResult/Main/Button");
    StepSeconds(1.5f);
    EXPECT_EQ(Get("Town.house[3]"), "open");
    // The result waits behind the level's result button and opens again from it.
    EXPECT_TRUE(Exists("CommonObject/Btn_Result"));
    Tap("CommonObject/Btn_Result");
    StepSeconds(0.5f);
    // The number must be the one shown before: opening the result again repeats the draw that was
    // kept and makes no new one. Opened from the button, the result hangs directly under "UI Root"
    // and not under "Results".
    EXPECT_EQ(Label("UI Root/MaketResearchResult/Main/Slots/Grid/Slot0/Label"), std::to_string(first));
}

TEST_F(TownFixture, AResearchResultShowsEveryProductWithAShareAndScrollsALongList) {
    // One mission to play, with the length of its result list and whether that list is too long
    // for the window.
    struct Case {
        int mission;
        int products;  // the store products with a demand weight
        bool scrolls;
    };
    // Six and ten products fit the window without scrolling, and sixteen do not.
    for (const Case& c : {Case{20, 6, false}, Case{91, 16, true}, Case{100, 10, false}}) {
        SCOPED_TRACE(c.mission);
        // The fixture gives a fresh game for the first case only, so the later missions restart it
        // themselves.
        if (c.mission != 20) Restart();
        PlayInTown(c.mission);
        // The most precise offer, so that even the lightest weight gives a share.
        townState.scenes.ListMarketResearchItem[0].precisionMin = 100;
        townState.scenes.ListMarketResearchItem[0].precisionMax = 100;
        OpenHouse(3);
        Tap(Popup("PopupMarketResearch/Main/Apply"));
        StepSeconds(1.5f);
        const std::string grid = "UI Root/Results/MaketResearchResult/Main/Slots/Grid/";
        // The last expected slot is there and the one after it is not, which fixes the count
        // exactly.
        EXPECT_TRUE(Exists(grid + "Slot" + std::to_string(c.products - 1)));
        EXPECT_FALSE(Exists(grid + "Slot" + std::to_string(c.products)));
        platform::Node* slots = platform::SceneManager::FindPath("UI Root/Results/MaketResearchResult/Main/Slots");
        ASSERT_NE(slots, nullptr);
        EXPECT_EQ(slots->GetComponent<platform::ScrollView>()->enabled, c.scrolls);
        // A drag up brings the lower rows into view when there are more than fit.
        float top = slots->position.y;
        // Drags 200 units upwards in 10 steps. A list that scrolls must rise by more than 50 and a
        // short one must not, so a single comparison with c.scrolls covers both.
        Driver().Drag({0, -80}, {0, 120}, 10);
        StepSeconds(0.5f);
        EXPECT_EQ(slots->position.y > top + 50, c.scrolls) << slots->position.y;
        // Largest share first, down to the smallest.
        int previous = std::stoi(Label(grid + "Slot0/Label"));
        // Equal shares may stand next to each other; only a rise from one slot to the next is
        // wrong. A share of 0 would mean that a product without demand got a slot.
        for (int slot = 1; slot < c.products; ++slot) {
            int share = std::stoi(Label(grid + "Slot" + std::to_string(slot) + "/Label"));
            EXPECT_LE(share, previous) << slot;
            EXPECT_GT(share, 0) << slot;
            previous = share;
        }
    }
}

TEST_F(TownFixture, AResearchThePlayerCannotPayStartsNothing) {
    PlayInTown(20);
    // An offer priced in money and diamonds, with the money there and the diamonds not: the
    // diamond store opens, not an exchange for money the player already has.
    townState.scenes.ListMarketResearchItem[0].costDiamond = 5;
    // The diamonds are taken away while the money stays above the offer's 150, so only the
    // diamonds can stop the purchase.
    profileState.player.diamond = 0;
    int money = levelState.dollar;
    OpenHouse(3);
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    StepSeconds(1.5f);
    EXPECT_TRUE(DiamondStoreShows());
    CloseDiamondStore();
    // Zero here means that no exchange was asked for, which tells the two refusals apart.
    EXPECT_EQ(CommonObjectScript::Instance()->coinNeedForExchange, 0);
    EXPECT_EQ(levelState.dollar, money);
    EXPECT_EQ(Get("TimerMaketResearch.running"), "none");
    EXPECT_EQ(Get("Town.house[3]"), "open");
    // Money short: the exchange opens for the shortfall.
    townState.scenes.ListMarketResearchItem[0].costDiamond = 0;
    // The offer costs 150, so 100 leaves a shortfall of 50. The money stays untouched while the
    // exchange is open.
    levelState.dollar = 100;
    OpenHouse(3);
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    StepSeconds(1.5f);
    EXPECT_EQ(CommonObjectScript::Instance()->coinNeedForExchange, 50);
    EXPECT_EQ(levelState.dollar, 100);
}

TEST_F(TownFixture, ANewResearchWhileAResultWaitsAsksFirst) {
    PlayInTown(20);
    OpenHouse(3);
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    StepSeconds(1.5f);
    // Closing the result does not discard it: it stays behind the level's result button, and that
    // is what makes the next research ask first.
    Tap("UI Root/Results/MaketResearchResult/Main/Button");
    StepSeconds(1.5f);
    int money = levelState.dollar;
    OpenHouse(3);
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    StepSeconds(1.5f);
    ASSERT_TRUE(Exists("AudioControl/DialogConfirm"));
    // Cancelling must leave both the money and the house as they were before the tap on Apply.
    Tap("AudioControl/DialogConfirm/Main/Cancel");
    StepSeconds(1.5f);
    EXPECT_EQ(levelState.dollar, money);
    EXPECT_EQ(Get("Town.house[3]"), "open");
}

TEST_F(TownFixture, AnOldResultShownAgainLeavesARunningResearchAlone) {
    PlayInTown(35);  // a specialist's research and a city survey that takes its time
    OpenHouse(3);
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    StepSeconds(1.5f);
    Tap("UI Root/Results/MaketResearchResult/Main/Button");
    StepSeconds(1.5f);
    OpenHouse(3);
    // Form1 is the city survey. It runs on a timer, unlike the specialist's answer of the first
    // research, so the house stays busy while the old result is looked at.
    Tap(Popup("PopupMarketResearch/Main/Forms/Form1"));
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    StepSeconds(1.5f);
    // The question appears because the first result still waits; Ok lets the survey start.
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(1.5f);
    // Without a running timer the checks below would pass or fail for the wrong reason, so the
    // test stops here if there is none.
    ASSERT_NE(TimerController::Running(TimerController::kMarketResearch), nullptr);
    EXPECT_EQ(Get("Town.house[3]"), "busy");
    // The first result, looked at again and closed, does not free the house for a second research.
    Tap("CommonObject/Btn_Result");
    StepSeconds(0.5f);
    Tap("UI Root/MaketResearchResult/Main/Button");
    StepSeconds(1.5f);
    EXPECT_EQ(Get("Town.house[3]"), "busy");
    int money = levelState.dollar;
    OpenHouse(3);
    // A busy house does not open its popup, so no second research can be paid for while the first
    // one runs.
    EXPECT_FALSE(Exists(Popup("PopupMarketResearch/Main")));
    EXPECT_EQ(levelState.dollar, money);
}

TEST_F(TownFixture, ALanguageSwitchInsideTheLevelReachesTheWholeTown) {
    PlayInTown(35);
    OpenHouse(3);
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    StepSeconds(1.5f);
    Tap("UI Root/Results/MaketResearchResult/Main/Button");
    StepSeconds(1.5f);
    ASSERT_EQ(Label(std::string(kTown) + "Houses/House3/Name/Label"), "Research");
    // The language is changed through the pause menu's settings, so the town scene stays loaded
    // throughout and labels already on the screen have to change.
    Tap("CommonObject/Btn_Pause");
    StepSeconds(0.6f);
    Tap("CommonObject/PanelPause/Main/PanelRight/Setting");
    StepSeconds(0.6f);
    Tap("AudioControl/DialogSetting/Main/Language");
    Tap("AudioControl/DialogSetting/Main/Close");
    StepSeconds(0.6f);
    Tap("CommonObject/PanelPause/Main/PanelRight/Play");
    StepSeconds(0.6f);
    ASSERT_EQ(profileState.player.language, "Vietnamese");
    // This is the same label that read "Research" above, and the town was not left in between.
    EXPECT_EQ(Label(std::string(kTown) + "Houses/House3/Name/Label"), "Nghiên cứu");
    // The popup was filled in English the first time; opened again, its title, forms and
    // description must all be in the new language.
    OpenHouse(3);
    EXPECT_EQ(Label(Popup("PopupMarketResearch/Main/Title/Label")), "NGHIÊN CỨU THỊ TRƯỜNG");
    EXPECT_EQ(Label(Popup("PopupMarketResearch/Main/Forms/Form1/Label")), "Khảo sát");
    EXPECT_EQ(Label(Popup("PopupMarketResearch/Main/Infor")), "Hỏi chuyên gia thị trường: có câu trả lời ngay.");
    Tap(Popup("PopupMarketResearch/Main/Close"));
    StepSeconds(1.5f);
    // The result kept from before the switch is read in the new language too.
    Tap("CommonObject/Btn_Result");
    StepSeconds(0.5f);
    EXPECT_EQ(Label("UI Root/MaketResearchResult/Main/Title/Label"), "CHÚC MỪNG!");
}

// Sums the customers standing at all counters, which is the part of a campaign's customers that
// the store has already brought in.
int QueuedCustomers(const ShopCenterScript& shop) {
    int queued = 0;
    for (int counter = 0; counter < ShopCenterScript::kCounters; ++counter) queued += shop.QueueLength(counter);
    return queued;
}

TEST_F(TownFixture, AnAdvertisingResultSendsItsShareOfTheCustomersThatTheStoreThenBrings) {
    PlayInTown(20);
    ShopCenterScript* shop = ShopCenterScript::Instance();
    ASSERT_NE(shop, nullptr);
    // The customers are counted in the counters' queues, so the test needs a store with staff at
    // work.
    ASSERT_GT(shop->numberOfStaff, 0);
    // Only the campaign's customers come: no regular arrivals, empty queues, no bonus left.
    shop->maxTimeOfMission = 0;
    // A default Customer is an empty place in a queue, so this clears every counter.
    for (auto& queue : shop->cusDatas) queue.fill(Customer());
    // The campaign's percentage is taken of this number; 40 makes even the smallest share, 10 %,
    // come to 4 customers.
    storeState.arrivals.maxCustomer = 40;
    storeState.arrivals.bonusCustomer = 0;
    OpenHouse(2);
    // Far more than the campaign's price of 300, so money cannot be what stops it.
    levelState.dollar = 10000;
    Tap(Popup("PopupMultimedia/Main/Details/Apply"));
    // One second more than the campaign's 36, so its result has been drawn and granted.
    StepSeconds(37);
    platform::Node* shown = platform::Node::FindByName("MultimediaResult");
    ASSERT_NE(shown, nullptr);
    int percent = shown->GetComponent<MultimediaResultController>()->result;
    ASSERT_GE(percent, 10);
    ASSERT_LE(percent, 20);
    // Gives the store two frames to move customers from the bonus to its counters.
    Step(2);
    // The store brings what its counters hold at once and keeps the rest to come later.
    int brought = QueuedCustomers(*shop);
    EXPECT_GT(brought, 0);
    // The customers at the counters and those still to come must add up to the whole share,
    // whatever the split. The division drops fractions: 15 % of 40 is 6, and 13 % is 5.2 and
    // counts as 5.
    EXPECT_EQ(brought + storeState.arrivals.bonusCustomer, 40 * percent / 100);
}

TEST_F(TownFixture, AnAdvertisingCampaignBringsItsCustomersWhenItEnds) {
    PlayInTown(20);
    OpenHouse(2);
    EXPECT_EQ(Label(Popup("PopupMultimedia/Main/Details/Customers")), "10-20%");
    int money = levelState.dollar;
    Tap(Popup("PopupMultimedia/Main/Details/Apply"));
    // Both taps come before the popup has closed; the money taken must still be one price of 300.
    Tap(Popup("PopupMultimedia/Main/Details/Apply"));  // a second tap buys nothing
    EXPECT_EQ(levelState.dollar, money - 300);
    EXPECT_EQ(Get("TimerMutilMedia.time"), "36");
    StepSeconds(1.5f);
    GoTo("Btn_Shop", "Store");
    // The campaign's 36 seconds run out while the player is in the store, not in the town.
    StepSeconds(37);
    platform::Node* waiting = platform::Node::FindByName("MultimediaResult");
    ASSERT_NE(waiting, nullptr);  // drawn and granted at once, wherever the player is
    const int percent = waiting->GetComponent<MultimediaResultController>()->result;
    EXPECT_GE(percent, 10);
    EXPECT_LE(percent, 20);
    // The offer reads 10-20%, yet 19 is not among the values the draw may give.
    EXPECT_NE(percent, 19);
    GoTo("Btn_City", "Town");
    // The text in town must carry the percentage drawn in the store, so the visit makes no new
    // draw.
    EXPECT_EQ(Label("UI Root/Results/MultimediaResult/Main/Message"),
              "Your campaign brings " + std::to_string(percent) + "% more customers!");
}

TEST_F(TownFixture, ALockedMediumKeepsThePreviousOneForApply) {
    PlayInTown(20);
    OpenHouse(2);
    // The fourth medium opens in mission 64, so tapping it shows the note in place of the details
    // and leaves nothing to buy.
    Tap(Popup("PopupMultimedia/Main/Types/Type3"));
    EXPECT_EQ(Label(Popup("PopupMultimedia/Main/LockNote")), "Unlocks in mission 64");
    EXPECT_FALSE(Exists(Popup("PopupMultimedia/Main/Details")));
    Tap(Popup("PopupMultimedia/Main/Types/Type0"));
    Tap(Popup("PopupMultimedia/Main/Details/Apply"));
    // 36 seconds is the time of the flyer campaign, which shows that Apply bought Type0 and not
    // the locked medium tapped before.
    EXPECT_EQ(Get("TimerMutilMedia.time"), "36");
}

TEST_F(TownFixture, TheWheelsPriceRisesPerPaidSpinAndASundayMakesItFree) {
    PlayInTown(20);
    // The three paid spins cost 1 + 2 + 3 = 6 diamonds, so 20 is enough and no spin is refused.
    profileState.player.diamond = 20;
    OpenHouse(4);
    int spins = missionState.records.townDataMission.currentNumber;
    for (int price : {1, 2, 3}) {
        ASSERT_EQ(Get("LotteryController.price"), std::to_string(price));
        int diamonds = profileState.player.diamond;
        Tap(Popup("PopupLottery/Main/Spin"));
        Driver().Tap(Popup("PopupLottery/Main/Spin"));  // no second spin while it turns
        EXPECT_EQ(profileState.player.diamond, diamonds - price);
        // The wheel needs about 5 seconds to stop. A prize then has to be collected before the
        // next spin.
        StepSeconds(5.2f);
        if (Exists(Popup("PopupLottery/Main/Award"))) Tap(Popup("PopupLottery/Main/Award"));
        StepSeconds(0.2f);
        EXPECT_EQ(Get("LotteryController.isSpinning"), "false");
        // A free spin left unused would make the next round's spin cost nothing and upset the
        // price expected there.
        if (Get("LotteryController.isAgain") == "true") {  // a free spin won: use it
            Tap(Popup("PopupLottery/Main/Spin"));
            StepSeconds(5.2f);
            if (Exists(Popup("PopupLottery/Main/Award"))) Tap(Popup("PopupLottery/Main/Award"));
            StepSeconds(0.2f);
        }
    }
    // At least three, since free spins won on the way may have been played as well.
    EXPECT_GE(missionState.records.townDataMission.currentNumber, spins + 3);
    // The level's clock reaches a Sunday: the next spin is free, the one after costs 1.
    levelState.idDay = 6;
    // Puts the clock 0.05 seconds before the end of the day, so the short wait that follows
    // crosses into the next one.
    CommonObjectScript::Instance()->countTimeOneDay = CommonObjectScript::kSecondsPerDay - 0.05f;
    StepSeconds(0.2f);
    EXPECT_EQ(Get("LotteryController.price"), "0");
    EXPECT_EQ(Label(Popup("PopupLottery/Main/Spin/Free")), "Free spin!");
    // With no diamonds left, a spin that still starts must have been free.
    profileState.player.diamond = 0;
    Tap(Popup("PopupLottery/Main/Spin"));
    EXPECT_EQ(Get("LotteryController.isSpinning"), "true");
    // The free spin also starts the price over: the next one costs 1, although the price had
    // climbed past 3.
    EXPECT_EQ(Get("LotteryController.price"), "1");
}

TEST_F(TownFixture, AWonPrizeIsPaidWhenCollected) {
    PlayInTown(20);
    platform::Node* node = platform::SceneManager::FindPath(Popup("PopupLottery"));
    OpenHouse(4);
    auto* wheel = node->GetComponent<LotteryController>();
    // The prize is set by hand: the wheel is marked as turning and ViewAward is called with a
    // chosen prize, so nothing depends on the draw.
    townState.lottery.isSpinning = true;
    wheel->ViewAward(12);
    int units = wheel->countAward;
    EXPECT_GE(units, 1);
    EXPECT_LE(units, 10);
    // Storage is indexed by product id less 7, so product 12 is counted at 5.
    int before = levelState.arrayProducts[5];
    Tap(Popup("PopupLottery/Main/Award"));
    EXPECT_EQ(levelState.arrayProducts[5], before + units);
    townState.lottery.isSpinning = true;
    wheel->ViewAward(LotteryController::kMoney500);
    int money = levelState.dollar;
    // Nothing is added when the prize appears; the tap on the award pays it.
    Tap(Popup("PopupLottery/Main/Award"));
    EXPECT_EQ(levelState.dollar, money + 500);
    // A free spin won: the next spin costs nothing and leaves the price as it was.
    townState.lottery.isSpinning = true;
    wheel->ViewAward(LotteryController::kFreeSpin);
    EXPECT_EQ(Label(Popup("PopupLottery/Main/Spin/Free")), "Spin");
    int diamonds = profileState.player.diamond;
    // Kept with the diamonds to show that a won spin changes neither, unlike the Sunday spin,
    // which sets the price back.
    int price = townState.lottery.countSpin;
    Tap(Popup("PopupLottery/Main/Spin"));
    EXPECT_TRUE(townState.lottery.isSpinning);
    EXPECT_EQ(profileState.player.diamond, diamonds);
    EXPECT_EQ(townState.lottery.countSpin, price);
}

TEST_F(TownFixture, TheWheelShowsTheProductsItPays) {
    PlayInTown(20);
    auto* wheel = platform::SceneManager::FindPath(Popup("PopupLottery"))->GetComponent<LotteryController>();
    // The wheel component is the same at each opening, so pictures left over from an earlier one
    // would show up as a mismatch with the current products.
    for (int opening = 0; opening < 3; ++opening) {
        OpenHouse(4);
        ASSERT_EQ(wheel->resultRandomProduct.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            platform::Node* segment = platform::SceneManager::FindPath(Popup("PopupLottery/Main/Wheel/Product") + std::to_string(i));
            EXPECT_EQ(segment->GetComponent<platform::Sprite>()->image,
                      "Goods/product/" + std::to_string(wheel->resultRandomProduct[static_cast<size_t>(i)]));
        }
        Tap(Popup("PopupLottery/Main/Close"));
        StepSeconds(1);
    }
}

// The product whose picture the drawn wheel holds under the pointer at the top, or 0 when the
// pointer stands over a segment without a product.
int ProductUnderThePointer(const LotteryController& wheel) {
    platform::Node* centre = platform::SceneManager::FindPath(Popup("PopupLottery/Main/Wheel"));
    platform::Vec2 middle = centre->WorldPosition();
    for (size_t i = 0; i < wheel.resultRandomProduct.size(); ++i) {
        platform::Node* segment = centre->Find("Product" + std::to_string(i));
        platform::Vec2 at = segment->WorldPosition();
        // atan2 gets x before y, so the angle is measured from straight up and not from the x
        // axis, and abs treats left and right alike. A segment 10 to the side and 100 above the
        // centre is about 5.7 degrees off and counts as under the pointer; 15 or more does not.
        float fromTop = std::abs(std::atan2(at.x - middle.x, at.y - middle.y)) * 180.0f / 3.14159265f;
        if (fromTop < 15.0f) return wheel.resultRandomProduct[i];
    }
    return 0;
}

TEST_F(TownFixture, TheWheelPaysTheSegmentThePointerShows) {
    PlayInTown(21);
    profileState.player.diamond = 200;  // enough for every paid spin: a shortfall would open the diamond store
    OpenHouse(4);
    auto* wheel = platform::SceneManager::FindPath(Popup("PopupLottery"))->GetComponent<LotteryController>();
    int productsWon = 0;
    // The draw is left to chance, so twelve spins are made and at least one must stop on a
    // product. Even if all are paid, the prices add up to 1 + 2 + ... + 12 = 78 diamonds.
    for (int spin = 0; spin < 12; ++spin) {
        Tap(Popup("PopupLottery/Main/Spin"));
        StepSeconds(5.2f);
        int shown = ProductUnderThePointer(*wheel);
        if (shown != 0) {
            ++productsWon;
            EXPECT_EQ(wheel->iDItemAward, shown) << "spin " << spin;
        } else {
            // Away from the products the prize must be none, 0, or one with an id above 22, which
            // is no product.
            EXPECT_TRUE(wheel->iDItemAward == 0 || wheel->iDItemAward > 22) << "spin " << spin << " paid " << wheel->iDItemAward;
        }
        // Collecting the prize clears the way for the next spin.
        if (Exists(Popup("PopupLottery/Main/Award"))) Tap(Popup("PopupLottery/Main/Award"));
        StepSeconds(0.2f);
    }
    EXPECT_GE(productsWon, 1) << "no spin stopped on a product";
}

TEST_F(TownFixture, TheSupermarketSellsOneUnitPerTapIntoStorage) {
    StartMission(20);
    // The supermarket is locked in this mission, so it is added to the open buildings before the
    // town is entered.
    missionState.records.townDataMission.buildingsOpen.push_back(Town::kSupermarket);
    // Two items fill Slot0 and Slot1 and leave no Slot2. Product 7 is bread, counted in storage at
    // 0; product 19 is fresh milk, counted at 12.
    missionState.records.townDataMission.itemsInShop = {7, 19};
    DialogShop::Grant(ShopItem::FifteenOff);
    GoTo("Btn_City", "Town");
    OpenHouse(1);
    // Bread's market price is 100: the label shows it, the purchase costs 85.
    EXPECT_EQ(Label(Popup("PopupSupermarket/Main/Shelf/Slot0/Price")), "100");
    EXPECT_FALSE(Exists(Popup("PopupSupermarket/Main/Shelf/Slot2")));
    // Exactly two loaves at 85, so the second tap must leave 0 and the next purchase has no money
    // at all.
    levelState.dollar = 170;
    Tap(Popup("PopupSupermarket/Main/Shelf/Slot0"));
    Tap(Popup("PopupSupermarket/Main/Shelf/Slot0"));
    EXPECT_EQ(levelState.arrayProducts[0], 2);
    EXPECT_EQ(levelState.dollar, 0);
    StepSeconds(1.5f);
    EXPECT_FALSE(platform::Node::FindByName("product"));  // both flew into the storage
    // With no money the tap adds no milk: the popup closes and the exchange opens for the whole
    // price. 90 less 15 % is 76.5, and the fraction is dropped.
    Tap(Popup("PopupSupermarket/Main/Shelf/Slot1"));
    EXPECT_EQ(levelState.arrayProducts[12], 0);
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists(Popup("PopupSupermarket")));
    EXPECT_EQ(CommonObjectScript::Instance()->coinNeedForExchange, 76);  // fresh milk 90, less 15 %
}

TEST_F(TownFixture, TheVillageRevealsWantedProductsHouseByHouseWhereverThePlayerIs) {
    StartMission(20);
    // Makes the third form, the village research, available in a mission that does not offer it.
    missionState.records.townDataMission.typesResearch.push_back(2);
    missionState.records.townDataMission.itemsInShop = {8, 12};
    GoTo("Btn_City", "Town");
    OpenHouse(3);
    Tap(Popup("PopupMarketResearch/Main/Forms/Form2"));
    Tap(Popup("PopupMarketResearch/Main/Apply"));
    ASSERT_TRUE(WaitForScene("VilageResearch"));
    // House 3 is tapped twice but listed once. The order of the taps is the order of the talks, so
    // house 3 is the one talking.
    for (int house : {3, 1, 4, 3}) Tap("UI Root/Village/Houses/House" + std::to_string(house));
    EXPECT_EQ(Get("VilageResearchController.listIDHouseSelected"), "3;1;4");
    EXPECT_EQ(Get("Village.house[3]"), "talking");
    Tap("UI Root/Village/Close");
    ASSERT_TRUE(WaitForScene("Town"));
    // Enough for the three talks, which go on one after another while the player is back in town.
    StepSeconds(12.5f);
    EXPECT_EQ(Get("VilageResearchController.iDFinishTalk"), "3;1;4");
    // The houses may only name products from itemsInShop, which the test has set to 8 and 12.
    for (int product : townState.survey.iDProductResearch) EXPECT_TRUE(product == 8 || product == 12) << product;
    Tap("CommonObject/Btn_Result");
    // For this research the result button leads back to the village and not to a result popup.
    ASSERT_TRUE(WaitForScene("VilageResearch"));
    EXPECT_TRUE(Exists("UI Root/Village/Houses/House3/Frame/Texture"));
    // House 0 was never asked, so it has nothing to show.
    EXPECT_FALSE(Exists("UI Root/Village/Houses/House0/Frame"));
}

// Finds the first hired member of a kind, or null when there is none. The pointer leads into the
// shop's own staff list, so it shows later changes to that member, and its distance from the start
// of the list is the counter's number.
const Staff* HiredOfKind(const ShopCenterScript& shop, int kind) {
    for (const Staff& staff : shop.staffDatas)
        if (staff.IsHired() && staff.typeStaff == kind) return &staff;
    return nullptr;
}

TEST_F(TownFixture, TheStaffHouseHiresOntoAFreeCounterAndTheStoresTimerRunsTheTraining) {
    StartMission(20);  // offers kinds 1, 2 and 3
    constexpr int kKind = 2;
    // Kinds count from 1 and the records from 0. The raised top level leaves room for the training
    // further down.
    missionState.records.townDataMission.staffsData[kKind - 1].maxLevel = 3;
    GoTo("Btn_City", "Town");
    ShopCenterScript* shop = ShopCenterScript::Instance();
    ASSERT_NE(shop, nullptr);
    // The play may start with the kind at a counter: firing it leaves that counter free.
    if (const Staff* given = HiredOfKind(*shop, kKind)) shop->Fire(static_cast<int>(given - shop->staffDatas.data()));
    // The hire below has to be the only member of this kind and needs a free counter, so the test
    // stops if either does not hold.
    ASSERT_EQ(HiredOfKind(*shop, kKind), nullptr);
    ASSERT_LT(shop->numberOfStaff, ShopCenterScript::kCounters);
    const int hiredBefore = shop->numberOfStaff;
    OpenHouse(0);
    Tap(Popup("PopupStaffHouse/Main/List/Staff2"));
    Step(1);
    auto* house = platform::SceneManager::FindPath(Popup("PopupStaffHouse"))->GetComponent<StaffHouseControlScript>();
    ASSERT_NE(house, nullptr);
    const std::string details = Popup("PopupStaffHouse/Main/Details/");
    EXPECT_EQ(Label(details + "Action/Label"), "Hire");
    EXPECT_EQ(Label(details + "Speed/Value"), std::to_string(house->speed) + "/100");
    // Hiring spends the price shown and puts the member shown on the store's first free counter.
    const int hireCost = house->cost;
    ASSERT_GT(hireCost, 0);
    // Seven more than the price, so the 7 left over shows that exactly the displayed price was
    // taken.
    levelState.dollar = hireCost + 7;
    Tap(details + "Action");
    EXPECT_EQ(levelState.dollar, 7);
    EXPECT_EQ(shop->numberOfStaff, hiredBefore + 1);
    const Staff* hired = HiredOfKind(*shop, kKind);
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(hired->levelStaff, house->level);
    EXPECT_EQ(hired->speed, house->speed);
    EXPECT_EQ(hired->health, house->health);
    EXPECT_TRUE(missionState.records.townDataMission.staffsData[kKind - 1].isHired);
    // The same button changes its meaning: once the member is hired it offers training.
    EXPECT_EQ(Label(details + "Action/Label"), "Train");
    // The house shows the person the store draws at the counter.
    EXPECT_EQ(Label(details + "Name"), "Name: Peter");
    EXPECT_EQ(platform::SceneManager::FindPath(Popup("PopupStaffHouse/Main/Portrait"))->GetComponent<platform::Sprite>()->image,
              "Town/fullavatarStaff/" + hired->GetName() + std::to_string(hired->levelStaff));
    // Training spends the step's price; the store's timer counts its two days down.
    const int level = hired->levelStaff;
    // The expected speed is worked out before the training starts, since the house's values follow
    // the member afterwards.
    const int targetSpeed = house->speed + house->speedTrain;
    EXPECT_EQ(Label(details + "Speed/Gain"), "+" + std::to_string(house->speedTrain));
    // The house's cost is now the price of the training, and exactly that much is handed out.
    levelState.dollar = house->cost;
    Tap(details + "Action");
    EXPECT_EQ(levelState.dollar, 0);
    EXPECT_EQ(shop->indexTraining, static_cast<int>(hired - shop->staffDatas.data()));
    // rfind from position 0 asks whether the text begins with "training"; what follows it is left
    // open.
    EXPECT_EQ(hired->statement.rfind("training", 0), 0u) << hired->statement;
    StepSeconds(11.5f);
    // Two game days are 48 seconds, and 11.5 have passed. The margin of 0.2 covers the frames that
    // the taps took.
    EXPECT_NEAR(shop->countTimeTraining, 36.5f, 0.2f);
    // One second of play is one hour of the game, and the fraction is dropped: 36.5 reads as 36.
    EXPECT_EQ(Label(Popup("PopupStaffHouse/Main/Training/Body/Time")), "36 hours");
    // Without a diamond the training goes on; one diamond finishes it and the details follow.
    profileState.player.diamond = 0;
    Tap(Popup("PopupStaffHouse/Main/Training/Body/Btn_Faster"));
    EXPECT_GT(shop->countTimeTraining, 0.0f);
    EXPECT_TRUE(DiamondStoreShows());
    CloseDiamondStore();
    profileState.player.diamond = 3;
    Tap(Popup("PopupStaffHouse/Main/Training/Body/Btn_Faster"));
    // The timer is set to its end by the tap; the level and the details follow in the next frames.
    Step(2);
    EXPECT_EQ(profileState.player.diamond, 2);
    EXPECT_EQ(shop->countTimeTraining, 0.0f);
    EXPECT_EQ(hired->levelStaff, level + 1);
    // The speed must match the gain shown before the training, so what was promised is what is
    // given.
    EXPECT_EQ(hired->speed, targetSpeed);
    EXPECT_FALSE(Exists(Popup("PopupStaffHouse/Main/Training/Body")));
    EXPECT_EQ(Label(details + "Level"), "Level " + std::to_string(level + 1));
    // Kind 4 is not offered in this mission.
    Tap(Popup("PopupStaffHouse/Main/List/Staff4"));
    EXPECT_EQ(Label(Popup("PopupStaffHouse/Main/Locked")), " Unlock in level 29!");
    // With every counter staffed a fourth member cannot be hired.
    while (shop->numberOfStaff < ShopCenterScript::kCounters) shop->AddStaff(1, 10, 10, 10, 0, 4);
    // The counters were filled with kind 4, so kind 3 is still unhired, and with 100000 in hand
    // only the full counters can refuse it.
    Tap(Popup("PopupStaffHouse/Main/List/Staff3"));
    levelState.dollar = 100000;
    Tap(details + "Action");
    EXPECT_EQ(Label(Popup("PopupStaffHouse/Main/TextShow/Label")), "Unable to hire more staff!");
    EXPECT_EQ(HiredOfKind(*shop, 3), nullptr);
    EXPECT_EQ(levelState.dollar, 100000);
}

TEST_F(TownFixture, ATrainingNeverLowersAnAttribute) {
    StartMission(20);
    constexpr int kKind = 1;
    missionState.records.townDataMission.staffsData[kKind - 1].maxLevel = 3;
    GoTo("Btn_City", "Town");
    ShopCenterScript* shop = ShopCenterScript::Instance();
    ASSERT_NE(shop, nullptr);
    // The kind may already be at a counter, and a member with other values would spoil the
    // comparison, so it is fired first.
    if (const Staff* given = HiredOfKind(*shop, kKind)) shop->Fire(static_cast<int>(given - shop->staffDatas.data()));
    // A level-2 member at the top of what that level can be: a fresh draw of level 3 is often lower.
    shop->AddStaff(2, 60, 42, 42, 9, kKind);
    const Staff* member = HiredOfKind(*shop, kKind);
    ASSERT_NE(member, nullptr);
    OpenHouse(0);
    const std::string details = Popup("PopupStaffHouse/Main/Details/");
    // The gains are drawn by chance, so one look could miss a bad draw; forty looks make it likely
    // to be seen.
    for (int look = 0; look < 40; ++look) {
        // Each look at the member draws the course anew.
        Tap(Popup("PopupStaffHouse/Main/List/Staff2"));
        // Looking at another kind and coming back is what makes the house draw again.
        Tap(Popup("PopupStaffHouse/Main/List/Staff1"));
        for (const char* row : {"Speed", "Health", "Mental"}) {
            std::string gain = Label(details + row + "/Gain");
            ASSERT_FALSE(gain.empty()) << row;
            // A gain of "+0" is allowed. The sign and the number are checked apart, so that a text
            // such as "+-3" fails too.
            ASSERT_EQ(gain[0], '+') << row << " " << gain;
            ASSERT_GE(std::stoi(gain.substr(1)), 0) << row << " " << gain;
        }
    }
    // Read after the last look, so it belongs to the draw that the purchase below uses.
    const int shownHealthGain = std::stoi(Label(details + "Health/Gain").substr(1));
    levelState.dollar = 100000;
    Tap(details + "Action");
    profileState.player.diamond = 1;
    Tap(Popup("PopupStaffHouse/Main/Training/Body/Btn_Faster"));
    Step(2);
    EXPECT_EQ(member->levelStaff, 3);
    EXPECT_GE(member->speed, 60);
    // Health is checked exactly against the gain shown, while speed and mental are only held to
    // not having dropped.
    EXPECT_EQ(member->health, 42 + shownHealthGain);
    EXPECT_GE(member->mental, 42);
}

TEST_F(TownFixture, InVietnameseTheTrainingTimeIsInVietnamese) {
    // The language is written both to the stored preferences and to the running player state,
    // before the mission starts.
    Run("pref-text language Vietnamese");
    profileState.player.language = "Vietnamese";
    PlayInTown(20);  // starts with kind 1 at a counter
    ShopCenterScript* shop = ShopCenterScript::Instance();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(HiredOfKind(*shop, 1), nullptr);
    // Starts the training in the store directly, without a purchase in the staff house.
    shop->Training(1, 50, 50, 50, 9);
    OpenHouse(0);
    StepSeconds(1);
    // Half a second for opening the house and one more leave 46.5 of the 48, shown as 46.
    EXPECT_EQ(Label(Popup("PopupStaffHouse/Main/Training/Body/Time")), "46 giờ");
}

TEST_F(TownFixture, GoingToTheMapLosesRunningResearchAndWaitingResults) {
    PlayInTown(20);
    OpenHouse(5);
    Tap(Popup("PopupTechnology/Main/Details/Upgrade"));
    StepSeconds(1.5f);
    OpenHouse(2);
    Tap(Popup("PopupMultimedia/Main/Details/Apply"));
    StepSeconds(1.5f);
    GoTo("Btn_Farm", "Farm");
    // By now the campaign of 36 seconds has ended and its result waits, while the upgrade, about
    // 39 seconds into its 48, still runs. The test needs one of each.
    StepSeconds(36);
    ASSERT_EQ(Get("TownScenesController.queuePopup.size"), "1");
    // Loads the map directly, which leaves the mission without finishing it. Neither the running
    // timer nor the waiting result may remain afterwards.
    platform::SceneManager::LoadScene("Mission");
    StepSeconds(1.5f);
    EXPECT_EQ(Get("TimerTechnogy.running"), "none");
    EXPECT_FALSE(platform::Node::FindByName("MultimediaResult"));
}

}  // namespace
