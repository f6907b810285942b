#include <string>

#include <gtest/gtest.h>

#include "factory/FactoryScenesController.hpp"
#include "factory/MachineController.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemTask.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "town/LotteryController.hpp"
#include "town/TownFixture.hpp"
#include "town/TownState.hpp"

namespace {

// How a play ends: the early-finish question waits for a turning lucky wheel, and once the result
// is shown nothing in the places goes on changing the play behind it.
class EndOfPlayTest : public towntest::TownFixture {
protected:
    static constexpr const char* kQuestion = "AudioControl/DialogAskResult/Main";
    static constexpr const char* kWheel = "UI Root/Town/Popups/PopupLottery/Main/";

    // What the places would report for every target (but the one of `except`).
    void MeetTargets(const ItemAbstract* except = nullptr) {
        for (ItemTask* row : DialogTask::Find()->Rows()) {
            if (row->item == except) continue;
            row->item->typeShow = row->typeShow1 ? 1 : 0;
            (row->typeShow1 ? row->item->currentNumber : row->item->currentLevel) = row->item->GetTarget();
        }
        Step(2);
    }
};

TEST_F(EndOfPlayTest, TheEarlyFinishWaitsForTheLuckyWheelToStopAndItsPrize) {
    PlayInTown(7);  // its last target: two spins of the wheel
    profileState.player.diamond = 20;
    missionState.records.townDataMission.currentNumber = 1;
    MeetTargets(&missionState.records.townDataMission);
    ASSERT_FALSE(frontendState.taskList.complete);
    OpenHouse(4);
    Tap(std::string(kWheel) + "Spin");  // the spin counts at once: every target is met
    StepSeconds(2);
    EXPECT_TRUE(frontendState.taskList.complete);
    EXPECT_TRUE(townState.lottery.isSpinning);
    EXPECT_FALSE(Exists(kQuestion)) << "the question must not cut off the turning wheel";
    EXPECT_TRUE(Exists("UI Root/Town/Popups/PopupLottery")) << "the wheel's popup stays open";
    StepSeconds(3.5f);
    if (Exists(std::string(kWheel) + "Award")) {
        EXPECT_FALSE(Exists(kQuestion)) << "a prize on show is taken before the question comes";
        const int diamonds = profileState.player.diamond;
        const long long money = levelState.dollar;
        Tap(std::string(kWheel) + "Award");
        EXPECT_TRUE(profileState.player.diamond > diamonds || levelState.dollar > money ||
                    levelState.arrayProducts != decltype(levelState.arrayProducts){})
            << "the prize is paid";
    }
    StepSeconds(1);
    EXPECT_FALSE(townState.lottery.isSpinning);
    EXPECT_TRUE(Exists(kQuestion)) << "once the wheel rests the early finish is offered";
}

TEST_F(EndOfPlayTest, AfterTheLastDayTheFactoryAndTheStoreStandStillBehindTheResult) {
    StartMission(7);  // a cashier from the start, a bakery given
    GoTo("Btn_Factory", "Factory");
    MachineController* bakery = nullptr;
    for (int position = 1; position <= 6; ++position)
        if (auto* machine = FactoryScenesController::MachineAt(position);
            machine && Get("Machine[" + std::to_string(position) + "].type") == "1")
            bakery = machine;
    ASSERT_NE(bakery, nullptr) << "mission 7 gives a bakery";
    levelState.arrayMaterials[0] = 10;
    Tap(bakery->GetNode().Path());
    StepSeconds(0.5f);
    Tap(bakery->GetNode().Path() + "/buttonView/Button0");
    ASSERT_FALSE(bakery->QueueIds().empty());
    GoTo("Btn_Shop", "Store");
    // The last day ends while the bread is in the oven and the store is open.
    levelState.maxTimeOfMission = 1;
    CommonObjectScript::Instance()->countTimeOneDay = CommonObjectScript::kSecondsPerDay - 0.1f;
    StepSeconds(0.2f);
    ASSERT_TRUE(levelState.isEndGame);
    const float baked = bakery->timeCount;
    const std::string arrivals = Get("ShopCenterScript.countTime");
    const auto products = levelState.arrayProducts;
    const long long money = levelState.dollar;
    // The result keeps game time running for a second before it stops it.
    StepSeconds(1.5f);
    EXPECT_EQ(bakery->timeCount, baked) << "the machine works on behind the result";
    EXPECT_EQ(Get("ShopCenterScript.countTime"), arrivals) << "customers go on arriving behind the result";
    EXPECT_EQ(levelState.arrayProducts, products);
    EXPECT_EQ(levelState.dollar, money);
}

TEST_F(EndOfPlayTest, AnEarlyFinishStopsTheDaysAndTheTownsResearch) {
    PlayInTown(20);
    OpenHouse(5);
    Tap("UI Root/Town/Popups/PopupTechnology/Main/Details/Upgrade");
    StepSeconds(1.5f);
    ASSERT_EQ(Get("TimerTechnogy.running"), "true");
    MeetTargets();
    StepSeconds(1);
    ASSERT_TRUE(Exists(kQuestion));
    // Accepted a moment before the day would have ended.
    CommonObjectScript::Instance()->countTimeOneDay = CommonObjectScript::kSecondsPerDay - 0.5f;
    const float days = levelState.maxTimeOfMission;
    const int weekday = levelState.idDay;
    Tap(std::string(kQuestion) + "/Ok");
    StepSeconds(0.5f);  // the question goes, then the result comes
    ASSERT_TRUE(levelState.isEndGame);
    const std::string research = Get("TimerTechnogy.timeCount");
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(levelState.maxTimeOfMission, days) << "no day passes behind the result";
    EXPECT_EQ(levelState.idDay, weekday);
    EXPECT_EQ(Get("TimerTechnogy.timeCount"), research) << "the research runs on behind the result";
}

}  // namespace
