#include <gtest/gtest.h>

#include "mission/MissionState.hpp"
#include "profile/ProfileState.hpp"

#include "StoreFixture.hpp"

namespace {

// Mission 3 played through the automation commands: bread baked in the factory is sold in the store
// for money and stars, an impatient customer leaves, a staff problem stops a counter until the
// staff member is tapped, training ends for a diamond at the staff timer, and the sales count.
class StoreEndToEndTest : public storetest::StoreFixture {
protected:
    void Ok(const std::string& command) {
        std::string answer = Run(command);
        ASSERT_EQ(answer.rfind("error", 0), std::string::npos) << answer;
    }
    int Number(const std::string& name) { return std::stoi(Get(name)); }
};

TEST_F(StoreEndToEndTest, MissionThreeSellsTheFactorysBreadAndItsStoreTargetsCount) {
    Ok("mission 3");
    ASSERT_TRUE(WaitForScene("Farm"));
    profileState.player.guidedLevels.assign(100, true);
    CloseNewItems();
    Ok("set CommonObjectScript.isGuide false");
    // Bake four breads from the storage's wheat at the given bakery.
    Ok("tap CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    Ok("wait 0.5");
    Ok("set CommonObjectScript.arrayMaterials[0] 4");
    int wheat = Number("CommonObjectScript.arrayMaterials[0]");
    std::string bakery = "UI Root/Factory/World/Machines/Position6/Machine1";
    Ok("tap " + bakery);
    Ok("wait 0.5");
    for (int i = 0; i < 4; ++i) Ok("tap " + bakery + "/buttonView/Button0");
    EXPECT_EQ(Get("Machine[6].queue"), "7;7;7;7");
    int stock = Number("CommonObjectScript.arrayProducts[0]");
    Ok("wait 41");
    EXPECT_EQ(Number("CommonObjectScript.arrayProducts[0]"), stock + 4);
    EXPECT_EQ(Number("CommonObjectScript.arrayMaterials[0]"), wheat - 4);

    Ok("tap CommonObject/Btn_Shop");
    ASSERT_TRUE(WaitForScene("Store"));
    EXPECT_EQ(Get("Counter[0].name"), "sakura");
    Ok("set ShopCenterScript.isCanSick false");
    // Customers come and buy while there is stock.
    int money = Number("CommonObjectScript.dollar");
    int stars = Number("CommonObjectScript.currentStar");
    int sold = missionState.records.shopDataMission.currentNumber;
    Ok("set ShopCenterScript.bonusCustomer 4");
    Ok("set ShopCenterScript.isAddCustomer true");
    Ok("wait 12");
    EXPECT_GT(Number("CommonObjectScript.dollar"), money);
    EXPECT_GT(Number("CommonObjectScript.currentStar"), stars);
    EXPECT_GT(missionState.records.shopDataMission.currentNumber, sold);
    ASSERT_TRUE(Exists("UI Root/PanelCustomer/Place0/Customer"));

    // Her next service brings a problem; it stops the counter.
    Ok("set CommonObjectScript.arrayProducts[0] 6");
    Ok("set CommonObjectScript.arrayProducts[6] 6");
    auto onShelves = [&] { return Number("CommonObjectScript.arrayProducts[0]") + Number("CommonObjectScript.arrayProducts[6]"); };
    Ok("set ShopCenterScript.isCanSick true");
    Ok("set Counter[0].percentSick 100");
    Ok("set Counter[0].countToCheck 2");
    Ok("set ShopCenterScript.bonusCustomer 5");
    Ok("set ShopCenterScript.isAddCustomer true");
    std::string problem;
    for (int i = 0; i < 80 && problem.empty(); ++i) {
        Ok("wait 0.25");
        std::string state = Get("Counter[0].state");
        if (state == "sick" || state == "lazy" || state == "sleep") problem = state;
    }
    ASSERT_FALSE(problem.empty()) << "no problem came";
    Ok("set Counter[0].percentSick 0");
    int shelves = onShelves();
    money = Number("CommonObjectScript.dollar");
    ASSERT_GE(Number("Counter[0].queue"), 2);
    Ok("set ShopCenterScript.bonusCustomer 0");  // no more arrivals: the queue can only shrink now
    Ok("set ShopCenterScript.maxCustomer 0");
    int queued = Number("Counter[0].queue");
    Ok("screenshot /tmp/store-e2e-problem.png");

    // Nobody is served; the customer at the counter waits too long and leaves without paying.
    Ok("wait 24.5");
    EXPECT_EQ(Get("Counter[0].state"), problem);
    EXPECT_EQ(onShelves(), shelves);
    EXPECT_EQ(Number("CommonObjectScript.dollar"), money);
    EXPECT_LT(Number("Counter[0].queue"), queued);

    // A tap, three seconds of care, and she serves again.
    Ok("tap UI Root/Employee/Counter0");
    EXPECT_EQ(Get("Counter[0].state"), "fix_" + problem);
    Ok("wait 3.2");
    EXPECT_NE(Get("Counter[0].state"), problem);
    Ok("wait 5.5");
    EXPECT_LT(onShelves(), shelves);
    EXPECT_GT(Number("CommonObjectScript.dollar"), money);

    // Training runs in the town; the staff house's timer finishes it for a diamond.
    ShopCenterScript::Instance()->Training(1, 60, 60, 60, 9);
    Ok("tap CommonObject/Btn_City");
    ASSERT_TRUE(WaitForScene("Town"));
    Ok("wait 0.5");
    Ok("tap UI Root/Town/Houses/House0");
    Ok("wait 0.5");
    int diamonds = Number("VariableSystem.diamond");
    ASSERT_GE(diamonds, 1);
    const std::string timer = "UI Root/Town/Popups/PopupStaffHouse/Main/Training/Body";
    ASSERT_TRUE(Exists(timer));
    Ok("screenshot /tmp/store-e2e-timer.png");
    Ok("tap " + timer + "/Btn_Faster");
    EXPECT_EQ(Number("VariableSystem.diamond"), diamonds - 1);
    EXPECT_EQ(Get("Counter[0].level"), "2");
    EXPECT_EQ(Get("ShopCenterScript.countTimeTraining"), "0");
    Ok("wait 0.5");
    EXPECT_FALSE(Exists(timer));

    // The store's targets: the products sold in all, and each product's sales.
    int bread = ShopCenterScript::ProductInSlot(0)->currentNumber;
    int chicken = ShopCenterScript::ProductInSlot(6)->currentNumber;
    EXPECT_GE(bread, 1);
    EXPECT_EQ(missionState.records.shopDataMission.currentNumber, bread + chicken);
}

}  // namespace
