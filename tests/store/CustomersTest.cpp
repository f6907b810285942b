/*
 * Plays the store through the fixture and checks how customers arrive, queue, wait, are served and
 * pay. Tests set the shared state (storeState, missionState, levelState) directly, advance time by
 * steps and compare queues, stock, money and stars. Timing tests step to just before a moment and
 * then just past it. Several tests leave the Store scene, because the one ShopCenterScript goes on
 * serving in the other places of a play and ends only on the map.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Animator.hpp"
#include "platform/widgets/Sprite.hpp"
#include "store/ShowItemScript.hpp"
#include "store/StoreState.hpp"
#include "support/LevelFrame.hpp"

#include "StoreFixture.hpp"

namespace {

class CustomersTest : public storetest::StoreFixture {};

TEST_F(CustomersTest, ProductsAreAskedForByTheirRemainingDemandThenEvenlyAmongTheSpent) {
    Play(6);
    Quiet();
    auto& products = missionState.records.shopDataMission.listProducts;
    ASSERT_EQ(products.size(), 3u);
    // The requests add up to 3, so three draws use them up exactly. The draws are sorted before
    // the comparison because their order is not fixed. RandomProduct returns a slot, not an index
    // in this list: entries 0, 1 and 2 are slots 0, 8 and 9.
    products[0].numberRequest = 2;
    products[1].numberRequest = 0;
    products[2].numberRequest = 1;
    std::vector<int> asked;
    for (int i = 0; i < 3; ++i) asked.push_back(Shop()->RandomProduct());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<int>{0, 0, 9}));  // bread twice, grape juice once
    // Used up: only what is at exactly 0 is asked for, and the counts stay.
    products[2].numberRequest = -1;
    // Thirty draws give a wrongly included slot 9, whose count is -1, many chances to show up.
    for (int i = 0; i < 30; ++i) {
        int slot = Shop()->RandomProduct();
        EXPECT_TRUE(slot == 0 || slot == 8) << slot;
    }
    EXPECT_EQ(products[0].numberRequest, 0);
    EXPECT_EQ(products[1].numberRequest, 0);
    // No count at 0 or more: the first product.
    for (auto& p : products) p.numberRequest = -1;
    EXPECT_EQ(Shop()->RandomProduct(), 0);
}

TEST_F(CustomersTest, CustomersQueueOnlyAtStaffedCountersAndAFullStoreRefuses) {
    Play(6);
    Quiet();
    Shop()->Fire(1);
    // Two staffed counters with five places each take exactly ten customers, so the eleventh must
    // be refused.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Shop()->CreateCustomer(-1));
    EXPECT_EQ(Shop()->QueueLength(0), 5);
    EXPECT_EQ(Shop()->QueueLength(2), 5);
    EXPECT_EQ(Shop()->QueueLength(1), 0);
    EXPECT_FALSE(Shop()->CreateCustomer(-1));
    // Kinds come from the five of the early missions.
    for (int c : {0, 2})
        for (int p = 0; p < 5; ++p) EXPECT_LT(At(c, p).typeCustomer, 5);
}

TEST_F(CustomersTest, ABurstOfBonusCustomersFillsTheRoomAndTheRestDrip) {
    Play(6);
    Quiet();
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(Shop()->CreateCustomer(0));  // room for 4 is left
    storeState.arrivals.bonusCustomer = 20;
    storeState.arrivals.isAddCustomer = true;
    Step(1);
    // Three counters of five places hold 15, and 11 are taken, so 4 of the 20 come in and 16 stay
    // counted. The flag drops after the burst, which leaves those 16 to the slow drip.
    EXPECT_EQ(storeState.arrivals.bonusCustomer, 16);
    EXPECT_FALSE(storeState.arrivals.isAddCustomer);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Shop()->QueueLength(c), 5);
}

TEST_F(CustomersTest, BonusCustomersDripInEvenlyOverThePlayLeft) {
    Play(6);
    Quiet();
    StepSeconds(1);
    CommonObjectScript::Instance()->isOpennew = true;  // the day clock waits
    CommonObjectScript::Instance()->countTimeOneDay = 0;
    levelState.maxTimeOfMission = 2;        // 48 s of play left
    // The divisor is one more than the bonus customers still to come, so the last one arrives
    // before the play ends. The stopped day clock keeps the 48 s fixed, which is why the second
    // wait is 48 / 3 and not less.
    storeState.arrivals.bonusCustomer = 3;  // one every 48 / 4 = 12 s
    Shop()->countTimeBonusCus = 0;
    StepSeconds(11.9f);
    EXPECT_EQ(storeState.arrivals.bonusCustomer, 3);
    StepSeconds(0.2f);
    EXPECT_EQ(storeState.arrivals.bonusCustomer, 2);
    EXPECT_EQ(Shop()->QueueLength(0) + Shop()->QueueLength(1) + Shop()->QueueLength(2), 1);
    // Now 27.7 s after the start, just short of 12 + 16 = 28 s; the next half second passes it.
    StepSeconds(15.6f);  // the next after 48 / 3 = 16 s
    EXPECT_EQ(storeState.arrivals.bonusCustomer, 2);
    StepSeconds(0.5f);
    EXPECT_EQ(storeState.arrivals.bonusCustomer, 1);
}

TEST_F(CustomersTest, AdvertisingAddsItsShareOfTheMissionsCustomersAtOnce) {
    Play(6);
    storeState.arrivals.bonusCustomer = 0;
    ShopCenterScript::GetBonusResearch(25);
    // The mission has 24 customers, and 25 percent of them is 6. The flag asks for them as a burst
    // instead of a drip.
    EXPECT_EQ(storeState.arrivals.bonusCustomer, 24 / 4);
    EXPECT_TRUE(storeState.arrivals.isAddCustomer);
}

TEST_F(CustomersTest, AMissionWithoutCustomersGetsNoRegularOnes) {
    Play(6);
    storeState.arrivals.bonusCustomer = 0;
    storeState.arrivals.maxCustomer = 0;
    // Far longer than the 16 s in which a mission of 24 customers brings its first one. The bonus
    // count is 0 as well, since bonus customers arrive apart from the regular ones.
    StepSeconds(60);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Shop()->QueueLength(c), 0);
}

TEST_F(CustomersTest, ArrivalsFollowTheShareOfTheMissionStillToPlay) {
    Play(6);  // 12 days, 24 customers
    storeState.arrivals.bonusCustomer = 0;
    auto* level = CommonObjectScript::Instance();
    struct Case {
        float daysLeft, clock, share;
    };
    // Today counts in full in the days left, so its elapsed part comes off.
    for (Case c : {Case{12, 0, 1}, Case{12, 12, 11.5f / 12}, Case{10, 12, 9.5f / 12}, Case{1, 18, 0.25f / 12}}) {
        levelState.maxTimeOfMission = c.daysLeft;
        level->countTimeOneDay = c.clock;
        Step(1);
        // The tolerance covers the little time that the step itself adds to the clock.
        EXPECT_NEAR(Shop()->valpercent, c.share, 0.002) << c.daysLeft << " " << c.clock;
    }
    // In the first phase one customer comes every 12 x 4.8 / (24 x 0.15) = 16 s.
    levelState.maxTimeOfMission = 12;
    level->countTimeOneDay = 0;
    // Starts the wait for the next regular customer from zero, so time counted in the cases above
    // does not shorten the 16 s.
    Shop()->countTime = 0;
    StepSeconds(15.9f);
    EXPECT_EQ(Shop()->QueueLength(0) + Shop()->QueueLength(1) + Shop()->QueueLength(2), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Shop()->QueueLength(0) + Shop()->QueueLength(1) + Shop()->QueueLength(2), 1);
}

TEST_F(CustomersTest, TheCustomerPowerUpBringsHalfAsManyCustomersAgain) {
    // Set before Play, because the extra customers are worked out when the play starts.
    missionState.powerUps.CustomerIncrease = true;
    Play(6);
    EXPECT_EQ(storeState.arrivals.maxCustomer, 24);
    // The extra half of 24 is 12. Some of them may already stand in a queue, so the count and the
    // queues are added together; the regular maximum stays at 24.
    EXPECT_EQ(storeState.arrivals.bonusCustomer + Shop()->QueueLength(0) + Shop()->QueueLength(1) + Shop()->QueueLength(2), 12);
}

TEST_F(CustomersTest, DoubleMoneyAndAMatchingWeatherGiftPayTwoHundredForty) {
    Play(9);  // uses the weather gift; its first day is sunny
    Quiet();
    auto* level = CommonObjectScript::Instance();
    ASSERT_EQ(level->weatherDay, "nang");
    level->itemSelected = "Kem";
    missionState.powerUps.DoubleMoney = true;
    ASSERT_TRUE(Shop()->isUsingItemWeather);
    // Keeps staff problems out of the way, since one could hold up the sale that is timed below.
    Shop()->isCanSick = false;
    Stock(8) = 1;  // slot 1, the cookie, 80
    Queue(0, 8);
    int money = levelState.dollar;
    StepSeconds(5.1f);
    // Three times the cookie's price of 80, with both bonuses active on the same sale.
    EXPECT_EQ(levelState.dollar, money + 240);
    EXPECT_EQ(missionState.records.shopDataMission.currentLevel, 1);
    // The shop item "Star Bonus" adds one star to each sale.
    DialogShop::Grant(ShopItem::StarBonus);
    int stars = level->currentStar;
    // The customer is put straight into the queue and the sale completed by hand, so the stars
    // depend only on the 3 passed in: 3 + 1 = 4.
    Shop()->cusDatas[0][0] = Customer(0);
    Shop()->cusDatas[0][0].indexProduct = 0;
    Shop()->IsCompleteService(0, 3, 75, false);
    EXPECT_EQ(level->currentStar, stars + 4);
}

TEST_F(CustomersTest, WeatherGiftsSuitTheirWeather) {
    Play(9);
    auto* level = CommonObjectScript::Instance();
    struct Case {
        const char* gift;
        const char* weather;
        bool suits;
    };
    // Each gift has one weather, and the text must match whole: "sap mua" contains "mua" but does
    // not suit "O". No gift suits nothing.
    for (Case c : {Case{"Kem", "nang", true}, Case{"O", "mua", true}, Case{"Gangtay", "tuyet", true}, Case{"Kem", "mua", false},
                   Case{"", "nang", false}, Case{"O", "sap mua", false}}) {
        level->itemSelected = c.gift;
        level->weatherDay = c.weather;
        EXPECT_EQ(Shop()->CheckBonusFromWeatherItem(), c.suits) << c.gift << " " << c.weather;
    }
}

TEST_F(CustomersTest, ACustomerServedWhileThePlayerIsInTheFactoryPaysFullStars) {
    Play(6);
    Quiet();
    Shop()->isCanSick = false;
    Tap("CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    Stock(7) = 1;
    Queue(0, 7);
    int stars = CommonObjectScript::Instance()->currentStar;
    // The Store scene is not loaded here, yet the sale must still go through and bring all 5
    // stars.
    StepSeconds(20);
    EXPECT_EQ(Stock(7), 0);
    EXPECT_EQ(CommonObjectScript::Instance()->currentStar, stars + 5);
}

TEST_F(CustomersTest, InTheStoreTheRatingFallsWithPatienceAndTheBubbleShowsIt) {
    Play(6);
    Quiet();
    // With nothing in stock the customer cannot be served, so patience alone changes the rating.
    Stock(15) = 0;
    Queue(1, 15);
    Step(2);
    // Places are numbered through all counters, five to each: counter 1, place 0 is 1 x 5 + 0 = 5.
    ASSERT_TRUE(Exists("UI Root/PanelCustomer/Place5/Customer"));
    ASSERT_TRUE(Exists("UI Root/PanelCustomer/Bubble1"));
    StepSeconds(9);  // 15 s left
    EXPECT_EQ(At(1, 0).star, 4);
    StepSeconds(6);  // 9 s left: angry
    EXPECT_EQ(At(1, 0).star, 3);
    auto* sprite = platform::SceneManager::FindPath("UI Root/PanelCustomer/Place5/Customer")->GetComponent<platform::Sprite>();
    EXPECT_EQ(sprite->Image(), "Shop/Customer/oanh/angry");
    // Restocked with about 9 s of patience left, so the 5.2 s that follow end in a sale before the
    // customer would give up.
    Stock(15) = 1;
    StepSeconds(5.2f);
    EXPECT_EQ(Shop()->QueueLength(1), 0);
    // The queue empties first and the bubble goes a moment later, so it is checked after a further
    // half second.
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/PanelCustomer/Bubble1"));
}

// Every counter's bubble stays clear of the level frame; the last one stands left of its staff.
TEST_F(CustomersTest, NoBubbleLiesUnderTheLevelFrame) {
    Play(6);
    Quiet();
    for (int counter = 0; counter < 3; ++counter) Queue(counter, 15);
    Step(2);
    for (int counter = 0; counter < 3; ++counter) {
        platform::Node* frame = platform::SceneManager::FindPath("UI Root/PanelCustomer/Bubble" + std::to_string(counter) + "/Frame");
        ASSERT_NE(frame, nullptr) << counter;
        EXPECT_EQ(leveltest::FramePieceOver(*frame), "") << "bubble " << counter;
    }
}

TEST_F(CustomersTest, ShelvesShowTheStockWithAPictureOfUpToTheSlotsPieces) {
    // The piece count is capped by the pictures the slot has: slot 0 stops at 6 and slot 4 at 1,
    // however much is in stock.
    EXPECT_EQ(ShowItemScript::Picture(0, 4), "Shop/Product/item0_4");
    EXPECT_EQ(ShowItemScript::Picture(0, 40), "Shop/Product/item0_6");
    EXPECT_EQ(ShowItemScript::Picture(4, 3), "Shop/Product/item4_1");
    Play(6);
    // Stock counts from 7 where the shelves count from 0: Stock(7) is Item0 and Stock(15) is
    // Item8. A shelf without stock has no node at all.
    Stock(7) = 3;
    Stock(15) = 0;
    Step(2);
    EXPECT_TRUE(Exists("UI Root/Store/Shelves/Item0"));
    EXPECT_EQ(Label("UI Root/Store/Shelves/Item0/Count"), "3");
    EXPECT_FALSE(Exists("UI Root/Store/Shelves/Item8"));
}

TEST_F(CustomersTest, TheMapEndsTheStoreAndResetsItsSharedCounters) {
    Play(6);
    // Both are set away from their reset values, so the checks after the map show a real reset.
    storeState.arrivals.bonusCustomer = 7;
    storeState.arrivals.isAddCustomer = true;
    ASSERT_NE(Shop(), nullptr);
    platform::SceneManager::LoadScene("Mission");
    StepSeconds(1);
    EXPECT_EQ(Shop(), nullptr);
    EXPECT_EQ(storeState.arrivals.bonusCustomer, 0);
    EXPECT_EQ(storeState.arrivals.maxCustomer, 0);
    EXPECT_FALSE(storeState.arrivals.isAddCustomer);
}

TEST_F(CustomersTest, OneStoreLivesThroughThePlacesOfAPlay) {
    Play(6);
    ShopCenterScript* first = Shop();
    Queue(0, 7);
    Tap("CommonObject/Btn_Farm");
    ASSERT_TRUE(WaitForScene("Farm"));
    EXPECT_EQ(Shop(), first);
    // Loading another place must neither replace the store nor add a second one beside it.
    EXPECT_EQ(platform::Node::FindAllByName("ShopCenter").size(), 1u);
    Tap("CommonObject/Btn_Shop");
    ASSERT_TRUE(WaitForScene("Store"));
    Step(2);
    EXPECT_EQ(Shop(), first);
    // The figures belong to the Store scene and are built again on return from the queue that the
    // store kept.
    EXPECT_TRUE(Exists("UI Root/PanelCustomer/Place0/Customer"));
}

// The shop items that the store reads when the play starts.
TEST_F(CustomersTest, SuperHandsRadioAndTakeCareChangeServicePatienceAndProblems) {
    DialogShop::Grant(ShopItem::SuperHands);
    DialogShop::Grant(ShopItem::Radio);
    DialogShop::Grant(ShopItem::TakeCare);
    Play(6);
    Quiet();
    EXPECT_FLOAT_EQ(StaffAt(0).timeService, 3);
    EXPECT_FALSE(Shop()->isCanSick);
    // 1.2 times the usual 24 s.
    EXPECT_FLOAT_EQ(Customer(0).timeWait, 28.8f);
    Stock(7) = 1;
    Queue(0, 7);
    StepSeconds(3.1f);
    EXPECT_EQ(Stock(7), 0);
}

TEST_F(CustomersTest, AProblemWhileThePlayerIsAwayMarksTheStoreButton) {
    Play(6);
    Quiet();
    Tap("CommonObject/Btn_Farm");
    ASSERT_TRUE(WaitForScene("Farm"));
    auto* blink = platform::SceneManager::FindPath("CommonObject/Btn_Shop")->GetComponent<platform::Animator>();
    ASSERT_NE(blink->CurrentState(), "Active");
    // At 100 percent the chance of a problem cannot miss, so the single service below is enough to
    // bring one on.
    StaffAt(0).percentSick = 100;
    StaffAt(0).countToCheck = 2;
    Stock(7) = 1;
    Queue(0, 7);
    StepSeconds(5.1f);
    EXPECT_TRUE(StaffAt(0).HasProblem());
    EXPECT_EQ(blink->CurrentState(), "Active");
}

}  // namespace
