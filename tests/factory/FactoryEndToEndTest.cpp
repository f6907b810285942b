#include <gtest/gtest.h>

#include "mission/MissionState.hpp"

#include "FactoryFixture.hpp"

namespace {

// The first mission played through the automation commands only: from the farm into the factory,
// a bakery bought on a free spot, a bread queued from the wheat in storage, and the bread made.
class FactoryEndToEndTest : public factorytest::FactoryFixture {
protected:
    void Ok(const std::string& command) {
        std::string answer = Run(command);
        ASSERT_EQ(answer.rfind("error", 0), std::string::npos) << answer;
    }
    void CloseNewItemsWithItsButton() {
        if (!Exists("CommonObject/NewItemsPopup/Main/Ok")) return;
        Ok("tap CommonObject/NewItemsPopup/Main/Ok");
        Ok("wait 0.5");
    }
};

TEST_F(FactoryEndToEndTest, MissionOneBuysABakeryAndBakesItsFirstBreadIntoStorage) {
    Ok("mission 1");
    ASSERT_TRUE(WaitForScene("Farm"));
    CloseNewItemsWithItsButton();
    // The farm guide of the first mission is another part's; the factory is played without it.
    Ok("set CommonObjectScript.isGuide false");
    Ok("tap CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    Ok("wait 0.5");
    EXPECT_EQ(Run("get FactoryScenesController.isHelp"), "FactoryScenesController.isHelp = false");

    Ok("tap UI Root/Factory/World/ButtonBG/5");
    Ok("wait 0.5");
    Ok("tap UI Root/Factory/World/ButtonBG/5/Cicle/buttonView/Button0");
    Ok("wait 0.5");
    EXPECT_EQ(Run("get Machine[5].type"), "Machine[5].type = 1");
    EXPECT_EQ(Run("get CommonObjectScript.dollar"), "CommonObjectScript.dollar = 700");
    EXPECT_EQ(missionState.records.factoryDataMission.machinedatas[0].currentNumber, 1);

    Ok("set CommonObjectScript.arrayMaterials[0] 1");
    std::string bakery = "UI Root/Factory/World/Machines/Position5/Machine1";
    Ok("tap " + bakery);
    Ok("wait 0.5");
    Ok("tap " + bakery + "/buttonView/Button0");
    EXPECT_EQ(Run("get CommonObjectScript.arrayMaterials[0]"), "CommonObjectScript.arrayMaterials[0] = 0");
    EXPECT_EQ(Run("get Machine[5].queue"), "Machine[5].queue = 7");
    EXPECT_EQ(Run("get CommonObjectScript.arrayProducts[0]"), "CommonObjectScript.arrayProducts[0] = 0");
    Ok("wait 10.5");
    EXPECT_EQ(Run("get CommonObjectScript.arrayProducts[0]"), "CommonObjectScript.arrayProducts[0] = 1");
    EXPECT_EQ(Run("get Machine[5].queue"), "Machine[5].queue = ");
    // The mission's target "make 1 bread" is met.
    EXPECT_EQ(missionState.records.shopDataMission.listProducts[0].currentLevel, 1);
    EXPECT_EQ(missionState.records.factoryDataMission.currentNumber, 1);
}

}  // namespace
