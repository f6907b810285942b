/*
 * Plays one production chain through the same text commands that automation uses, checking the
 * answers as text. Taps buy wheat for a plot, waits carry it through its growth stages, and the
 * harvest puts two units into storage. The factory scene then buys a machine and turns one unit
 * into a product. The order matters, since each step spends what the one before it earned.
 */
#include <gtest/gtest.h>

#include "level/LevelState.hpp"
#include "mission/MissionState.hpp"

#include "FarmFixture.hpp"

namespace {

// The first mission played with taps only through the automation commands, from the start:
// wheat bought on an open plot grows, is harvested into storage, and the factory bakes bread.
class FarmEndToEndTest : public farmtest::FarmFixture {};

TEST_F(FarmEndToEndTest, MissionOneGrowsWheatHarvestsItAndBakesBreadWithinItsDays) {
    Ok("mission 1");
    ASSERT_TRUE(WaitForScene("Farm"));
    CloseNewItems();
    // Turns the guide off before the first tap on a plot, so that the taps below act on the farm
    // itself.
    Ok("set CommonObjectScript.isGuide false");
    const std::string plot = "UI Root/Farm/PanelPlant/Cell0";
    Ok("tap " + plot);
    Ok("wait 0.5");
    EXPECT_EQ(Run("print UI Root/Farm/PanelPlant/KhungItem/Item0/Price/Label"), "UI Root/Farm/PanelPlant/KhungItem/Item0/Price/Label = 10");
    Ok("tap UI Root/Farm/PanelPlant/KhungItem/Item0");
    Ok("wait 0.5");
    // The wheat cost the 10 shown on the slot, out of 1000.
    EXPECT_EQ(Run("get CommonObjectScript.dollar"), "CommonObjectScript.dollar = 990");
    EXPECT_EQ(Run("get Farm[0].stage"), "Farm[0].stage = 1");
    // Wheat takes 20 seconds and changes stage at half its time, so each wait of 10 ends on a new
    // stage.
    Ok("wait 10");
    EXPECT_EQ(Run("get Farm[0].stage"), "Farm[0].stage = 2");
    Ok("wait 10");
    EXPECT_EQ(Run("get Farm[0].stage"), "Farm[0].stage = 3");
    Ok("tap " + plot);
    EXPECT_EQ(Run("exists UI Root/Farm/PanelPlant/Effects/HarvestPlant"), "exists UI Root/Farm/PanelPlant/Effects/HarvestPlant = true");
    EXPECT_EQ(Run("get CommonObjectScript.arrayMaterials[0]"), "CommonObjectScript.arrayMaterials[0] = 2");
    Ok("wait 2.5");
    EXPECT_EQ(Run("exists UI Root/Farm/PanelPlant/Effects/HarvestPlant"), "exists UI Root/Farm/PanelPlant/Effects/HarvestPlant = false");

    Ok("tap CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    Ok("wait 0.5");
    Ok("tap UI Root/Factory/World/ButtonBG/5");
    Ok("wait 0.5");
    Ok("tap UI Root/Factory/World/ButtonBG/5/Cicle/buttonView/Button0");
    Ok("wait 0.5");
    const std::string bakery = "UI Root/Factory/World/Machines/Position5/Machine1";
    Ok("tap " + bakery);
    Ok("wait 0.5");
    Ok("tap " + bakery + "/buttonView/Button0");
    // The harvest gave 2 and the bread takes 1 of them as soon as it is started.
    EXPECT_EQ(Run("get CommonObjectScript.arrayMaterials[0]"), "CommonObjectScript.arrayMaterials[0] = 1");
    Ok("wait 10.5");
    EXPECT_EQ(Run("get CommonObjectScript.arrayProducts[0]"), "CommonObjectScript.arrayProducts[0] = 1");
    EXPECT_EQ(missionState.records.farmDataMission.breedsFarm[0].currentNumber, 1);
    EXPECT_EQ(missionState.records.shopDataMission.listProducts[0].currentLevel, 1);
    // All of it in the first of the mission's ten days.
    EXPECT_GE(levelState.maxTimeOfMission, 9);
}

}  // namespace
