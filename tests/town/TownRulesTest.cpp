/*
 * Checks the town's pricing, random draws, display texts and queues by calling the controllers
 * directly, with no scene built. A shared fixture points the resource root at the test assets,
 * resets the program's static state and seeds the random generator before each test. Some tests
 * pass records in and compare the returned values; others fill or read the global missionState and
 * townState, so they depend on that reset. Random rules are checked by drawing many times and
 * comparing frequencies or bounds.
 */
#include <map>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "common/LanguageTables.hpp"
#include "mission/MissionState.hpp"
#include "platform/Random.hpp"
#include "platform/Resources.hpp"
#include "town/LotteryController.hpp"
#include "town/MarketResearchResultController.hpp"
#include "town/MultimediaResultController.hpp"
#include "town/SupermarketController.hpp"
#include "town/TechnologyController.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/VillageResearchController.hpp"

namespace {

// The town's rules that need no scene: prices, draws, texts and the survey's queue.
class TownRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root has to be saved before SetRoot replaces it, because TearDown puts it back
        // for whatever runs next in the same process.
        previous_ = platform::Resources::Root();
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
        Statics::ResetAll();
        // A fixed seed makes the frequency checks below repeatable instead of failing on an
        // occasional unlucky run.
        platform::Random::Seed(7);
    }
    void TearDown() override {
        platform::Resources::SetRoot(previous_);
        Statics::ResetAll();
    }

private:
    std::filesystem::path previous_;
};

TEST_F(TownRulesTest, TimeTextCountsGameDaysAndHours) {
    LanguageTables::EnsureFactory();
    // The unit words come from the language table, so the expected texts follow a change of
    // wording there.
    const std::string day = LanguageTables::FactoryText("DAY"), days = LanguageTables::FactoryText("DAYS");
    const std::string hour = LanguageTables::FactoryText("HOUR"), hours = LanguageTables::FactoryText("HOURS");
    struct Case {
        float seconds;
        std::string text;
    };
    // One second of play is one game hour and 24 make a day: 50 is 2 * 24 + 2, so two days and two
    // hours. Fractions are dropped, so 47.9 still reads 23 hours and 0.9 gives an empty text. A
    // zero hour part is left out, but the space after the day word stays.
    const Case cases[] = {{50, "2 " + days + " 2 " + hours},
                          {24, "1 " + day + " "},
                          {0.9f, ""},
                          {25, "1 " + day + " 1 " + hour},
                          {47.9f, "1 " + day + " 23 " + hours}};
    for (const auto& c : cases) EXPECT_EQ(TownScenesController::ChangeTimeToText(c.seconds), c.text) << c.seconds;
    TownScenesController::SetLanguage();
    // Unlike ChangeTimeToText, the offer text has no trailing space after whole days, and zero
    // gets a word of its own instead of an empty text.
    EXPECT_EQ(TownScenesController::OfferTimeText(24), "1 " + day);
    EXPECT_EQ(TownScenesController::OfferTimeText(25), "1 " + day + " 1 " + hour);
    EXPECT_EQ(TownScenesController::OfferTimeText(0), "Immediately");
}

TEST_F(TownRulesTest, PicturesGrowWithTheHighestMission) {
    // Spots: staff, lottery, marketResearch, technology, multimedia, superMarket.
    const std::map<int, std::array<int, 6>> levels{{3, {1, 1, 1, 1, 1, 1}},  {8, {2, 1, 1, 1, 1, 1}},  {9, {2, 2, 1, 1, 1, 1}},
                                                   {16, {2, 2, 2, 1, 1, 1}}, {19, {2, 2, 2, 2, 1, 1}}, {22, {2, 2, 2, 2, 2, 1}},
                                                   {23, {2, 2, 2, 2, 2, 2}}};
    // Neighbouring rows pin some thresholds exactly: the lottery is still at 1 for mission 8 and
    // at 2 for mission 9, and the supermarket changes between 22 and 23.
    for (const auto& [mission, expected] : levels)
        for (int spot = 0; spot < 6; ++spot)
            EXPECT_EQ(TownScenesController::PictureLevel(mission, spot), expected[static_cast<size_t>(spot)]) << mission << " " << spot;
}

TEST_F(TownRulesTest, TechnologyPricesPerUnitAndLevel) {
    Technology record{5, "Grill", 100, 50, {3, -1, 15}};
    // The totals fit 100 times the last argument when the second is 1, and 50 times both arguments
    // above that: 100 * 2 = 200, 50 * 2 * 2 = 200, 50 * 3 * 1 = 150.
    EXPECT_EQ(TechnologyController::Price(record, 1, 2), 200);
    EXPECT_EQ(TechnologyController::Price(record, 2, 2), 200);
    EXPECT_EQ(TechnologyController::Price(record, 3, 1), 150);
    EXPECT_EQ(TechnologyController::Price(record, 3, 0), 0);
}

TEST_F(TownRulesTest, TechnologyOffersPlotKindsThenEachOwnedMachineTypeOnce) {
    std::vector<FieldFarm> fields{FieldFarm(1, 4, 0, 1, 1, 3), FieldFarm(2, 2, 0, 2, 2, 3)};
    for (auto& field : fields) field.currentLevel = field.startLevel;
    std::vector<MachineInData> machines{MachineInData(1), MachineInData(2)};
    machines[0].currentLevel = 1;
    machines[0].maxLevel = 4;
    machines[1].currentLevel = 2;
    machines[1].maxLevel = 3;
    auto none = TechnologyController::ReadID(fields, machines, {});
    EXPECT_EQ(none.iDChange, (std::vector<int>{1, 2}));
    // Machine ids follow the three plot kinds, so type 1 becomes 4 and type 2 becomes 5. The owned
    // list holds type 2 twice and first, yet each type appears once and in ascending order.
    auto owned = TechnologyController::ReadID(fields, machines, {2, 1, 2});
    EXPECT_EQ(owned.iDChange, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(owned.levelOfObject, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(owned.levelMax, (std::vector<int>{3, 3, 4, 3}));
    // A type owned without a mission entry is not offered: nothing could take its level.
    EXPECT_EQ(TechnologyController::ReadID({}, machines, {3}).iDChange, std::vector<int>{});
}

TEST_F(TownRulesTest, AMachineUpgradeRaisesItsFirstEntryAndAPlotUpgradeItsKind) {
    missionState.records.factoryDataMission.machinedatas = {MachineInData(2), MachineInData(2)};
    for (auto& machine : missionState.records.factoryDataMission.machinedatas) machine.currentLevel = 1;
    missionState.records.farmDataMission.fieldFarms = {FieldFarm(3)};
    missionState.records.farmDataMission.fieldFarms[0].currentLevel = 2;
    // Id 5 is machine type 2, as 5 - 3 = 2. The return value is the new level, and the second
    // entry of the same type must stay at 1.
    EXPECT_EQ(TimerController::ApplyTechnology(5), 2);
    EXPECT_EQ(missionState.records.factoryDataMission.machinedatas[0].currentLevel, 2);
    EXPECT_EQ(missionState.records.factoryDataMission.machinedatas[1].currentLevel, 1);
    EXPECT_EQ(TimerController::ApplyTechnology(3), 3);
    // No entry carries the id: no level changes and the result says level 0.
    EXPECT_EQ(TimerController::ApplyTechnology(7), 0);
    EXPECT_EQ(TimerController::ApplyTechnology(1), 0);
}

TEST_F(TownRulesTest, AdvertisingDrawsTheTopOfItsRangeAThirdOfTheTime) {
    std::map<int, int> seen;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++seen[MultimediaResultController::DrawPercent(10, 20)];
    // The absence and range checks must precede the lookups below, since operator[] on a map
    // inserts a zero entry for a missing key.
    EXPECT_EQ(seen.count(19), 0u);
    EXPECT_EQ(seen.begin()->first, 10);
    EXPECT_EQ(seen.rbegin()->first, 20);
    EXPECT_NEAR(seen[20] / static_cast<double>(draws), 0.32, 0.02);
    // The nine values from 10 to 18 share the remaining 0.68 evenly, about 0.076 each; 19 is never
    // drawn.
    for (int percent = 10; percent <= 18; ++percent) EXPECT_NEAR(seen[percent] / static_cast<double>(draws), 0.68 / 9, 0.012) << percent;
    // A range narrower than two points takes its lower bound or its top.
    for (int i = 0; i < 200; ++i) {
        int percent = MultimediaResultController::DrawPercent(10, 11);
        EXPECT_TRUE(percent == 10 || percent == 11);
    }
}

TEST_F(TownRulesTest, MarketResearchSharesAreThePrecisionOfEachDemandWeight) {
    std::vector<ProductData> products{ProductData(7), ProductData(8), ProductData(9), ProductData(10)};
    products[0].numberRequest = 10;
    products[1].numberRequest = 50;
    products[2].numberRequest = 30;
    products[3].numberRequest = 0;  // not asked for: not shown
    // Each share is weight * precision / 100: 10, 30 and 50 at 60 give 6, 18 and 30. The result is
    // in ascending order, so product 9 comes before product 8 despite the input order.
    auto shares = MarketResearchResultController::Shares(products, 60);
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_EQ(shares[0].iDProduct, 7);
    EXPECT_EQ(shares[0].percentProduct, 6);
    EXPECT_EQ(shares[1].percentProduct, 18);
    EXPECT_EQ(shares[2].iDProduct, 8);
    EXPECT_EQ(shares[2].percentProduct, 30);
    products[0].numberRequest = 2;
    // 2 * 40 / 100 truncates to 0, but the product keeps its entry because its demand is not zero.
    EXPECT_EQ(MarketResearchResultController::Shares(products, 40)[0].percentProduct, 0);  // integer division
    // Equal bounds return that bound; otherwise the upper bound is exclusive.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(MarketResearchResultController::DrawPrecision(40, 40), 40);
    for (int i = 0; i < 200; ++i) {
        int r = MarketResearchResultController::DrawPrecision(50, 60);
        EXPECT_GE(r, 50);
        EXPECT_LT(r, 60);
    }
}

TEST_F(TownRulesTest, SupermarketDiscountIsFifteenPercentTruncated) {
    EXPECT_EQ(SupermarketController::PriceOf(100, true), 85);
    // The price is truncated, not the discount: 99 * 0.85 = 84.15 gives 84, while cutting the
    // discount of 14.85 to 14 would give 85.
    EXPECT_EQ(SupermarketController::PriceOf(99, true), 84);
    EXPECT_EQ(SupermarketController::PriceOf(100, false), 100);
}

TEST_F(TownRulesTest, TheWheelTakesFiveDifferentProductsAndReadsTheSegmentUnderThePointer) {
    for (int i = 0; i < 50; ++i) {
        auto drawn = LotteryController::DrawWheelProducts({7, 8, 9, 10, 11, 12, 13});
        ASSERT_EQ(drawn.size(), 5u);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 5u);
    }
    // With fewer products in the store the wheel shows what there is.
    EXPECT_EQ(LotteryController::DrawWheelProducts({7, 8}).size(), 2u);
    LotteryController wheel;
    // Fixed products replace the random draw so that each product segment has a known id.
    wheel.resultRandomProduct = {7, 8, 9, 10, 11};
    // A clockwise turn of a few degrees brings the last segment (just left of the pointer) under it.
    const std::pair<float, int> underPointer[] = {
        {0, 7},
        {-1, 11},
        {-31, LotteryController::kDiamonds3},
        {-359, 7},
        {-360 * 6 - 195, LotteryController::kFreeSpin},
        {-360 * 6 - 155, 9},
        {45, LotteryController::kMoney300},
    };
    // The cases fit twelve segments of 30 degrees, indexed by the angle brought into 0 to 360. Six
    // turns and -195 leave 165, index 5, the free spin; -155 leaves 205, index 6, product 9.
    for (auto [angle, prize] : underPointer) EXPECT_EQ(wheel.SegmentAt(angle), prize) << angle;
    // Every final angle lands on a known prize.
    for (int angle = -4150; angle < -2000; angle += 7) {
        int prize = wheel.SegmentAt(static_cast<float>(angle));
        EXPECT_TRUE((prize >= 7 && prize <= 11) || (prize >= 23 && prize <= 29)) << angle;
    }
}

TEST_F(TownRulesTest, TheVillageQueuesEachHouseOnceAndRevealsTheMissionsProducts) {
    EXPECT_TRUE(VillageResearchController::Select(3));
    EXPECT_TRUE(VillageResearchController::Select(1));
    EXPECT_FALSE(VillageResearchController::Select(3));
    // The queue keeps the order of selection, and the refused repeat adds nothing.
    EXPECT_EQ(townState.survey.listIDHouseSelected, (std::vector<int>{3, 1}));
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[VillageResearchController::DrawProduct({8, 12})];
    // Two distinct results show that the argument is a list of ids to pick from, not a range from
    // 8 to 12.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[8] / 4000.0, 0.5, 0.04);
    VillageResearchController::ResetVillage();
    EXPECT_TRUE(townState.survey.listDenyClick.empty());
    // House 3 was refused as a repeat above; after the reset it can be queued again.
    EXPECT_TRUE(VillageResearchController::Select(3));
}

}  // namespace
