/*
 * Drives the farm in a running game through taps, drags and stepped frames, then checks the level
 * state, the mission records and the scene nodes. What a tap on a cell does depends on the cell:
 * an empty one opens the item frame, a growing one shows its timer and tools, a sick one is
 * treated, a ripe one is harvested and a closed one is refused or offered for a diamond. Where
 * waiting or chance would make a test slow or uncertain, it sets the crop's fields or the random
 * seed by hand between steps. The FarmRules tests call static functions and need no game.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "factory/FactoryScenesController.hpp"
#include "farm/FarmUpgradeImageScript.hpp"
#include "frontend/DialogTask.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "level/StorageController.hpp"
#include "level/WarningTextView.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Animator.hpp"
#include "platform/Random.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"
#include "support/LevelFrame.hpp"

#include "FarmFixture.hpp"

namespace {

// Plays on the farm of a mission: planting, growth, sickness, harvests, unlocks, the camera.
class FarmPlayTest : public farmtest::FarmFixture {};

bool Queued(int type) {
    for (const auto& warning : levelState.warnings.queueWarning)
        if (warning.type == type) return true;
    return false;
}

TEST_F(FarmPlayTest, TheFirstMissionOpensTwoPlotsOfferingWheatAndKeepsTheRestClosed) {
    PlayOnFarm(1);
    // Compares all cells in one pass: 0 and 1 must be open, and every later one closed.
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) EXPECT_EQ(Farm().isOpenCells[static_cast<size_t>(cell)], cell < 2) << cell;
    EXPECT_EQ(Get("FarmCenterScript.idBreedsSorted"), "1");
    EXPECT_EQ(Get("FactoryScenesController.ListMachineHaved"), "");
    Tap(Cell(0));
    Step(20);
    EXPECT_EQ(Get("PlantControlScript.indexPopup"), "0");
    EXPECT_TRUE(Exists(Slot(0)));
    EXPECT_FALSE(Exists(Slot(1)));
    EXPECT_EQ(Label(Slot(0) + "/Price/Label"), "10");
    // A closed plot only says it is locked in the first missions.
    Tap(Cell(5));
    Step(2);
    EXPECT_EQ(Get("PlantControlScript.indexPopup"), "-1");
    EXPECT_FALSE(Exists("UI Root/PopupConfirmFarm"));
    EXPECT_FALSE(Farm().isOpenCells[5]);
}

// Mission 27 grows wheat, tomatoes and grapes, keeps chickens and cows and has fish: on each side
// of the borders between the plots, the pens and the ponds, a cell offers only what belongs there
// and takes what its frame offers.
TEST_F(FarmPlayTest, PlotsOfferSeedsPensHerdsAndPondsFishRightUpToTheirBorders) {
    PlayOnFarm(27);
    Ok("set CommonObjectScript.dollar 100000");
    const std::vector<std::string> seeds{"wheat", "tomato", "grapes"};
    const std::vector<std::string> herds{"chicken", "cow"};
    const std::vector<std::string> fish{"fish"};
    struct Case {
        int cell;
        const std::vector<std::string>* offered;
    };
    // The cells are the first and last of each group: plots 0 to 11, pens 12 to 17, ponds 18 to
    // 21. An index off by one at a border would offer the wrong kind.
    for (Case c : {Case{0, &seeds}, Case{11, &seeds}, Case{12, &herds}, Case{17, &herds}, Case{18, &fish}, Case{21, &fish}}) {
        // Opens the cell directly, since the mission need not have opened the cells at the
        // borders.
        Ok("set Farm.isOpen[" + std::to_string(c.cell) + "] true");
        Step(2);
        Tap(Cell(c.cell));
        Step(20);
        ASSERT_EQ(Get("PlantControlScript.indexPopup"), std::to_string(c.cell)) << "cell " << c.cell;
        std::vector<std::string> offered;
        // A 0 marks a slot that is not in use.
        for (int id : PlantControlScript::Instance()->slotBreeds)
            if (id != 0) offered.push_back(Breed::GetName(id));
        EXPECT_EQ(offered, *c.offered) << "cell " << c.cell;
        Tap(Slot(0));
        Step(20);
        EXPECT_EQ(CellBreed(c.cell).nameBreed, c.offered->front()) << "cell " << c.cell;
    }
}

TEST_F(FarmPlayTest, WheatGrowsThroughItsStagesIsHarvestedIntoStorageAndFliesThere) {
    PlayOnFarm(1);
    PlantOn(0);
    EXPECT_EQ(levelState.dollar, 990);
    EXPECT_EQ(Get("Farm[0].idBreed"), "1");
    EXPECT_EQ(Get("Farm[0].stage"), "1");
    // Wheat's 20 seconds are probed on both sides of each change: 9 is still stage 1, 11 is stage
    // 2 and 21 is stage 3.
    Grow(9);
    EXPECT_EQ(Get("Farm[0].stage"), "1");
    Grow(2);
    EXPECT_EQ(Get("Farm[0].stage"), "2");
    EXPECT_EQ(Get("Farm[0].status"), "normal");
    Grow(10);
    EXPECT_EQ(Get("Farm[0].stage"), "3");
    EXPECT_TRUE(Queued(FarmCenterScript::kWarningHarvest));
    EXPECT_EQ(Get("FarmCenterScript.isNeedWarning"), "true");

    Tap(Cell(0));
    Step(1);
    // The stock grows with the tap itself, not when the icon reaches the storage button.
    EXPECT_EQ(levelState.arrayMaterials[0], 2);
    EXPECT_EQ(Get("Farm[0].idBreed"), "0");
    EXPECT_EQ(missionState.records.farmDataMission.breedsFarm[0].currentNumber, 1);
    EXPECT_EQ(missionState.records.farmDataMission.harvestField.currentNumber, 1);
    EXPECT_EQ(levelState.storage.memoryMaterial[0], 0);
    // Harvesting the crop also takes its warning out of the queue, so the player is not called
    // back to an empty plot.
    EXPECT_FALSE(Queued(FarmCenterScript::kWarningHarvest));
    EXPECT_TRUE(Exists(std::string(kPlots) + "Effects/HarvestPlant"));
    // The icon waits at most 1.5 s and flies 50 frames; on arrival the storage button pulses.
    int frames = 0;
    while (Exists(std::string(kPlots) + "Effects/HarvestPlant") && frames < 200) {
        Step(1);
        ++frames;
    }
    // The flight alone is 50 frames. At least 30 frames of waiting must come on top, and at most
    // 92: the 1.5 seconds, which are 90 frames at 60 a second, and two to spare.
    EXPECT_GE(frames, 50 + 30);
    EXPECT_LE(frames, 50 + 92);
    EXPECT_GT(CommonObjectScript::Instance()->storageActiveTime, 20);
}

TEST_F(FarmPlayTest, TheShovelGivesBackThirtyPercentAndEmptiesTheCell) {
    PlayOnFarm(1);
    levelState.dollar = 95;
    PlantOn(1);
    EXPECT_EQ(levelState.dollar, 85);
    // The refund follows the price kept in the cell, not the 10 that wheat costs now: thirty
    // percent of 95 is 28.5, paid as 28.
    CellBreed(1).price = 95;  // as if bought before a discount ran out
    Tap(Cell(1));
    Step(20);
    EXPECT_TRUE(Exists(std::string(kPlots) + "FrameTimer"));
    // On a planted cell the first slot holds the shovel instead of a seed, so the tap that would
    // plant elsewhere digs up here.
    Tap(Slot(0));
    Step(2);
    EXPECT_EQ(levelState.dollar, 85 + 28);
    EXPECT_TRUE(CellBreed(1).IsEmpty());
    // Five coins fly to the money, which pulses when they land.
    EXPECT_EQ(platform::Node::FindAllByName("HarvestPlant").size(), 5u);
    bool pulsed = false;
    // Stops at the first pulse, because coinActiveTime runs out again and a single check at the
    // end could miss it.
    for (int frame = 0; frame < 160 && !pulsed; ++frame) {
        Step(1);
        pulsed = CommonObjectScript::Instance()->coinActiveTime > 0;
    }
    EXPECT_TRUE(pulsed);
    // Coins belong to the money, so the storage button must stay still, unlike after a harvest.
    EXPECT_EQ(CommonObjectScript::Instance()->storageActiveTime, 0);
}

TEST_F(FarmPlayTest, PlantingWithoutTheMoneyOffersTheExchangeAndPlantsNothing) {
    PlayOnFarm(1);
    levelState.dollar = 4;
    PlantOn(0);
    EXPECT_TRUE(CellBreed(0).IsEmpty());
    EXPECT_EQ(levelState.dollar, 4);
    // Wheat costs 10 and 4 are there, so the exchange is asked for the missing 6.
    EXPECT_EQ(CommonObjectScript::Instance()->coinNeedForExchange, 6);
}

TEST_F(FarmPlayTest, ADiamondRipensACropAtOnceAndWithoutOneNothingIsPaid) {
    PlayOnFarm(1);
    PlantOn(0);
    profileState.player.diamond = 0;
    Tap(Cell(0));
    Step(20);
    Tap(std::string(kPlots) + "FrameTimer/Faster");
    // The wait gives a wrongly started ripening time to show, so that the stage 1 below means
    // something.
    StepSeconds(1);
    EXPECT_EQ(Get("Farm[0].stage"), "1");
    EXPECT_TRUE(DiamondStoreShows());
    CloseDiamondStore();
    profileState.player.diamond = 3;
    Tap(Cell(0));
    Step(20);
    EXPECT_NE(Label(std::string(kPlots) + "FrameTimer/Time"), "");
    Tap(std::string(kPlots) + "FrameTimer/Faster");
    // The diamond is taken at the tap, but the crop ripens later: it is still at stage 1 after 10
    // frames and at stage 3 some 0.6 seconds after that.
    EXPECT_EQ(profileState.player.diamond, 2);
    Step(10);
    EXPECT_EQ(Get("Farm[0].stage"), "1");
    StepSeconds(0.6f);
    EXPECT_EQ(Get("Farm[0].stage"), "3");
    // Ripening also fills the timer, so stage and time agree as they do for a crop that grew by
    // itself.
    EXPECT_EQ(Get("Farm[0].timeGrowUp"), Get("Farm[0].maxtimeGrowUp"));
}

TEST_F(FarmPlayTest, ASickCropStopsGrowingUntilTreatedAndHealsFiveSecondsAfterTheTap) {
    PlayOnFarm(1);
    PlantOn(0);
    Grow(3);
    // The first mission has no sickness of its own, so the state is set by hand.
    CellBreed(0).status = "sick";
    float grown = CellBreed(0).timeGrowUp;
    Grow(6);
    EXPECT_FLOAT_EQ(CellBreed(0).timeGrowUp, grown);
    EXPECT_EQ(Get("FarmCenterScript.isNeedWarning"), "true");
    Tap(Cell(0));
    Step(1);
    EXPECT_EQ(Get("Farm[0].status"), "sick_fix");
    // The tap was spent on the treatment, so the item frame must not have opened as well.
    EXPECT_EQ(Get("PlantControlScript.indexPopup"), "-1");
    Grow(4.5f);
    EXPECT_EQ(Get("Farm[0].status"), "sick_fix");
    // Growth stays frozen while the treatment runs; it resumes once the status is "normal" again.
    EXPECT_FLOAT_EQ(CellBreed(0).timeGrowUp, grown);
    Grow(1);
    EXPECT_EQ(Get("Farm[0].status"), "normal");
    Grow(1);
    EXPECT_GT(CellBreed(0).timeGrowUp, grown);
}

// A seed whose next draw makes a sick roll (7 in 100), so that a roll can be seen where it happens.
std::uint64_t SickSeed() {
    for (std::uint64_t seed = 1;; ++seed) {
        // Each try seeds the generator and uses up one draw, so the state left behind is already
        // past the sick roll. The caller has to seed again with the returned value.
        platform::Random::Seed(seed);
        if (platform::Random::Range(0, 1249) % 100 < FarmCenterScript::kSickChance) return seed;
    }
}

TEST_F(FarmPlayTest, ACropIsRolledForSicknessAtAQuarterHalfAndThreeQuartersOfItsTimeOnly) {
    PlayOnFarm(1);
    // Mission 1 has sickness switched off, and no roll could show without this.
    Farm().isCansick = true;
    const std::uint64_t sick = SickSeed();
    // Wheat takes 20 s: rolls near 5, at 10 (stage 2) and near 15 s; none at 2.5, 7.5 or 12.5 s.
    struct Case {
        float at;
        bool rolled;
    };
    for (const Case& c : {Case{2.5f, false}, Case{5, true}, Case{7.5f, false}, Case{10, true}, Case{12.5f, false}, Case{15, true}}) {
        SCOPED_TRACE(c.at);
        PlantOn(0);
        // Puts the crop 0.05 seconds before the point under test. The 6 frames below last about
        // 0.1 seconds, so the timer crosses that point and no other.
        CellBreed(0).timeGrowUp = c.at - 0.05f;
        // The stage has to fit the time set by hand. At 10 it is left at 1, so that the crop
        // changes to stage 2 during the steps; at 12.5 and 15 that change is already behind it.
        if (c.at >= 10) CellBreed(0).stage = c.at > 10 ? 2 : 1;
        // Seeded after planting and directly before the steps, so that draws made while planting
        // do not use up the sick roll.
        platform::Random::Seed(sick);
        Step(6);
        EXPECT_EQ(CellBreed(0).status, c.rolled ? "sick" : "normal");
        // Empties the cell so that the next case can plant there; the step lets the farm take in
        // the change.
        CellBreed(0) = Breed();
        Step(1);
    }
}

TEST_F(FarmPlayTest, WithoutSicknessInTheMissionACropNeverFallsSick) {
    PlayOnFarm(1);
    ASSERT_FALSE(Farm().isCansick);
    for (int round = 0; round < 5; ++round) {
        PlantOn(0);
        Grow(21);
        EXPECT_EQ(Get("Farm[0].status"), "normal");
        Tap(Cell(0));
        Step(1);
    }
    // Five harvests of 2. The sum also proves that each round's tap really harvested.
    EXPECT_EQ(levelState.arrayMaterials[0], 10);
}

TEST_F(FarmPlayTest, TheBackKeyAndComingBackToTheGameCloseTheItemFrame) {
    PlayOnFarm(1);
    Tap(Cell(0));
    Step(20);
    ASSERT_EQ(Get("PlantControlScript.indexPopup"), "0");
    Back();
    Step(20);
    EXPECT_EQ(Get("PlantControlScript.indexPopup"), "-1");
    EXPECT_FALSE(Exists(Slot(0)));
    // The back key also opens the level's pause panel; playing on closes it.
    if (Exists("CommonObject/PanelPause/Main/PanelRight/Play")) {
        Tap("CommonObject/PanelPause/Main/PanelRight/Play");
        StepSeconds(1);
    }
    Tap(Cell(1));
    Step(20);
    ASSERT_EQ(Get("PlantControlScript.indexPopup"), "1");
    // Leaving and resuming the app must close the frame just as the back key does.
    Ok("pause");
    Ok("resume");
    Step(20);
    EXPECT_EQ(Get("PlantControlScript.indexPopup"), "-1");
}

TEST_F(FarmPlayTest, TheFarmSoundsBirdsWindAndOnlyTheAnimalsItHas) {
    PlayOnFarm(3);
    auto played = [&](const char* file) { return Audio().TimesPlayed(file); };
    // A chicken in a pen; no pig, no cow, nothing in the ponds.
    PlantOn(12);
    ASSERT_EQ(CellBreed(12).nameBreed, "chicken");
    // Planting may itself make the hen call, so only calls after this count.
    auto hensBefore = played("ga_keu");
    // Keeps the chicken growing through the 192 seconds below; a ripe one would change what the
    // farm has to sound.
    CellBreed(12).maxtimeGrowUp = 10000;
    StepSeconds(4 * 8 * 6);
    // Which background sound plays is left to chance, so it is enough that one of the four was
    // heard.
    EXPECT_GT(played("chim_keu") + played("tieng_gio") + played("cho_sua") + played("con_vat_keu_bg"), 0u);
    EXPECT_GT(played("ga_keu"), hensBefore);
    EXPECT_EQ(played("lon_keu"), 0u);
    EXPECT_EQ(played("bo_keu"), 0u);
    EXPECT_EQ(played("ca_boi"), 0u);
    EXPECT_TRUE(PlantControlScript::Instance()->CheckPlant("chicken"));
    EXPECT_FALSE(PlantControlScript::Instance()->CheckPlant("fish"));
}

TEST_F(FarmPlayTest, TheLevelsPauseAndTargetButtonsCloseTheItemFrameAndGlideBack) {
    PlayOnFarm(1);
    for (const char* button : {"CommonObject/Btn_Pause", "CommonObject/Btn_Task"}) {
        SCOPED_TRACE(button);
        Tap(Cell(0));
        Step(30);
        ASSERT_EQ(Get("PlantControlScript.indexPopup"), "0");
        // Opening the frame moves the panel. Without this check, a panel that never moved would
        // pass the test for gliding back to 0.
        ASSERT_NE(PanelPosition().y, 0);
        Tap(button);
        Step(12);
        EXPECT_EQ(Get("PlantControlScript.indexPopup"), "-1");
        EXPECT_EQ(PanelPosition().y, 0);
        // The pause panel has to go before the next button is tried, as it would cover the farm.
        if (Exists("CommonObject/PanelPause/Main/PanelRight/Play")) {
            Tap("CommonObject/PanelPause/Main/PanelRight/Play");
            StepSeconds(1);
        }
    }
}

TEST_F(FarmPlayTest, CropsGrowOnWhileThePlayerIsInTheFactory) {
    PlayOnFarm(1);
    PlantOn(0);
    Tap("CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    Grow(22);
    EXPECT_EQ(Get("Farm[0].stage"), "3");
    // The crop ripened while the farm was not shown, but without the automatic item it waits for
    // the player's tap.
    EXPECT_EQ(levelState.arrayMaterials[0], 0);
    Tap("CommonObject/Btn_Farm");
    ASSERT_TRUE(WaitForScene("Farm"));
    Step(2);
    EXPECT_EQ(Get("Farm[0].stage"), "3");
    EXPECT_TRUE(Exists(Cell(0) + "/plant"));
}

TEST_F(FarmPlayTest, AutomaticHarvestsInTheBackgroundWithoutAWarning) {
    PlayOnFarm(1);
    DialogShop::Grant(ShopItem::Automatic);
    PlantOn(0);
    Tap("CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    // Drops the warnings raised so far, so that a harvest warning found later can only come from
    // the time spent in the factory.
    levelState.warnings.queueWarning.clear();
    Grow(22);
    EXPECT_EQ(levelState.arrayMaterials[0], 2);
    EXPECT_TRUE(CellBreed(0).IsEmpty());
    EXPECT_FALSE(Queued(FarmCenterScript::kWarningHarvest));
    // Seen by the storage panel, though nobody tapped the harvest.
    EXPECT_EQ(levelState.storage.memoryMaterial[0], 0);
    EXPECT_EQ(missionState.records.farmDataMission.harvestField.currentNumber, 1);
}

TEST_F(FarmPlayTest, AutomaticInTheFarmHarvestsWhileTheCellIsDrawn) {
    PlayOnFarm(1);
    DialogShop::Grant(ShopItem::Automatic);
    PlantOn(0);
    Grow(21);
    EXPECT_EQ(levelState.arrayMaterials[0], 2);
    EXPECT_TRUE(CellBreed(0).IsEmpty());
    // With the farm on the screen the automatic harvest also sends its icon flying, as a tap
    // would.
    EXPECT_TRUE(Exists(std::string(kPlots) + "Effects/HarvestPlant"));
}

TEST_F(FarmPlayTest, ResearchRaisingTheGroupLevelAddsTwoToWhatStandsThereAndNewCropsTakeTheNewYield) {
    PlayOnFarm(1);
    PlantOn(0);
    ASSERT_EQ(CellBreed(0).Yield, 2);
    missionState.records.farmDataMission.fieldFarms[0].currentLevel = 2;
    Step(2);
    // A crop already standing gets a fixed 2 on top, 2 + 2 = 4. One planted afterwards reads the
    // yield of level 2 from its data, which is 3.
    EXPECT_EQ(CellBreed(0).Yield, 4);
    EXPECT_EQ(Get("FarmCenterScript.fieldFarms[0]"), "2-2");
    PlantOn(1);
    EXPECT_EQ(CellBreed(1).Yield, 3);
}

TEST_F(FarmPlayTest, FromMissionEightAClosedCellOpensForADiamondAndNotForNone) {
    PlayOnFarm(8);
    int closed = -1;
    // Searches the plots for the first closed cell, because how many are open is the mission's
    // choice.
    for (int cell = 0; cell < 12 && closed < 0; ++cell)
        if (!Farm().isOpenCells[static_cast<size_t>(cell)]) closed = cell;
    ASSERT_GE(closed, 0);
    // Remembered so that the paid unlock can be checked as exactly one more plot in the mission's
    // record.
    int opened = missionState.records.farmDataMission.fieldFarms[0].currentNumber;
    profileState.player.diamond = 0;
    Tap(Cell(closed));
    Step(30);
    ASSERT_TRUE(Exists("UI Root/PopupConfirmFarm/Main/Ok"));
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    EXPECT_EQ(Label("UI Root/PopupConfirmFarm/Main/Price/Label"), "1");
    Tap("UI Root/PopupConfirmFarm/Main/Ok");
    Step(30);
    EXPECT_FALSE(Farm().isOpenCells[static_cast<size_t>(closed)]);
    EXPECT_FALSE(Exists("UI Root/PopupConfirmFarm"));
    EXPECT_TRUE(DiamondStoreShows());
    CloseDiamondStore();
    // The flag must fall once the diamond store is closed too; left standing, it would tell the
    // game that a dialog is still open.
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);

    profileState.player.diamond = 1;
    Tap(Cell(closed));
    Step(30);
    Tap("UI Root/PopupConfirmFarm/Main/Ok");
    Step(30);
    EXPECT_TRUE(Farm().isOpenCells[static_cast<size_t>(closed)]);
    EXPECT_EQ(profileState.player.diamond, 0);
    EXPECT_EQ(missionState.records.farmDataMission.fieldFarms[0].currentNumber, opened + 1);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
}

TEST_F(FarmPlayTest, TheBackKeyAndAReturnToTheGameTurnTheUnlockDown) {
    PlayOnFarm(8);
    ASSERT_FALSE(Farm().isOpenCells[11]);
    for (const char* how : {"back", "resume"}) {
        SCOPED_TRACE(how);
        Tap(Cell(11));
        Step(30);
        ASSERT_TRUE(Exists("UI Root/PopupConfirmFarm/Main/Ok"));
        if (std::string(how) == "back") {
            Back();
        } else {
            Ok("pause");
            Ok("resume");
        }
        // Gives the dialog time to play out and remove itself before its absence is checked.
        StepSeconds(1);
        EXPECT_FALSE(Exists("UI Root/PopupConfirmFarm"));
        EXPECT_FALSE(Farm().isOpenCells[11]);
        // Both also bring up the level's pause panel; playing on leaves no panel open.
        if (Exists("CommonObject/PanelPause/Main/PanelRight/Play")) {
            Tap("CommonObject/PanelPause/Main/PanelRight/Play");
            StepSeconds(1);
        }
        EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    }
}

TEST_F(FarmPlayTest, InMissionEightsGuideTheUnlockCannotBeTurnedDown) {
    PlayOnFarm(8);
    int closed = 11;
    ASSERT_FALSE(Farm().isOpenCells[static_cast<size_t>(closed)]);
    Tap(Cell(closed));
    Step(30);
    // Raised after the dialog is open, so the guide does not disturb the taps that lead there.
    // Cancel and the back key must both fail while it is set, and the same Cancel must work once
    // it is lowered.
    levelState.isGuide = true;
    Tap("UI Root/PopupConfirmFarm/Main/Cancel");
    Step(30);
    EXPECT_TRUE(Exists("UI Root/PopupConfirmFarm"));
    Back();
    Step(30);
    EXPECT_TRUE(Exists("UI Root/PopupConfirmFarm"));
    levelState.isGuide = false;
    Tap("UI Root/PopupConfirmFarm/Main/Cancel");
    Step(30);
    EXPECT_FALSE(Exists("UI Root/PopupConfirmFarm"));
}

TEST_F(FarmPlayTest, TheCameraDragsWithinItsBoundsIgnoresJitterAndGlidesExactly) {
    PlayOnFarm(1);
    // The drag covers 400 but the panel stops at its bound of 150. The long drag upwards further
    // down likewise stops at -150.
    Drag({0, 0}, {400, 0}, 20);
    EXPECT_FLOAT_EQ(PanelPosition().x, 150);
    // The level frame stays whole on the screen.
    EXPECT_EQ(platform::SceneManager::FindPath("CommonObject")->position.x, 0);
    // A wobble of one unit over ten frames is a resting finger, not a drag, and must leave the
    // panel where it is.
    Drag({0, 0}, {-1, 1}, 10);
    EXPECT_FLOAT_EQ(PanelPosition().x, 150);
    Drag({0, 0}, {0, -900}, 20);
    EXPECT_FLOAT_EQ(PanelPosition().y, -150);
    // A dragged press never plants: the cell it began on stays closed to the frame.
    EXPECT_EQ(Get("PlantControlScript.indexPopup"), "-1");

    // Move takes a target and a number of frames. The target is absolute: the panel stands at 150,
    // -150 and must end on 37, -11 to the last digit, hence the exact comparisons.
    CameraControllerScript::Instance()->Move(37, -11, 10);
    Step(10);
    EXPECT_EQ(PanelPosition().x, 37);
    EXPECT_EQ(PanelPosition().y, -11);
    EXPECT_EQ(Get("CameracontrollerScript.position"), "37;-11");

    // With game time stopped, as in a pause, a drag must not move the panel. The scale goes back
    // to 1 before the next taps, which need running time.
    platform::Time::SetScale(0);
    Drag({0, 0}, {300, 300}, 10);
    EXPECT_EQ(PanelPosition().x, 37);
    platform::Time::SetScale(1);

    // While the target list is slid in, the panel holds still under it.
    Tap("CommonObject/Btn_Task");
    Step(30);
    ASSERT_NE(DialogTask::Find(), nullptr);
    ASSERT_TRUE(DialogTask::Find()->isShow);
    // Taken after the list has slid in, since opening it may itself move the panel.
    const auto before = PanelPosition();
    Drag({300, -200}, {500, 0}, 10);
    EXPECT_EQ(PanelPosition().x, before.x);
    EXPECT_EQ(PanelPosition().y, before.y);
}

TEST_F(FarmPlayTest, LeavingWithARipeCropBlinksTheFarmButton) {
    PlayOnFarm(1);
    PlantOn(0);
    Grow(21);
    Tap("CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    Step(2);
    platform::Node* button = platform::SceneManager::FindPath("CommonObject/Btn_Farm");
    ASSERT_NE(button, nullptr);
    auto* animator = button->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    // "Active" is the button's blinking state, set because a ripe crop was left behind.
    EXPECT_EQ(animator->CurrentState(), "Active");
    EXPECT_EQ(platform::SceneManager::FindPath("CommonObject")->position.x, 0);
}

TEST_F(FarmPlayTest, TheFarmEndsWithThePlayAndANewPlayStartsFresh) {
    PlayOnFarm(1);
    PlantOn(0);
    // Starts the mission again from within the running play. The planted wheat must be gone, and
    // exactly one farm node may carry the tag, so the old farm was not left beside the new one.
    PlayOnFarm(1);
    EXPECT_TRUE(CellBreed(0).IsEmpty());
    EXPECT_EQ(platform::Node::FindAllWithTag(FarmCenterScript::kTag).size(), 1u);
}

TEST_F(FarmPlayTest, RipeBreedsGivenAtTheStartStandInTheirGroupAndAskForTheHarvest) {
    // The steps of PlayOnFarm are written out here because the record has to be changed between
    // the mission command and the farm's first frame.
    ASSERT_EQ(Run("mission 3"), "mission = 3");
    // As if the mission gave two ripe chickens: the farm reads them on its first frame.
    auto& breeds = missionState.records.farmDataMission.breedsFarm;
    auto chicken = std::find_if(breeds.begin(), breeds.end(), [](const BreedFarm& b) { return b.idBreed == 5; });
    ASSERT_NE(chicken, breeds.end());
    chicken->startNumber = 2;
    profileState.player.guidedLevels.assign(100, true);
    ASSERT_TRUE(WaitForScene("Farm"));
    CloseNewItems();
    Step(2);
    for (int cell : {12, 13}) {
        EXPECT_EQ(CellBreed(cell).idBreed, 5) << cell;
        EXPECT_EQ(CellBreed(cell).stage, 3) << cell;
    }
    // Two were given and two cells are filled, so the next pen must be empty.
    EXPECT_TRUE(CellBreed(14).IsEmpty());
    EXPECT_TRUE(Queued(FarmCenterScript::kWarningHarvest));
    // The harvest count starts at 0 all the same.
    EXPECT_EQ(chicken->currentNumber, 0);
}

TEST_F(FarmPlayTest, SicknessFollowsTheMissionAndDoctorXKeepsItAway) {
    for (bool doctor : {false, true}) {
        SCOPED_TRACE(doctor);
        ASSERT_EQ(Run("mission 1"), "mission = 1");
        // Set before the farm scene loads, because the farm takes its own isCansick over at the
        // start. The same holds for the DrX item granted below.
        missionState.records.farmDataMission.isCanSick = true;
        if (doctor) DialogShop::Grant(ShopItem::DrX);
        profileState.player.guidedLevels.assign(100, true);
        ASSERT_TRUE(WaitForScene("Farm"));
        Step(2);
        EXPECT_EQ(Farm().isCansick, !doctor);
    }
}

TEST_F(FarmPlayTest, MissionFourStartsWithItsFirstCropHalfGrownOnTheFirstPlot) {
    PlayOnFarm(4);
    const Breed& crop = CellBreed(0);
    EXPECT_EQ(crop.idBreed, missionState.records.farmDataMission.breedsFarm.front().idBreed);
    EXPECT_EQ(crop.stage, 2);
    EXPECT_EQ(crop.status, "normal");
    // A range instead of an exact value, since the crop has gone on growing for the few frames
    // since the farm appeared.
    EXPECT_GE(crop.timeGrowUp, crop.maxtimeGrowUp * 0.5f);
    EXPECT_LT(crop.timeGrowUp, crop.maxtimeGrowUp);
}

TEST_F(FarmPlayTest, TheMissionMapEndsTheFarm) {
    PlayOnFarm(1);
    PlantOn(0);
    Tap("CommonObject/Btn_Pause");
    StepSeconds(1);
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    StepSeconds(1);
    Tap("CommonObject/PanelComfirmExit/Main/Ok");
    // Leaving the level for the map takes longer than changing scenes within it, so the wait is
    // given its own limit.
    ASSERT_TRUE(WaitForScene("Mission", 10));
    Step(3);
    // The farm outlives a change to the factory, so its end has to be checked separately here,
    // both for the instance and for its tagged node.
    EXPECT_EQ(FarmCenterScript::Instance(), nullptr);
    EXPECT_TRUE(platform::Node::FindAllWithTag(FarmCenterScript::kTag).empty());
}

TEST_F(FarmPlayTest, TheGivenMachinesThatCanStillGrowAreTheFactorysAtTheStartOfThePlay) {
    // Mission 16 gives a bakery at its top level and a dairy that research may raise.
    PlayOnFarm(16);
    // The bakery is left out, as it has no level left to gain; the dairy's id alone is listed.
    EXPECT_EQ(Get("FactoryScenesController.ListMachineHaved"), "4");
}

TEST_F(FarmPlayTest, TheSceneryShowsHowFarThePlayerHasComeOnTheMap) {
    struct Case {
        int reached;
        int stage;
        const char* house;
    };
    // Stage 1's foreground has no lamps, stage 7's ("GroundObjectLv21") three.
    for (const Case& c : {Case{1, 1, "nha/1"}, Case{29, 7, "nha/2"}}) {
        SCOPED_TRACE(c.reached);
        ASSERT_EQ(Run("mission 1"), "mission = 1");
        // Opens the missions up to the one reached. Mission 1 is played in both cases, so a
        // difference in the scenery can only come from the map.
        for (MissionDataSave& record : profileState.tables.dataMissionCache) record.Open = record.Mission <= c.reached ? 1 : 0;
        profileState.player.guidedLevels.assign(100, true);
        ASSERT_TRUE(WaitForScene("Farm"));
        Step(2);
        EXPECT_EQ(Get("FarmUpgradeImageScript.levelUpgrade"), std::to_string(c.stage));
        auto* house = platform::SceneManager::FindPath("UI Root/Farm/Scenery/Picture5")->GetComponent<platform::Sprite>();
        EXPECT_EQ(house->Image(), std::string("Farm/Upgrade/nag cap/") + c.house);
        platform::Node* ground = platform::SceneManager::FindPath("UI Root/Farm/Scenery/Ground/ForeGround");
        ASSERT_NE(ground, nullptr);
        EXPECT_NE(ground->Find("Bush0"), nullptr);
        // Lamps count from 0, so "Lamp2" is the third and is there in stage 7 only.
        EXPECT_EQ(ground->Find("Lamp2") != nullptr, c.stage == 7);
        EXPECT_EQ(platform::SceneManager::FindPath("UI Root/Farm/Scenery/Picture2")->ActiveSelf(), c.stage == 7);
    }
}

TEST(FarmRules, GivenMachinesThatCanStillGrowAreListedOncePerMachine) {
    FactoryDataMission factory;
    auto machine = [](int id, int number, int start, int max) {
        MachineInData m(id);
        m.startNumber = number;
        m.startLevel = start;
        m.maxLevel = max;
        return m;
    };
    factory.machinedatas = {machine(1, 2, 1, 3), machine(2, 1, 2, 2), machine(3, 0, 1, 4), machine(4, 1, 1, 2)};
    // Machine 1 may rise from 1 to 3 and is given twice, so it is listed twice. Machine 2 already
    // stands at its highest level, machine 3 is given 0 times, and machine 4 adds one entry.
    EXPECT_EQ(FarmCenterScript::MachinesOwned(factory), (std::vector<int>{1, 1, 4}));
}

TEST(FarmRules, TheSceneryFollowsTheHighestMissionReached) {
    struct Case {
        int mission;
        int stage;
    };
    // The pairs sit on both sides of each change, for example 5 in stage 1 and 6 in stage 2. Stage
    // 4 is skipped: mission 15 is in stage 3 and mission 16 in stage 5.
    for (const Case& c : {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{8, 2}, Case{9, 3}, Case{15, 3}, Case{16, 5}, Case{21, 5}, Case{22, 6},
                          Case{28, 6}, Case{29, 7}, Case{100, 7}})
        EXPECT_EQ(FarmUpgradeImageScript::StageFor(c.mission), c.stage) << c.mission;
    auto two = FarmUpgradeImageScript::LookOf(2);
    EXPECT_EQ(two.pictures[3], "gieng/2+3");
    EXPECT_EQ(two.pictures[1], "chuong cho/2+3");
    EXPECT_EQ(two.pictures[2], "");
    EXPECT_EQ(two.pictures[5], "nha/1");
    EXPECT_EQ(two.pictures[4], "kho/1");
    EXPECT_FLOAT_EQ(two.storeScale, 0.8f);
    EXPECT_EQ(two.foreground, "11");
    auto seven = FarmUpgradeImageScript::LookOf(7);
    // The same picture that stage 2 has at index 1 stands at index 2 here, so the index sets the
    // place and not the look.
    EXPECT_EQ(seven.pictures[2], "chuong cho/2+3");
    EXPECT_EQ(seven.foreground, "21");
    EXPECT_EQ(seven.dog, (platform::Vec3{-94, -455, 0}));
}

}  // namespace

namespace {

// No cell may lie under a piece of the level frame while the farm rests.
TEST_F(FarmPlayTest, NoCellLiesUnderTheLevelFrameWhileTheFarmRests) {
    PlayOnFarm(14);  // every group of cells shows, the ponds too
    Step(2);
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) {
        // Measures the ground of each cell, which is there for closed cells as well as open ones.
        platform::Node* ground = platform::SceneManager::FindPath(Cell(cell) + "/Ground");
        ASSERT_NE(ground, nullptr) << cell;
        // On a failure the comparison prints the frame piece that covers the cell.
        EXPECT_EQ(leveltest::FramePieceOver(*ground), "") << "cell " << cell;
    }
}

}  // namespace
