/*
 * Pins the shop's item table and checks that bought items and power-ups are cleared by the
 * different ways of resetting them. The resets work on missionState, which the whole process
 * shares, so the tests fill it themselves before they clear it.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/MissionControl.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "profile/ProfileFixture.hpp"

namespace {

TEST(DialogShopItemsTest, ItemTableHasSeventeenItemsWithTheirPrices) {
    EXPECT_EQ(DialogShop::en_name[0], "Super Seeds");
    EXPECT_EQ(DialogShop::en_name[3], "Super Hands");
    EXPECT_EQ(DialogShop::en_name[15], "15% Off");
    EXPECT_EQ(DialogShop::en_name[16], "Weather Gifts");
    EXPECT_EQ(DialogShop::kPrices[0], 2);
    EXPECT_EQ(DialogShop::kPrices[9], 3) << "Star Bonus";
    // The sum guards the prices that are not checked one by one: a change to a single price moves
    // it away from 42.
    int total = 0;
    for (int price : DialogShop::kPrices) total += price;
    EXPECT_EQ(total, 42);
    // Both languages promise what Grown Faster does: animals take a fifth less time to grow.
    EXPECT_EQ(LanguageTables::TextIn(false, DialogShop::detailKeys[1]), "Animals grow 20% faster");
    // The first argument picks the language, true for Vietnamese and false for English.
    EXPECT_EQ(LanguageTables::TextIn(true, DialogShop::detailKeys[1]), "Giảm 20% thời gian nuôi con vật");
    EXPECT_EQ(LanguageTables::TextIn(true, DialogShop::detailKeys[16]),
              "Cộng thêm 50% tổng hóa đơn của một khách hàng khi nhận được tặng quà");
    // A set drops duplicates, so 17 entries mean that no two items share a name.
    std::set<std::string_view> names(DialogShop::en_name.begin(), DialogShop::en_name.end());
    EXPECT_EQ(names.size(), 17u);
}

TEST(DialogShopItemsTest, PicturesAreNumberedWithTwoDigits) {
    // Items count from 1 and the table from 0: item 9 is entry 8 and needs "item09", while item 10
    // gets no extra zero.
    for (int item = 1; item <= DialogShop::kItemCount; ++item) {
        std::string number = (item < 10 ? "0" : "") + std::to_string(item);
        EXPECT_EQ(DialogShop::kPictures[static_cast<size_t>(item - 1)], "Mission/item shop/item" + number);
    }
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share one suite name.
class DialogShopItemsStoreTest : public testsupport::ProfileTest {};

TEST_F(DialogShopItemsStoreTest, ResetAllItemClearsEveryBoughtItemAndEveryPowerUp) {
    // Everything is switched on first, so a flag that the reset leaves out is still true and
    // fails.
    missionState.boughtItem.fill(true);
    missionState.powerUps.MoreMoney = missionState.powerUps.MoreTime = missionState.powerUps.DoubleMoney = true;
    missionState.powerUps.PriceDrop = missionState.powerUps.CustomerIncrease = missionState.powerUps.FillRateMeter = true;
    MissionControl::ResetAllItem();
    for (size_t item = 0; item < missionState.boughtItem.size(); ++item) EXPECT_FALSE(missionState.boughtItem[item]) << item;
    for (bool flag : {missionState.powerUps.MoreMoney, missionState.powerUps.MoreTime, missionState.powerUps.DoubleMoney,
                      missionState.powerUps.PriceDrop, missionState.powerUps.CustomerIncrease, missionState.powerUps.FillRateMeter})
        EXPECT_FALSE(flag);
}

TEST(DialogShopItemsTest, ResetClearsEveryBoughtItemAndPowerUp) {
    missionState.boughtItem.fill(true);
    DialogShop::ResetBoughtItem();
    for (bool bought : missionState.boughtItem) EXPECT_FALSE(bought);

    // The item is granted again because the call above has already emptied the list, which would
    // let the next reset pass without doing anything.
    DialogShop::Grant(ShopItem::Mechanic);
    Statics::Reset("DialogShop.");
    EXPECT_FALSE(DialogShop::IsBought(ShopItem::Mechanic));

    missionState.powerUps.MoreMoney = missionState.powerUps.MoreTime = missionState.powerUps.DoubleMoney = true;
    missionState.powerUps.PriceDrop = missionState.powerUps.CustomerIncrease = missionState.powerUps.FillRateMeter = true;
    // The power-ups are reset under a name of their own, apart from the bought items.
    Statics::Reset("MissionPowerUp.");
    for (bool flag : {missionState.powerUps.MoreMoney, missionState.powerUps.MoreTime, missionState.powerUps.DoubleMoney,
                      missionState.powerUps.PriceDrop, missionState.powerUps.CustomerIncrease, missionState.powerUps.FillRateMeter}) {
        EXPECT_FALSE(flag);
    }
}

}  // namespace
