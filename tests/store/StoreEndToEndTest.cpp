#include <gtest/gtest.h>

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
    VariableSystem::guidedLevels.assign(100, true);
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
    int sold = MissionData::shopDataMission.currentNumber;
    Ok("set ShopCenterScript.bonusCustomer 4");
    Ok("set ShopCenterScript.isAddCustomer true");
    Ok("wait 12");
    EXPECT_GT(Number("CommonObjectScript.dollar"), money);
    EXPECT_GT(Number("CommonObjectScript.currentStar"), stars);
    EXPECT_GT(MissionData::shopDataMission.currentNumber, sold);
    ASSERT_TRUE(Exists("UI Root/PanelCustomer/Place0/Customer"));

    // A customer who waits too long leaves without paying.
    int queued = Number("Counter[0].queue");
    Ok("set Counter[0].state sleep");
    Ok("set Customer[0][0].timeWait 0.3");
    money = Number("CommonObjectScript.dollar");
    Ok("wait 0.5");
    EXPECT_EQ(Number("Counter[0].queue"), queued - 1);
    EXPECT_EQ(Number("CommonObjectScript.dollar"), money);

    // The sleeping staff member serves nobody until tapped, then works again after the care.
    Ok("set CommonObjectScript.arrayProducts[0] 5");
    Ok("set CommonObjectScript.arrayProducts[6] 5");
    auto onShelves = [&] { return Number("CommonObjectScript.arrayProducts[0]") + Number("CommonObjectScript.arrayProducts[6]"); };
    Ok("set ShopCenterScript.bonusCustomer 2");
    Ok("set ShopCenterScript.isAddCustomer true");
    Ok("wait 6");
    ASSERT_GE(Number("Counter[0].queue"), 1);
    EXPECT_EQ(onShelves(), 10);
    Ok("screenshot /tmp/store-e2e-problem.png");
    Ok("tap UI Root/Employee/Counter0");
    EXPECT_EQ(Get("Counter[0].state"), "fix_sleep");
    Ok("wait 3.2");
    EXPECT_NE(Get("Counter[0].state"), "sleep");
    Ok("wait 5.5");
    EXPECT_LT(onShelves(), 10);

    // Training runs in the town; its timer finishes it for a diamond.
    ShopCenterScript::Instance()->Training(1, 60, 60, 60, 9);
    Ok("tap CommonObject/Btn_City");
    ASSERT_TRUE(WaitForScene("Town"));
    Ok("wait 0.5");
    int diamonds = Number("VariableSystem.diamond");
    ASSERT_GE(diamonds, 1);
    ASSERT_TRUE(Exists("UI Root/StaffTimer/Body"));
    Ok("screenshot /tmp/store-e2e-timer.png");
    Ok("tap UI Root/StaffTimer/Body/Btn_Faster");
    EXPECT_EQ(Number("VariableSystem.diamond"), diamonds - 1);
    EXPECT_EQ(Get("Counter[0].level"), "2");
    EXPECT_EQ(Get("ShopCenterScript.countTimeTraining"), "0");
    Ok("wait 0.5");
    EXPECT_FALSE(Exists("UI Root/StaffTimer/Body"));

    // The store's targets: the products sold in all, and each product's sales.
    int bread = ShopCenterScript::ProductInSlot(0)->currentNumber;
    int chicken = ShopCenterScript::ProductInSlot(6)->currentNumber;
    EXPECT_GE(bread, 1);
    EXPECT_EQ(MissionData::shopDataMission.currentNumber, bread + chicken);
}

}  // namespace
