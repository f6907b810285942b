/*
 * Checks the farm's data readers and breed rules directly, without loading a scene. The shipped
 * breed and frame files are read and held to the balance the missions rely on, then defective
 * files from the fixtures folder must be refused with a DataError. The remaining tests feed
 * hand-made BreedData to Breed and compare prices, yields, growth times and names. Bought shop
 * items and power-ups are shared static state that changes those results, so it is reset around
 * each test and again between cases within a test.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "farm/Breed.hpp"
#include "farm/FarmCatalogue.hpp"
#include "farm/PlantControlScript.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Resources.hpp"
#include "profile/ProfileState.hpp"

namespace {

// The farm's records and readers without a running game.
class FarmCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root is global to the process, so the old one is kept here and put back in
        // TearDown; otherwise later tests would read from this test's folder.
        previous_ = platform::Resources::Root();
        Statics::ResetAll();
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    }
    void TearDown() override {
        platform::Resources::SetRoot(previous_);
        Statics::ResetAll();
    }
    // Replaces the shipped assets for the rest of the test. Paths such as "defects/NoShrimp" are
    // then looked up below the fixtures' farm folder.
    void UseFixtures() { platform::Resources::SetRoot(std::filesystem::path(COBBLEFIELD_FIXTURES) / "farm"); }

private:
    std::filesystem::path previous_;
};

TEST_F(FarmCatalogueTest, TheShippedBreedsGrowAndPayAsTheMissionsAreBalanced) {
    auto breeds = FarmCatalogue::ReadElementFarm();
    for (int id = 1; id <= FarmCatalogue::kBreeds; ++id) {
        // Breed ids count from 1 and the array from 0, so breed 7 is read from index 6.
        const BreedData& breed = breeds[static_cast<size_t>(id - 1)];
        SCOPED_TRACE(id);
        EXPECT_EQ(breed.id, id);
        // Seeds and young animals cost 10 (wheat) to 50 (cow); a level 1 harvest gives 2.
        EXPECT_GE(breed.price, 10);
        EXPECT_LE(breed.price, 50);
        EXPECT_EQ(breed.yield.front(), 2);
        EXPECT_EQ(breed.yield.size(), 4u);
        // One harvest pays for its seed at least twice over at the store's 70 a product.
        EXPECT_LT(breed.price * 2, breed.yield.front() * 70);
        // The first mission's ten days hold several harvests.
        EXPECT_LE(breed.timeGrowup, 60);
    }
    EXPECT_EQ(breeds[0].price, 10);
    EXPECT_EQ(breeds[6].price, 50);
}

TEST_F(FarmCatalogueTest, ABreedFileTheFarmCannotUseIsRefusedNamingTheProblem) {
    UseFixtures();
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c : {Case{"defects/NoShrimp", "id 9"}, Case{"defects/ThreeLevels", "yield"}, Case{"defects/NoGrowTime", "timeGrowup"},
                          Case{"defects/WordPrice", "price"}, Case{"defects/EmptyYield", "yield"}, Case{"defects/Missing", "Missing"}}) {
        SCOPED_TRACE(c.file);
        // A plain EXPECT_THROW could not look at the message. Catching the error by hand lets the
        // test require that it names the faulty id, field or file.
        try {
            FarmCatalogue::ReadElementFarm(c.file);
            ADD_FAILURE() << "read without complaint";
        } catch (const platform::DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST_F(FarmCatalogueTest, TheItemFrameHasALayoutForOneToFourSlots) {
    auto layouts = FarmCatalogue::ReadFrameItem();
    for (int n = 1; n <= FarmCatalogue::kMaxSlots; ++n) {
        const auto& layout = layouts[static_cast<size_t>(n - 1)];
        SCOPED_TRACE(n);
        EXPECT_GT(layout.clickSide, 0);
        // The slots in use stand side by side inside the frame, none on another.
        for (int k = 0; k < n; ++k) {
            float x = layout.slots[static_cast<size_t>(k)].x;
            // x is the middle of a slot measured from the middle of the frame, so half a slot is
            // added before comparing with half the frame's width.
            EXPECT_LE(std::abs(x) + layout.clickSide / 2, layout.width / 2);
            if (k > 0) {
                EXPECT_GE(x - layout.slots[static_cast<size_t>(k - 1)].x, layout.clickSide);
            }
        }
    }
    UseFixtures();
    for (const char* file : {"defects/FrameThreeLayouts", "defects/FrameBadScale", "defects/FrameNoSize"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(FarmCatalogue::ReadFrameItem(file), platform::DataError);
    }
}

TEST_F(FarmCatalogueTest, PricesAfterDiscountsAndRefundsAreWholeAndNeverRoundedDown) {
    struct Case {
        bool priceDrop;
        bool saveMoney;
        int price;
        int charged;
    };
    // The two discounts are taken off the full price together: 100 less 25 and less 10 is 65, not
    // 90 percent of 75. Fractions do not reach the player: 10 with both discounts comes to 6.5 and
    // is charged as 6, and 15 less a quarter comes to 11.25 and is charged as 11.
    for (const Case& c : {Case{false, false, 100, 100}, Case{true, false, 100, 75}, Case{false, true, 100, 90}, Case{true, true, 100, 65},
                          Case{true, true, 10, 6}, Case{true, false, 15, 11}}) {
        missionState.powerUps.PriceDrop = c.priceDrop;
        // Without this, a SaveMoney granted in one case would still lower the prices of the next.
        DialogShop::ResetBoughtItem();
        if (c.saveMoney) DialogShop::Grant(ShopItem::SaveMoney);
        EXPECT_EQ(Breed::DiscountedPrice(c.price), c.charged) << c.price << " " << c.priceDrop << c.saveMoney;
    }
    EXPECT_EQ(Breed::Refund(100), 30);
    // Thirty percent of 95 is 28.5, and 28 is paid back.
    EXPECT_EQ(Breed::Refund(95), 28);
    EXPECT_EQ(Breed::Refund(0), 0);
}

TEST_F(FarmCatalogueTest, ABreedTakesItsLevelsYieldAndTheGrowthItemsOfItsKind) {
    BreedData data{.id = 1, .price = 40, .timeGrowup = 20, .yield = {2, 3, 4, 5}};
    Breed wheat(1);
    // Level 3 takes the third entry of the yield list, 4. The list has four entries, so level 5
    // below has nothing to take and must throw.
    wheat.SetData(3, data);
    EXPECT_EQ(wheat.nameBreed, "wheat");
    EXPECT_EQ(wheat.Yield, 4);
    EXPECT_FLOAT_EQ(wheat.maxtimeGrowUp, 20);
    EXPECT_EQ(wheat.price, 40);
    EXPECT_THROW(wheat.SetData(5, data), platform::DataError);

    // "Super Seeds" speeds crops only, "Grown Faster" animals and fish only.
    DialogShop::Grant(ShopItem::SuperSeeds);
    Breed crop(2), herd(7);
    crop.SetData(1, data);
    herd.SetData(1, data);
    EXPECT_FLOAT_EQ(crop.maxtimeGrowUp, 16);
    EXPECT_FLOAT_EQ(herd.maxtimeGrowUp, 20);
    DialogShop::ResetBoughtItem();
    DialogShop::Grant(ShopItem::GrownFaster);
    // SetData starts again from the 20 seconds in the data, not from the shortened time of the
    // call before. The crop therefore returns to 20 once SuperSeeds is gone, while the herd now
    // drops to 16.
    crop.SetData(1, data);
    herd.SetData(1, data);
    EXPECT_FLOAT_EQ(crop.maxtimeGrowUp, 20);
    EXPECT_FLOAT_EQ(herd.maxtimeGrowUp, 16);
}

TEST_F(FarmCatalogueTest, ACropStandingAtTheStartIsRipeOrHalfGrownAndMaySick) {
    BreedData data{.id = 5, .price = 30, .timeGrowup = 40, .yield = {2, 4, 6, 8}};
    // The flags false, true give a healthy ripe crop with its full 40 seconds behind it; true,
    // false give a sick one halfway, at 20 of 40 seconds.
    Breed ripe(5, 2, data, false, true), half(5, 1, data, true, false);
    EXPECT_EQ(ripe.stage, 3);
    EXPECT_FLOAT_EQ(ripe.timeGrowUp, 40);
    EXPECT_EQ(ripe.Yield, 4);
    EXPECT_EQ(ripe.status, "normal");
    EXPECT_EQ(half.stage, 2);
    EXPECT_FLOAT_EQ(half.timeGrowUp, 20);
    EXPECT_EQ(half.status, "sick");
    EXPECT_TRUE(Breed().IsEmpty());
    EXPECT_EQ(Breed().maxtimeGrowUp, 10);
    EXPECT_EQ(Breed().timeHealing, 5);
}

TEST_F(FarmCatalogueTest, NamesAndCellsReadAsThePlayerSeesThem) {
    const char* names[] = {"wheat", "tomato", "grapes", "strawberry", "chicken", "pig", "cow", "fish", "shrimp", "shrimp"};
    // Ids 9 and 10 both read as "shrimp", so a name does not lead back to a single id.
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(Breed::GetName(id), names[id - 1]);
    // The whole rest of the name must be a number: "Cell3a" gives -1, not 3.
    for (auto [name, index] :
         {std::pair{"Cell0", 0}, std::pair{"Cell21", 21}, std::pair{"Cell", -1}, std::pair{"Cellx", -1}, std::pair{"Cell3a", -1}})
        EXPECT_EQ(PlantControlScript::CellIndexOf(name), index) << name;
}

}  // namespace
