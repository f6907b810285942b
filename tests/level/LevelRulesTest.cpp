/*
 * Pins down the rules for a level's money and stock, using plain LevelState values with no scene
 * or clock. Paying and taking are all or nothing: a request that cannot be met in full changes
 * nothing and reports the refusal. Adding goods raises a count and lists a new kind once, in order
 * of arrival.
 */
#include <gtest/gtest.h>

#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"

namespace {

LevelState WithMoney(int dollar) {
    LevelState level;
    level.dollar = dollar;
    return level;
}

TEST(LevelRulesTest, APriceTheMoneyCoversIsPaid) {
    // The prices include both ends: a free item, and one that costs all 500 and leaves 0.
    for (int price : {0, 120, 500}) {
        LevelState level = WithMoney(500);
        const Payment payment = TakeMoney(level, price);
        EXPECT_TRUE(payment.paid) << price;
        EXPECT_EQ(payment.shortfall, 0) << price;
        EXPECT_EQ(level.dollar, 500 - price) << price;
    }
}

TEST(LevelRulesTest, APriceAboveTheMoneyTakesNothingAndNamesTheShortfall) {
    struct Case {
        int dollar;
        int price;
        int shortfall;
    };
    // The shortfall is price minus money: 500 - 499 is 1, and 1200 - 80 is 1120.
    for (Case c : {Case{0, 150, 150}, Case{499, 500, 1}, Case{80, 1200, 1120}}) {
        LevelState level = WithMoney(c.dollar);
        const Payment payment = TakeMoney(level, c.price);
        EXPECT_FALSE(payment.paid) << c.price;
        EXPECT_EQ(payment.shortfall, c.shortfall) << c.price;
        EXPECT_EQ(level.dollar, c.dollar) << "nothing is taken when the money falls short";
    }
}

TEST(LevelRulesTest, GoodsComingInAreCountedAndListedInTheOrderTheyCame) {
    LevelState level;
    // A slot of -1 is empty, so the lists must be filled with it before goods are added.
    level.storage.memoryMaterial.fill(-1);
    level.storage.memoryProduct.fill(-1);
    AddMaterial(level, 3, 2);  // tomatoes
    AddMaterial(level, 1, 5);  // wheat
    AddMaterial(level, 3, 1);
    AddProduct(level, 7, 4);  // bread
    EXPECT_EQ(MaterialCount(level, 3), 3);
    EXPECT_EQ(MaterialCount(level, 1), 5);
    EXPECT_EQ(ProductCount(level, 7), 4);
    // The lists hold indexes from zero: material 3 is stored as 2 and material 1 as 0. Products
    // start at 7, so product 7 is stored as 0.
    EXPECT_EQ(level.storage.memoryMaterial[0], 2);
    EXPECT_EQ(level.storage.memoryMaterial[1], 0);
    EXPECT_EQ(level.storage.memoryMaterial[2], -1) << "a kind is listed once";
    EXPECT_EQ(level.storage.memoryProduct[0], 0);
}

TEST(LevelRulesTest, TakingNeedsTheWholeCountAndTakesNothingOtherwise) {
    LevelState level;
    AddMaterial(level, 2, 3);
    AddProduct(level, 22, 1);
    EXPECT_TRUE(HasMaterial(level, 2, 3));
    EXPECT_FALSE(HasMaterial(level, 2, 4));
    EXPECT_FALSE(TakeMaterial(level, 2, 4));
    EXPECT_EQ(MaterialCount(level, 2), 3);
    EXPECT_TRUE(TakeMaterial(level, 2, 2));
    EXPECT_EQ(MaterialCount(level, 2), 1);
    EXPECT_TRUE(TakeProduct(level, 22));
    EXPECT_FALSE(TakeProduct(level, 22)) << "nothing is sold from an empty shelf";
    EXPECT_EQ(ProductCount(level, 22), 0);
}

TEST(LevelRulesTest, NumbersOutsideTheGoodsHoldAndTakeNothing) {
    LevelState level;
    // Every count starts at 5, so a stray write to a neighbouring slot would show in the loops at
    // the end.
    level.arrayMaterials.fill(5);
    level.arrayProducts.fill(5);
    for (int material : {0, 10, -1}) {
        AddMaterial(level, material, 3);
        EXPECT_FALSE(HasMaterial(level, material)) << material;
        EXPECT_FALSE(TakeMaterial(level, material, 1)) << material;
    }
    // 6 and 23 lie just outside the products, which run from 7 to 22. Their count reads as 0, not
    // 5.
    for (int product : {6, 23}) {
        AddProduct(level, product, 3);
        SetProductStock(level, product, 9);
        EXPECT_EQ(ProductCount(level, product), 0) << product;
        EXPECT_FALSE(TakeProduct(level, product)) << product;
    }
    for (int count : level.arrayMaterials) EXPECT_EQ(count, 5);
    for (int count : level.arrayProducts) EXPECT_EQ(count, 5);
}

}  // namespace
