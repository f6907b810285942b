/*
 * Follows one bakery through its work: queueing, finishing, breaking down, being repaired, warning
 * and taking a researched level. SetUp starts mission 5, lets edit_ change its records, walks into
 * the factory and keeps a pointer to the machine on position 6, which the tests read and write
 * directly. Setting a clock or a ratio by hand brings an event close, and the steps just before
 * and just after its moment pin down when it happens. Several tests leave for the store, since the
 * machine must go on working there while its picture and sounds stay away.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "factory/FactoryState.hpp"
#include "factory/TimeLeftMachineController.hpp"
#include "level/LevelState.hpp"
#include "level/StorageController.hpp"
#include "level/WarningTextView.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/widgets/Sprite.hpp"

#include "FactoryFixture.hpp"

namespace {

using factorytest::FactoryFixture;
using Factory = FactoryScenesController;
constexpr float kStep = platform::ScriptDriver::kStep;

// Searches the whole queue, because other warnings may stand before the one asked for.
bool Queued(int type) {
    return std::any_of(levelState.warnings.queueWarning.begin(), levelState.warnings.queueWarning.end(),
                       [type](const WarningTextClass& warning) { return warning.type == type; });
}

// The given bakery of mission 5 on position 6, its tutorials done; bread is product 7.
class MachineCycleTest : public FactoryFixture {
protected:
    void SetUp() override {
        FactoryFixture::SetUp();
        StartMission(5);
        // Runs between the start of the mission and the factory's set-up, the only moment when a
        // change to the records still counts. A derived class must therefore assign edit_ before
        // it calls this SetUp.
        ASSERT_NO_FATAL_FAILURE(edit_());
        WalkIntoFactory();
        machine = MachineAt(6);
        ASSERT_NE(machine, nullptr);
    }
    /// Puts count breads in the bakery's queue through its popup, with the wheat they need.
    void QueueBread(int count) {
        // One unit of the first material for each bread; it is added to the stock, so what was
        // there before stays.
        levelState.arrayMaterials[0] += count;
        ASSERT_TRUE(Press(MachinePath(6)));
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Press(MachinePath(6) + "/buttonView/Button0"));
    }
    void BreadTakes(float seconds) { factoryState.listProductInformation[0].productionTime = seconds; }
    void GoTo(const char* button, const char* scene) {
        Tap(std::string("CommonObject/") + button);
        ASSERT_TRUE(WaitForScene(scene));
    }

    MachineController* machine = nullptr;
    std::function<void()> edit_ = [] { missionState.records.factoryDataMission.positionUnlock.isCanBreak = true; };
};

TEST_F(MachineCycleTest, AProductCompletesOnTheFrameItsTimeIsReachedAndTheNextStartsFromZero) {
    BreadTakes(30);
    QueueBread(2);
    // The first bread was queued two frames before the second.
    ASSERT_FLOAT_EQ(machine->timeCount, 2 * kStep);
    int frames = 0;
    // Counts the frames by the same repeated addition that the machine's clock makes, so rounding
    // falls on the same frame. A division of 30 by the step could be off by one.
    for (float worked = 2 * kStep; worked < 30; worked += kStep) ++frames;
    Step(frames - 1);
    EXPECT_EQ(levelState.arrayProducts[0], 0);
    EXPECT_EQ(machine->IDProductQueue.size(), 2u);
    Step(1);
    EXPECT_EQ(levelState.arrayProducts[0], 1);
    EXPECT_EQ(machine->IDProductQueue.size(), 1u);
    // Time beyond the end is not carried over: the clock stands at 0 on the finishing frame, and
    // the second bread gets its first step on the frame after.
    EXPECT_EQ(machine->timeCount, 0);
    Step(1);
    EXPECT_FLOAT_EQ(machine->timeCount, kStep);
}

TEST_F(MachineCycleTest, ProductsMadeWhileThePlayerIsInTheStoreReachStockAndEveryCounter) {
    QueueBread(2);
    int bread = 0;  // bread is the mission's first store product
    // Makes sure that index 0 of the store's products is bread before its counter is checked.
    ASSERT_EQ(missionState.records.shopDataMission.listProducts[static_cast<size_t>(bread)].idProduct, 7);
    GoTo("Btn_Shop", "Store");
    // Long enough for both breads, which are made one after the other.
    StepSeconds(21);
    EXPECT_EQ(levelState.arrayProducts[0], 2);
    EXPECT_EQ(missionState.records.shopDataMission.listProducts[static_cast<size_t>(bread)].currentLevel, 2);
    EXPECT_EQ(missionState.records.factoryDataMission.currentNumber, 2);
    EXPECT_EQ(levelState.storage.memoryProduct[0], 0);
    // The flying picture is only for the factory; the machine itself is hidden and untappable.
    EXPECT_TRUE(platform::Node::FindAllByName("Product").empty());
    EXPECT_FALSE(machine->GetNode().GetComponent<platform::Sprite>()->enabled);
    GoTo("Btn_Factory", "Factory");
    Step(1);
    EXPECT_TRUE(machine->GetNode().GetComponent<platform::Sprite>()->enabled);
}

TEST_F(MachineCycleTest, TheFactorySoundsItsBeltAndItsFinishedProductsButNotFromAfar) {
    EXPECT_NE(platform::Node::FindByName("SoundLoopInstance(Bang chuyen)"), nullptr);
    auto dings = [&] { return Audio().TimesPlayed("lo_vi_song"); };
    QueueBread(2);
    StepSeconds(10.5f);
    EXPECT_EQ(dings(), 1u);
    GoTo("Btn_Shop", "Store");
    EXPECT_EQ(platform::Node::FindByName("SoundLoopInstance(Bang chuyen)"), nullptr);
    // The second bread is finished during this wait. The stock of 2 shows that it was made, and
    // the unchanged count shows that it made no sound.
    StepSeconds(10);
    EXPECT_EQ(levelState.arrayProducts[0], 2);
    EXPECT_EQ(dings(), 1u);
}

TEST_F(MachineCycleTest, TheQueueDisplayShowsTheQueuedProductsThenEmptyPlaces) {
    QueueBread(2);
    auto* display = machine->GetNode().Find("ProductQueue")->GetComponent<ProductQueueController>();
    ASSERT_EQ(display->arrayProductQueue.size(), 5u);  // a level-1 machine queues 5
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(display->arrayProductQueue[i]->visible, i < 2) << i;
        if (i < 2) {
            EXPECT_EQ(display->arrayProductQueue[i]->Image(), "Goods/product/7");
        }
    }
}

class MachineBreakdownTest : public MachineCycleTest {};

TEST_F(MachineBreakdownTest, ARollBreaksTheMachineExactlyWhenTheDrawIsAtMostItsRatio) {
    for (std::uint64_t seed : {3u, 17u, 2024u, 77777u}) {
        platform::Random::Seed(seed);
        // Repeats the machine's own draw, a number from 0 to 98. A draw of 4321 gives 64: ratio 63
        // must hold and ratio 64 must break, so the two ratios sit on either side of the limit.
        int r = platform::Random::Range(0, 9999) % 99;
        for (int ratio : {r - 1, r}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " ratio " + std::to_string(ratio));
            machine->isFail = false;
            machine->ratioFail = ratio;
            // Makes the roll due on the next frame. The clock going back to 0 then proves that a
            // roll took place, also when the machine held.
            machine->countTimeCheck = static_cast<float>(machine->timeCheck);
            // Seeds again directly before the frame, so the roll sees the number drawn above. This
            // works only as long as nothing else draws earlier in that frame.
            platform::Random::Seed(seed);
            Step(1);
            EXPECT_EQ(machine->isFail, ratio >= r);
            EXPECT_EQ(machine->countTimeCheck, 0);
        }
    }
}

TEST_F(MachineBreakdownTest, ASureBreakdownComesWithTheTwentySecondRollWithItsBadgeAndWarning) {
    // 98 is the highest possible draw, so the first roll breaks the machine. With the clock at 0
    // that roll comes after 20 seconds: not yet at 19.9, but by 20.2.
    machine->ratioFail = 98;
    machine->countTimeCheck = 0;
    StepSeconds(19.9f);
    EXPECT_FALSE(machine->isFail);
    StepSeconds(0.3f);
    EXPECT_TRUE(machine->isFail);
    EXPECT_TRUE(Exists(MachinePath(6) + "/IconFail"));
    EXPECT_EQ(Get("Machine[6].state"), "may1_i");
    ASSERT_TRUE(Queued(MachineController::kWarningFail));
    EXPECT_EQ(levelState.warnings.queueWarning.front().Text(), "A machine has broken down!");
}

TEST_F(MachineBreakdownTest, RepairTakesFiveSecondsAndTheBrokenClockKeepsTheTimeWorked) {
    // The ticker keeps its message on view: only the repair can take the breakdown warning back.
    levelState.warnings.timeView = 1000;
    BreadTakes(30);
    QueueBread(1);
    StepSeconds(12);
    machine->ratioFail = 98;
    machine->countTimeCheck = static_cast<float>(machine->timeCheck);
    Step(1);
    ASSERT_TRUE(machine->isFail);
    // About 12 of the 30 seconds. The wait that follows must not add to it while the machine is
    // broken.
    float worked = machine->timeCount;
    StepSeconds(10);
    EXPECT_FLOAT_EQ(machine->timeCount, worked);
    machine->ratioFail = -1;  // no second breakdown while the test runs
    // QueueBread opened the machine's popup; the flag is cleared by hand so that the tap counts as
    // a tap on the broken machine.
    DialogAbs::state.isViewPoppup = false;
    ASSERT_TRUE(Press(MachinePath(6)));
    EXPECT_TRUE(machine->isRepairing);
    EXPECT_FALSE(Exists(MachinePath(6) + "/IconFail"));
    StepSeconds(4.9f);
    EXPECT_TRUE(machine->isFail);
    EXPECT_TRUE(Queued(MachineController::kWarningFail));
    StepSeconds(0.2f);
    EXPECT_FALSE(machine->isFail);
    EXPECT_FALSE(machine->isRepairing);
    EXPECT_FALSE(Queued(MachineController::kWarningFail));
    // 30 - 12 seconds of work are left.
    StepSeconds(30 - worked - 0.3f);
    EXPECT_EQ(levelState.arrayProducts[0], 0);
    StepSeconds(0.4f);
    EXPECT_EQ(levelState.arrayProducts[0], 1);
}

TEST_F(MachineBreakdownTest, ABrokenMachineMarksTheFactoryButtonOnceWhileThePlayerIsAway) {
    auto warnings = [&] { return Audio().TimesPlayed("canh_bao_button"); };
    machine->isFail = true;
    StepSeconds(1);
    // Taken after a second in the factory with the machine broken, so only sounds made while away
    // are counted.
    auto before = warnings();
    EXPECT_FALSE(factoryState.isWarningFactory) << "in the factory the player sees the machine";
    GoTo("Btn_Shop", "Store");
    StepSeconds(2);
    // One blink and one warning sound, not one every frame.
    EXPECT_EQ(warnings() - before, 1u);
    // The pointer is used again after the walk back, so the test relies on this button outliving
    // the change of scene.
    auto* button = platform::SceneManager::FindPath("CommonObject/Btn_Factory")->GetComponent<platform::Animator>();
    EXPECT_EQ(button->CurrentState(), "Active");
    GoTo("Btn_Factory", "Factory");
    Step(1);
    EXPECT_NE(button->CurrentState(), "Active");
    EXPECT_FALSE(factoryState.isWarningFactory);
}

class MachineWithMechanicTest : public MachineCycleTest {
protected:
    void SetUp() override {
        // Keeps breakdowns allowed, so that only the mechanic can be what prevents them.
        edit_ = [] {
            missionState.records.factoryDataMission.positionUnlock.isCanBreak = true;
            DialogShop::Grant(ShopItem::Mechanic);
        };
        MachineCycleTest::SetUp();
    }
};

TEST_F(MachineWithMechanicTest, TheMechanicKeepsEveryMachineWorking) {
    machine->ratioFail = 98;
    // Covers three rolls, at 20, 40 and 60 seconds, any of which would break the machine at this
    // ratio.
    StepSeconds(61);
    EXPECT_FALSE(machine->isFail);
}

class MachineThatCannotBreakTest : public MachineCycleTest {
protected:
    void SetUp() override {
        // The counterpart of the default edit_: no mechanic here, only the mission's own switch
        // turned off.
        edit_ = [] { missionState.records.factoryDataMission.positionUnlock.isCanBreak = false; };
        MachineCycleTest::SetUp();
    }
};

TEST_F(MachineThatCannotBreakTest, AMissionWithoutBreakdownsNeverBreaksAMachine) {
    machine->ratioFail = 98;
    StepSeconds(61);
    EXPECT_FALSE(machine->isFail);
}

TEST_F(MachineCycleTest, TheMaterialCheckWarnsOfMissingMaterialsEveryThirtySecondsAndTakesItBack) {
    // The ticker keeps its message on view: only the machine can take it back.
    levelState.warnings.timeView = 1000;
    levelState.arrayMaterials.fill(0);
    // The check falls due at 30 seconds, between this wait and the next. Material put in at 30.5
    // does not clear the warning at 50.5; the second check, at 60, does.
    StepSeconds(29.5f);
    EXPECT_FALSE(Queued(MachineController::kWarningLack));
    StepSeconds(1);
    ASSERT_TRUE(Queued(MachineController::kWarningLack));
    EXPECT_EQ(levelState.warnings.queueWarning.back().Text(), "Not enough materials!");
    levelState.arrayMaterials.fill(5);
    StepSeconds(20);
    EXPECT_TRUE(Queued(MachineController::kWarningLack)) << "until the next check";
    StepSeconds(10);
    EXPECT_FALSE(Queued(MachineController::kWarningLack));
}

TEST_F(MachineCycleTest, AResearchedLevelReachesTheMachineWhenTheFactoryIsNextShown) {
    int ratio = machine->ratioFail;
    GoTo("Btn_Shop", "Store");
    // Written by hand the way RaiseMachineLevel does it: the level of the first given machine,
    // then the flag that tells the machines to look.
    factoryState.ListQueue[0] = 2;
    factoryState.isChangeLevel = true;
    Step(5);
    // Five frames in the store leave the machine at its old level; it takes the new one, and the
    // flag falls, only once the factory is shown again.
    EXPECT_EQ(machine->levelMachine, 1);
    GoTo("Btn_Factory", "Factory");
    Step(2);
    EXPECT_EQ(machine->levelMachine, 2);
    EXPECT_FALSE(factoryState.isChangeLevel);
    // A higher level changes the machine's state picture but leaves its chance of breaking as it
    // was.
    EXPECT_EQ(machine->ratioFail, ratio);
    EXPECT_EQ(Get("Machine[6].state"), "may2_idle");
}

TEST(MachineTimeText, OneSecondOfWorkShowsAsOneHour) {
    Statics::ResetAll();
    LanguageTables::EnsureFactory();
    const std::pair<float, const char*> cases[] = {
        {50, "2 days 2 hours"}, {24, "1 day "}, {0.9f, ""}, {1, "1 hour"}, {25.7f, "1 day 1 hour"}, {47, "1 day 23 hours"}, {-3, ""},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(TimeLeftMachineController::TimeText(seconds), text) << seconds;
    Statics::ResetAll();
}

}  // namespace
