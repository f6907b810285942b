/*
 * Plays the store of mission 6 and checks its rules for staff, sales, patience, problems,
 * training, hiring and firing. The tests write the data behind the store (staff, queues, stock,
 * mission records), let game time run with Step and StepSeconds, then read that data again or look
 * up scene nodes by path. Arrivals are switched off before a test begins, so a queue holds just
 * the customers the test puts there. Waits often stop a little short of a limit and then go a
 * little past it, which pins the limit from both sides.
 */
#include <gtest/gtest.h>

#include "common/DialogAbs.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/ItemTask.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "level/WarningTextView.hpp"
#include "mission/MissionState.hpp"
#include "platform/Random.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "store/StaffTimerScript.hpp"

#include "StoreFixture.hpp"

namespace {

// Mission 6 starts in the store with three staff hired (kinds 1, 2, 3) who can fall sick, and sells
// bread (7), tomato juice (15) and grape juice (16).
class StoreCountersTest : public storetest::StoreFixture {
protected:
    // A failed ASSERT inside Play() returns from Play() alone, so Quiet() still runs; GoogleTest
    // then skips the test body because SetUp had a fatal failure. Quiet() comes second so that its
    // zeros are the last word on arrivals once the mission is open.
    void SetUp() override {
        StoreFixture::SetUp();
        Play(6);
        Quiet();
    }
};

TEST_F(StoreCountersTest, TheMissionsHiredStaffStandAtTheCountersWithTheirLevelsValues) {
    EXPECT_EQ(Shop()->numberOfStaff, 3);
    for (int c = 0; c < 3; ++c) {
        // Counters count from 0 and kinds from 1, so counter 2 holds kind 3. A kind of 0 marks an
        // empty counter.
        EXPECT_EQ(StaffAt(c).typeStaff, c + 1);
        EXPECT_EQ(StaffAt(c).levelStaff, 1);
        EXPECT_EQ(StaffAt(c).statement, "stand");
        EXPECT_EQ(StaffAt(c).timeService, 5);
        EXPECT_GT(StaffAt(c).speed + StaffAt(c).health + StaffAt(c).mental, 0);
    }
    EXPECT_EQ(StaffAt(0).percentSick, 12);  // level 1 of kind 1 in the staff file
    EXPECT_TRUE(Shop()->isCanSick);
    EXPECT_EQ(StaffAt(0).GetName(), "sakura");
    EXPECT_EQ(Get("Counter[2].name"), "sarah");
}

TEST_F(StoreCountersTest, AServiceTakesFiveSecondsAndPaysThePriceAndFiveStars) {
    // Keeps a staff problem from interrupting the service that is being timed.
    Shop()->isCanSick = false;
    Stock(7) = 2;
    Queue(0, 7);
    int money = levelState.dollar;
    int stars = CommonObjectScript::Instance()->currentStar;
    Step(1);
    EXPECT_EQ(StaffAt(0).statement, "sell");
    // The piece leaves the stock when the service ends, not when it starts: at 4.8 seconds there
    // are still 2, and at 5.1 seconds, past the 5 of timeService, there is 1.
    StepSeconds(4.8f);
    EXPECT_EQ(Stock(7), 2);
    StepSeconds(0.3f);
    EXPECT_EQ(Stock(7), 1);
    EXPECT_EQ(StaffAt(0).statement, "stand");
    EXPECT_EQ(Shop()->QueueLength(0), 0);
    EXPECT_EQ(levelState.dollar, money + 75);
    EXPECT_EQ(CommonObjectScript::Instance()->currentStar, stars + 5);
    // One sale counts twice: in the mission's total of products sold and in the record of the
    // product's own slot, where product 7 has slot 0.
    EXPECT_EQ(missionState.records.shopDataMission.currentNumber, 1);
    EXPECT_EQ(ShopCenterScript::ProductInSlot(0)->currentNumber, 1);
}

TEST_F(StoreCountersTest, WithoutStockTheStaffWaitsAndTheCustomerLosesPatience) {
    Stock(15) = 0;
    Queue(1, 15);
    Queue(1, 15);
    StepSeconds(2);
    EXPECT_EQ(StaffAt(1).statement, "stand");
    // Only the first of a queue loses patience.
    EXPECT_NEAR(At(1, 0).timeWait, 22, 0.05);
    EXPECT_FLOAT_EQ(At(1, 1).timeWait, 24);
    // The first customer's 24 seconds end during this wait, since 2 + 22.2 = 24.2. The second then
    // moves up and has used about 0.2 seconds of patience, which leaves 23.8.
    StepSeconds(22.2f);
    EXPECT_EQ(Shop()->QueueLength(1), 1);
    EXPECT_NEAR(At(1, 0).timeWait, 23.8, 0.1);  // the next one's patience starts now
}

TEST_F(StoreCountersTest, ACustomerWithLessPatienceThanTheServiceLeavesUnservedAndTheStaffTimeResets) {
    Shop()->isCanSick = false;
    Stock(7) = 3;
    // 4.5 seconds of patience run out before the 5 second service does. The sale is then dropped
    // whole: no piece taken, no money paid, and the service time back at 0 so that the next
    // customer gets a full service.
    Queue(0, 7).timeWait = 4.5f;
    int money = levelState.dollar;
    StepSeconds(4.7f);
    EXPECT_EQ(Shop()->QueueLength(0), 0);
    EXPECT_EQ(Stock(7), 3);
    EXPECT_EQ(levelState.dollar, money);
    EXPECT_FLOAT_EQ(StaffAt(0).curtimeService, 0);
    EXPECT_EQ(StaffAt(0).statement, "stand");
}

TEST_F(StoreCountersTest, TwoCountersServingTheLastPieceSellItOnceAndTheOtherCustomerWaits) {
    Shop()->isCanSick = false;
    Stock(16) = 1;
    Queue(0, 16);
    Queue(2, 16);
    Step(1);
    // Both counters start on the single piece because starting a service reserves nothing; the
    // stock decides when a service ends.
    EXPECT_EQ(StaffAt(0).statement, "sell");
    EXPECT_EQ(StaffAt(2).statement, "sell");
    StepSeconds(5.2f);
    EXPECT_EQ(Stock(16), 0);
    EXPECT_EQ(missionState.records.shopDataMission.currentNumber, 1);
    // The sum is checked because the test leaves open which of the two counters gets the piece.
    EXPECT_EQ(Shop()->QueueLength(0) + Shop()->QueueLength(2), 1);
}

TEST_F(StoreCountersTest, TheProblemRollComesOnTheThirdServiceThenEveryFourth) {
    profileState.player.language.clear();
    // With a chance of 100 a roll always brings a problem, so the services after which one appears
    // show exactly when rolls are made: the third, then 3 + 4 = 7.
    StaffAt(0).percentSick = 100;
    Stock(7) = 20;
    std::vector<int> problemAfter;
    for (int service = 1; service <= 7; ++service) {
        Queue(0, 7);
        StepSeconds(5.1f);
        ASSERT_EQ(Shop()->QueueLength(0), 0) << service;
        if (StaffAt(0).HasProblem()) {
            problemAfter.push_back(service);
            // The problem must be cared for before the loop goes on, because a counter with a
            // problem serves nobody and the next queue check would fail. Care takes 3 seconds,
            // hence the wait of 3.1.
            ASSERT_TRUE(Shop()->Care(0));
            StepSeconds(3.1f);
        }
    }
    EXPECT_EQ(problemAfter, (std::vector<int>{3, 7}));
    EXPECT_EQ(Shop()->textStaff, "A staff member has a problem!");  // no language chosen yet: English, as everywhere
}

TEST_F(StoreCountersTest, NoProblemWithoutAChanceOrWhenStaffCannotFallSick) {
    struct Case {
        int percent;
        bool canSick;
    };
    for (Case c : {Case{0, true}, Case{100, false}}) {
        StaffAt(0).percentSick = c.percent;
        Shop()->isCanSick = c.canSick;
        // Fifty tries, because a single "stand" from a chance roll would prove little. The count
        // goes back to 3, where a roll is due, before each try.
        for (int check = 0; check < 50; ++check) {
            StaffAt(0).countToCheck = 3;
            EXPECT_EQ(Shop()->GetStatementAvailable(0), "stand");
        }
    }
}

TEST_F(StoreCountersTest, TheProblemKindFollowsTheAttributesAndNoneGivesLazy) {
    StaffAt(0).percentSick = 100;
    StaffAt(0).countToCheck = 3;
    struct Case {
        int speed, health, mental;
        const char* problem;
    };
    // With one attribute above zero the problem is certain: speed gives "sleep", health "sick" and
    // mental "lazy". With all three at zero there is nothing to choose by, and "lazy" is the
    // result.
    for (Case c : {Case{1, 0, 0, "sleep"}, Case{0, 1, 0, "sick"}, Case{0, 0, 1, "lazy"}, Case{0, 0, 0, "lazy"}}) {
        StaffAt(0).speed = c.speed;
        StaffAt(0).health = c.health;
        StaffAt(0).mental = c.mental;
        for (int roll = 0; roll < 20; ++roll) EXPECT_EQ(Shop()->GetStatementAvailable(0), c.problem);
    }
}

TEST_F(StoreCountersTest, AProblemStopsTheCounterUntilTappedAndCareTakesThreeSeconds) {
    Stock(7) = 5;
    StaffAt(0).statement = "sleep";
    Queue(0, 7);
    // Longer than a whole service, so an unchanged stock shows that the counter is stopped. The
    // customer is still there afterwards: 6 seconds here and 3.1 of care stay well within the 24
    // of patience.
    StepSeconds(6);
    EXPECT_EQ(StaffAt(0).statement, "sleep");
    EXPECT_EQ(Stock(7), 5);
    Tap("UI Root/Employee/Counter0");
    EXPECT_EQ(StaffAt(0).statement, "fix_sleep");
    EXPECT_TRUE(Exists("UI Root/Employee/Counter0/Care"));
    StepSeconds(2.9f);
    EXPECT_EQ(StaffAt(0).statement, "fix_sleep");
    StepSeconds(0.2f);
    // Well again, and at once serving the waiting customer.
    EXPECT_EQ(StaffAt(0).statement, "sell");
    Step(2);
    EXPECT_FALSE(Exists("UI Root/Employee/Counter0/Care"));
    StepSeconds(5);
    EXPECT_EQ(Stock(7), 4);
}

TEST_F(StoreCountersTest, TrainingFinishesAfterTwoDaysWithTheNewLevelAndTheTarget) {
    missionState.records.townDataMission.targetTraning.targetLevel = 2;
    // The arguments are the kind, the three attributes and the new chance of a problem. Kind 2
    // stands at counter 1, and the level is not passed because training raises it by one.
    Shop()->Training(2, 70, 71, 72, 5);
    EXPECT_EQ(StaffAt(1).statement, "training_stand");
    EXPECT_EQ(Shop()->indexTraining, 1);
    // Two days are 48 seconds at one second per game hour: at 47.5 the level is still 1, at 48.5
    // it is 2.
    StepSeconds(47.5f);
    EXPECT_EQ(StaffAt(1).levelStaff, 1);
    StepSeconds(1);
    EXPECT_EQ(StaffAt(1).levelStaff, 2);
    EXPECT_EQ(StaffAt(1).speed, 70);
    EXPECT_EQ(StaffAt(1).percentSick, 5);
    EXPECT_EQ(StaffAt(1).typeStaff, 2);
    EXPECT_EQ(StaffAt(1).statement, "stand");
    EXPECT_FLOAT_EQ(Shop()->countTimeTraining, 0);
    EXPECT_EQ(Shop()->StaffRecord(2).currentLevel, 2);
    EXPECT_EQ(missionState.records.townDataMission.targetTraning.currentNumber, 1);
    Step(2);
    // The figure's node is named after the staff member and the level minus one, so level 2 is
    // peter1 and the old peter0 must be gone.
    EXPECT_TRUE(Exists("UI Root/Employee/Counter1/peter1"));
    EXPECT_FALSE(Exists("UI Root/Employee/Counter1/peter0"));
}

TEST_F(StoreCountersTest, TheTimerFinishesTrainingForADiamondAndOpensNothingWithout) {
    platform::Node* holder = platform::SceneManager::FindPath("UI Root/Employee");
    ASSERT_NE(holder, nullptr);
    auto* timer = holder->AddComponent<StaffTimerScript>();
    Shop()->Training(1, 50, 50, 50, 9);
    // Takes away all the diamonds the player has, so the first click finds none and must leave the
    // training running.
    VariableSystem::AddDiamond(-profileState.player.diamond);
    timer->BtnFaster_Click();
    EXPECT_EQ(StaffAt(0).levelStaff, 1);
    EXPECT_GT(Shop()->countTimeTraining, 0);
    VariableSystem::AddDiamond(2);
    timer->BtnFaster_Click();
    EXPECT_EQ(profileState.player.diamond, 1);
    EXPECT_EQ(StaffAt(0).levelStaff, 2);
    EXPECT_FLOAT_EQ(Shop()->countTimeTraining, 0);
    // Hours are cut, not rounded: 47.9 gives 47. The singular is chosen after the cut, so 1.5
    // reads "1 hour".
    EXPECT_EQ(StaffTimerScript::HoursText(1.5f), "1 hour");
    EXPECT_EQ(StaffTimerScript::HoursText(47.9f), "47 hours");
}

TEST_F(StoreCountersTest, FiringThroughTheFrameCancelsTrainingAndSendsTheQueueAway) {
    Shop()->Training(3, 50, 50, 50, 9);
    Queue(2, 7);
    Queue(2, 15);
    Step(2);
    TapAndSettle("UI Root/Employee/Counter2");
    EXPECT_TRUE(Exists("UI Root/Employee/Frame2"));
    Tap("UI Root/Employee/Frame2/Main/Btn_Fire");
    StepSeconds(0.5f);
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/Logo/Title"), "FIRE");
    EXPECT_EQ(Label("AudioControl/DialogConfirm/Main/TextShow"), "Do you want to fire this staff member?");
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    // Opening the question changes nothing yet; the staff member goes when OK is tapped.
    EXPECT_EQ(Shop()->numberOfStaff, 3);
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("AudioControl/DialogConfirm"));
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    EXPECT_FLOAT_EQ(Shop()->countTimeTraining, 0);
    EXPECT_EQ(Shop()->numberOfStaff, 2);
    EXPECT_EQ(StaffAt(2).typeStaff, 0);
    EXPECT_EQ(Shop()->QueueLength(2), 0);
    EXPECT_FALSE(Shop()->StaffRecord(3).isHired);
    Step(2);
    EXPECT_FALSE(Exists("UI Root/Employee/Counter2/sarah0"));
    // Places are numbered through all the counters, five to each, so counter 2 begins at 2 * 5 =
    // 10.
    EXPECT_FALSE(Exists("UI Root/PanelCustomer/Place10/Customer"));
    // Nobody at that counter: new customers queue elsewhere.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Shop()->CreateCustomer(0));
    // The eight customers fit into the ten places of the two counters still staffed, so none of
    // them needs this one.
    EXPECT_EQ(Shop()->QueueLength(2), 0);
}

TEST_F(StoreCountersTest, CancellingTheFireQuestionKeepsTheStaffMember) {
    TapAndSettle("UI Root/Employee/Counter0");
    Tap("UI Root/Employee/Frame0/Main/Btn_Fire");
    StepSeconds(0.5f);
    Tap("AudioControl/DialogConfirm/Main/Cancel");
    StepSeconds(0.5f);
    EXPECT_EQ(Shop()->numberOfStaff, 3);
    EXPECT_EQ(StaffAt(0).typeStaff, 1);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
}

TEST_F(StoreCountersTest, TheEarlyFinishQuestionNeverOpensUnderTheFireQuestion) {
    TapAndSettle("UI Root/Employee/Counter0");
    Tap("UI Root/Employee/Frame0/Main/Btn_Fire");
    StepSeconds(0.5f);
    ASSERT_TRUE(Exists("AudioControl/DialogConfirm/Main"));
    // Meanwhile the last target is met (as the other counters' sales would do it).
    for (ItemTask* row : DialogTask::Find()->Rows()) {
        // A row's target is met through currentNumber or currentLevel, depending on typeShow1. The
        // item's typeShow is brought in line with its row before GetTarget() is called.
        row->item->typeShow = row->typeShow1 ? 1 : 0;
        (row->typeShow1 ? row->item->currentNumber : row->item->currentLevel) = row->item->GetTarget();
    }
    StepSeconds(1);
    ASSERT_TRUE(Exists("AudioControl/DialogAskResult/Main"));
    // The fire question has to be gone, not just covered, or the tap on OK could answer it
    // instead.
    EXPECT_FALSE(Exists("AudioControl/DialogConfirm/Main"));
    // The first tap on the question's OK answers the question, and nobody is fired.
    Tap("AudioControl/DialogAskResult/Main/Ok");
    StepSeconds(1);
    EXPECT_EQ(Shop()->numberOfStaff, 3);
    EXPECT_EQ(StaffAt(0).typeStaff, 1);
    EXPECT_FALSE(Exists("AudioControl/DialogAskResult/Main"));
}

TEST_F(StoreCountersTest, HiringFillsTheFirstEmptyCounterAndAFourthIsOnlyLogged) {
    Shop()->Fire(1);
    // The level comes first and the kind last. Fire() takes a counter index, unlike Training(),
    // which takes a kind.
    Shop()->AddStaff(2, 1, 2, 3, 4, 4);
    EXPECT_EQ(StaffAt(1).typeStaff, 4);
    EXPECT_EQ(StaffAt(1).levelStaff, 2);
    EXPECT_TRUE(Shop()->StaffRecord(4).isHired);
    EXPECT_EQ(Shop()->numberOfStaff, 3);
    Shop()->AddStaff(1, 1, 1, 1, 1, 2);
    // With the counters taken, the count still rises to 4 while counter 0 keeps its staff member,
    // so numberOfStaff can exceed the number of counters.
    EXPECT_EQ(Shop()->numberOfStaff, 4);
    EXPECT_EQ(StaffAt(0).typeStaff, 1);
}

}  // namespace
