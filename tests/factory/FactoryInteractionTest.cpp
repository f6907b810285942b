/*
 * Plays the factory scene through pointer presses: buying, queueing, paying with diamonds,
 * selling, unlocking positions and closing popups. A test enters a mission, writes the shared
 * level, profile and factory state directly to reach the case it needs, presses nodes found by
 * their path and steps the clock before looking at the result. Buying, queueing and paying change
 * money, stock and queue with the press itself, while popups and panels take some tenths of a
 * second to open or fold away, hence the waits between presses.
 */
#include <gtest/gtest.h>

#include "common/NotYetBuilt.hpp"
#include "factory/FactoryState.hpp"
#include "factory/PanelConfirmController.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionState.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"

#include "FactoryFixture.hpp"

namespace {

using factorytest::FactoryFixture;
using Factory = FactoryScenesController;
using platform::Node;

// Builds the paths of the popups, which hang below the cell or the machine they belong to. A
// machine's path is looked up again at each use, because it exists only while a machine stands on
// the position.
class FactoryInteractionTest : public FactoryFixture {
protected:
    std::string View(int position) { return Cell(position) + "/Cicle/buttonView/"; }
    std::string MachineView(int position) { return MachinePath(position) + "/buttonView/"; }
    std::string NoteOn(const std::string& owner) {
        // Without a note the answer is an empty text, so a comparison with the expected words
        // fails as a normal check and no null node is followed.
        Node* note = platform::SceneManager::FindPath(owner + "/Note/Bubble/Label");
        return note ? note->GetComponent<platform::Label>()->Text() : "";
    }
    std::string Picture(const std::string& path) {
        Node* node = platform::SceneManager::FindPath(path);
        return node ? node->GetComponent<platform::Sprite>()->Image() : "<none>";
    }
    /// Opens the machine's popup; level sets the machine's level first.
    void OpenMachine(int position) {
        ASSERT_TRUE(Press(MachinePath(position)));
        StepSeconds(0.3f);
        ASSERT_TRUE(Exists(MachineView(position)));
    }
    // Indexed by material id minus one: material 1 is Stock()[0], material 5 is Stock()[4].
    auto& Stock() { return levelState.arrayMaterials; }
    /// Queues breads of 50 seconds each on the bakery given on position 6 (its popup stays open).
    void QueueSlowBreads(int count) {
        // Index 0 is product 7, the bread. At fifty seconds each, no bread is finished by the
        // clock within these tests, so one that reaches the stock was paid for.
        factoryState.listProductInformation[0].productionTime = 50;
        // A bread takes one unit of material 1, so the presses below use up exactly this stock.
        Stock()[0] = count;
        OpenMachine(6);
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Press(MachineView(6) + "Button0"));
    }
};

// Once the days have run out the factory is over: nothing on its floor takes a press, an open
// popup folds away, and nothing more is bought, queued or paid.
TEST_F(FactoryInteractionTest, AfterTheTimeOutTheFactoryTakesNoPress) {
    PlayInFactory(5);
    Stock()[0] = 5;
    OpenMachine(6);
    // One day is allowed and its counter stands just short of 24, so half a second of steps is
    // enough to end the mission while the popup is open.
    levelState.maxTimeOfMission = 1;
    CommonObjectScript::Instance()->countTimeOneDay = 23.9f;
    StepSeconds(0.5f);
    ASSERT_TRUE(levelState.isPlayOver);
    EXPECT_FALSE(Exists(MachineView(6))) << "the open popup folds away";
    int dollar = levelState.dollar;
    int diamonds = profileState.player.diamond;
    for (const std::string& path : {Cell(5), MachinePath(6), std::string(kFloor) + "/Floor"}) {
        // Tap answers with an error when nothing takes the press, which is the wanted result here.
        // Press would record a test failure of its own.
        EXPECT_TRUE(Driver().Tap(path).has_value()) << path << " takes no press";
        StepSeconds(0.3f);
    }
    EXPECT_FALSE(Exists(View(5)));
    EXPECT_FALSE(Exists(MachineView(6)));
    EXPECT_EQ(MachineAt(5), nullptr);
    EXPECT_TRUE(MachineAt(6)->IDProductQueue.empty());
    EXPECT_EQ(levelState.dollar, dollar);
    EXPECT_EQ(profileState.player.diamond, diamonds);
}

// A press that began before the time-out and ends after it does nothing either.
TEST_F(FactoryInteractionTest, APressHeldAcrossTheTimeOutBuysNothing) {
    PlayInFactory(5);
    ASSERT_TRUE(Press(Cell(5)));
    StepSeconds(0.3f);
    Node* button = platform::SceneManager::FindPath(View(5) + "Button0");
    ASSERT_NE(button, nullptr);
    levelState.maxTimeOfMission = 1;
    // Set right before the pointer goes down, so the time runs out in the frame between press and
    // release. The popup was opened earlier, while the factory still took presses.
    CommonObjectScript::Instance()->countTimeOneDay = 24;
    platform::Input::PointerDown(button->WorldPosition());
    Step(1);
    platform::Input::PointerUp(button->WorldPosition());
    Step(2);
    ASSERT_TRUE(levelState.isPlayOver);
    EXPECT_EQ(MachineAt(5), nullptr);
    EXPECT_EQ(levelState.dollar, 2500);
}

// Mission 5: a fund of 2500, positions 6, 5 and 4 open, a bakery given on 6; it may buy a bakery
// (300) or a fruit press (250).
TEST_F(FactoryInteractionTest, BuyingAMachineOnAnOpenPositionPlacesItAndPaysForIt) {
    PlayInFactory(5);
    ASSERT_TRUE(Press(Cell(5)));
    StepSeconds(0.3f);
    EXPECT_EQ(factoryState.nameClick, "BGClick");
    EXPECT_EQ(factoryState.IDBackGroundButton, 5);
    EXPECT_EQ(Label(View(5) + "Button1/Count/Label"), "250");
    // The buttons follow the mission's list: Button0 is the bakery, Button1 the fruit press. The
    // fruit press is type 3, but its count is kept in machinedatas[1], by its place in the list
    // and not by its type.
    ASSERT_TRUE(Press(View(5) + "Button1"));
    EXPECT_EQ(Get("Machine[5].type"), "3");
    EXPECT_EQ(Get("Machine[5].costMachine"), "250");
    EXPECT_EQ(levelState.dollar, 2500 - 250);
    // Positions in the order they were filled: the given bakery on 6, then the new machine on 5.
    EXPECT_EQ(Get("FactoryScenesController.IDCreatMachine"), "6;5");
    EXPECT_EQ(missionState.records.factoryDataMission.machinedatas[1].currentNumber, 1);
    StepSeconds(0.3f);
    for (const char* child : {"/Lock", "/Cicle", "/Cicle/buttonView"}) EXPECT_FALSE(Exists(Cell(5) + child)) << child;
    EXPECT_TRUE(Exists(MachinePath(5) + "/CoinsFall"));
}

TEST_F(FactoryInteractionTest, WithoutEnoughMoneyTheExchangePanelOffersTheShortfallAndNothingIsBought) {
    PlayInFactory(5);
    levelState.dollar = 100;
    ASSERT_TRUE(Press(Cell(5)));
    StepSeconds(0.3f);
    ASSERT_TRUE(Press(View(5) + "Button0"));
    EXPECT_EQ(MachineAt(5), nullptr);
    EXPECT_EQ(levelState.dollar, 100);
    // The bakery costs 300 and 100 is in hand, so 200 is missing.
    EXPECT_EQ(CommonObjectScript::Instance()->coinNeedForExchange, 200);
    EXPECT_TRUE(CommonObjectScript::Instance()->isOpennew);
}

TEST_F(FactoryInteractionTest, QueueingTakesTheMaterialsAtOnceOrGreysTheButtonWithANote) {
    PlayInFactory(5);
    // Bread made of 3 tomatoes and 1 chicken, for the test.
    factoryState.listProductInformation[0].listIDMaterial = {2, 2, 3, 5, 1};
    // The recipe names materials 2 and 5, which are slots 1 and 4. The first press finds all three
    // tomatoes but no chicken and must leave the tomatoes at 3, so the whole recipe has to be
    // checked before anything is taken. With one chicken added the same button works, and both
    // slots drop to 0.
    Stock()[1] = 3;
    Stock()[4] = 0;
    OpenMachine(6);
    ASSERT_TRUE(Press(MachineView(6) + "Button0"));
    EXPECT_EQ(Picture(MachineView(6) + "Button0/Icon"), "Goods/product_grey/7");
    EXPECT_EQ(NoteOn(MachinePath(6)), "Not enough materials!");
    EXPECT_TRUE(MachineAt(6)->IDProductQueue.empty());
    EXPECT_EQ(Stock()[1], 3);
    Stock()[4] = 1;
    ASSERT_TRUE(Press(MachineView(6) + "Button0"));
    EXPECT_EQ(Get("Machine[6].queue"), "7");
    EXPECT_EQ(Stock()[1], 0);
    EXPECT_EQ(Stock()[4], 0);
    EXPECT_TRUE(Exists(MachinePath(6) + "/MaterialFall"));
}

TEST_F(FactoryInteractionTest, ALevelTwoMachineQueuesSevenAndRefusesAnEighthWithoutTakingMaterials) {
    PlayInFactory(5);
    MachineAt(6)->levelMachine = 2;
    Stock()[0] = 8;
    OpenMachine(6);
    // The eight presses take only a few frames each, far less than a bread needs, so no product
    // leaves the queue in between. Seven are accepted and take one unit each, 8 - 7 = 1, and the
    // eighth takes none.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Press(MachineView(6) + "Button0"));
    EXPECT_EQ(MachineAt(6)->IDProductQueue.size(), 7u);
    EXPECT_EQ(Stock()[0], 1);
    EXPECT_EQ(NoteOn(MachinePath(6)), "The queue is full!");
    EXPECT_EQ(platform::SceneManager::FindPath(MachinePath(6) + "/ProductQueue")->GetComponent<ProductQueueController>()->count, 7);
}

TEST_F(FactoryInteractionTest, AProductAboveTheMachinesLevelIsGreyAndSaysWhichLevelItNeeds) {
    PlayInFactory(10);  // a level-2 bakery is given; grape pie needs level 2
    // Lowered before the popup opens, because the pictures are compared as soon as it is there.
    MachineAt(6)->levelMachine = 1;
    // Plenty of every material, so that the level is the only thing left that can refuse the pie.
    Stock().fill(9);
    OpenMachine(6);
    // Lowest unlock level first: bread, then the two pies.
    EXPECT_EQ(Picture(MachineView(6) + "Button0/Icon"), "Goods/product/7");
    EXPECT_EQ(Picture(MachineView(6) + "Button1/Icon"), "Goods/product_grey/9");
    ASSERT_TRUE(Press(MachineView(6) + "Button1"));
    EXPECT_EQ(NoteOn(MachinePath(6)), "Needs machine level 2");
    EXPECT_TRUE(MachineAt(6)->IDProductQueue.empty());
    EXPECT_EQ(Stock()[0], 9);
}

TEST_F(FactoryInteractionTest, ATapWithinAQuarterOfASecondQueuesAndALongerHoldOnlyShowsTheMaterials) {
    PlayInFactory(5);
    Stock()[0] = 5;
    OpenMachine(6);
    // A press of exactly kHoldSeconds still counts as a tap, so the limit belongs to the tap's
    // side. It queues one bread, and the stock goes from 5 to 4.
    ASSERT_TRUE(Press(MachineView(6) + "Button0", ButtonInPopupController::kHoldSeconds));
    EXPECT_EQ(Get("Machine[6].queue"), "7");
    Node* button = platform::SceneManager::FindPath(MachineView(6) + "Button0");
    platform::Input::PointerDown(button->WorldPosition());
    // Longer than a tap, with the pointer still down: the material panel shows only during the
    // hold. The release closes it and must not queue a second bread, so queue and stock stay as
    // the first press left them.
    StepSeconds(0.2f);
    EXPECT_EQ(Label(MachineView(6) + "Material/Name"), "Bread");
    EXPECT_EQ(Label(MachineView(6) + "Material/Material0/Stock"), "4");
    EXPECT_FALSE(Exists(MachineView(6) + "Sell")) << "the panel hides the sell button";
    platform::Input::PointerUp(button->WorldPosition());
    Step(2);
    EXPECT_FALSE(Exists(MachineView(6) + "Material"));
    EXPECT_TRUE(Exists(MachineView(6) + "Sell"));
    EXPECT_EQ(Get("Machine[6].queue"), "7");
    EXPECT_EQ(Stock()[0], 4);
}

// The hold is measured from the press to the release: 9 frames (0.15 s) are a tap, 10 frames are
// a hold, for a product to queue and for a machine to buy alike.
TEST_F(FactoryInteractionTest, AHoldJustLongerThanATapQueuesAndBuysNothing) {
    struct Case {
        float seconds;
        bool tap;
    };
    for (const Case& c :
         {Case{1.0f / 60, true}, Case{ButtonInPopupController::kHoldSeconds, true}, Case{10.0f / 60, false}, Case{0.25f, false}}) {
        SCOPED_TRACE(c.seconds);
        // The mission is started anew for each case, so a machine bought or a bread queued in one
        // does not change the next.
        PlayInFactory(5);
        Stock()[0] = 5;
        OpenMachine(6);
        ASSERT_TRUE(Press(MachineView(6) + "Button0", c.seconds));
        EXPECT_EQ(Get("Machine[6].queue"), c.tap ? "7" : "");
        EXPECT_EQ(Stock()[0], c.tap ? 4 : 5);
        // Position 5 is free in each round, as the mission was restarted. The same press length is
        // now tried on the buy button: at 9 frames a machine stands there afterwards, at 10 frames
        // none does.
        ASSERT_TRUE(Press(Cell(5)));
        StepSeconds(0.3f);
        ASSERT_TRUE(Press(View(5) + "Button0", c.seconds));
        EXPECT_EQ(MachineAt(5) != nullptr, c.tap);
    }
}

TEST_F(FactoryInteractionTest, HoldingAMachineButtonShowsWhatTheMachineMakes) {
    PlayInFactory(5);
    ASSERT_TRUE(Press(Cell(5)));
    StepSeconds(0.3f);
    Node* button = platform::SceneManager::FindPath(View(5) + "Button0");
    platform::Input::PointerDown(button->WorldPosition());
    StepSeconds(0.3f);
    EXPECT_EQ(Label(View(5) + "MachineInfor/Name"), "Bakery Machine");
    EXPECT_EQ(Label(View(5) + "MachineInfor/Level"), "Level 1");
    EXPECT_EQ(Picture(View(5) + "MachineInfor/Products/Icon0"), "Goods/product/7");
    // The third product of the bakery is number 9, which unlocks at level 2, so it is grey on a
    // machine offered at level 1.
    EXPECT_EQ(Picture(View(5) + "MachineInfor/Products/Icon2"), "Goods/product_grey/9");
    platform::Input::PointerUp(button->WorldPosition());
    Step(2);
    EXPECT_FALSE(Exists(View(5) + "MachineInfor"));
    EXPECT_EQ(MachineAt(5), nullptr) << "a hold buys nothing";
}

TEST_F(FactoryInteractionTest, WithoutADiamondThePayButtonAsksTheShopAndFinishesNothing) {
    PlayInFactory(5);
    QueueSlowBreads(1);
    profileState.player.diamond = 0;
    ASSERT_TRUE(Press(MachinePath(6) + "/ProductQueue/ButtonPay/Object"));
    EXPECT_TRUE(DiamondStoreShows());
    EXPECT_FALSE(Exists(MachinePath(6) + "/DiamondPay"));
    StepSeconds(2);
    EXPECT_EQ(profileState.player.diamond, 0);
    EXPECT_EQ(levelState.arrayProducts[0], 0);
    EXPECT_EQ(Get("Machine[6].queue"), "7");
    // timeCount runs up from zero with the work, so after two seconds it must still be small. The
    // bread stays first in the queue and nothing has reached the stock.
    EXPECT_LT(MachineAt(6)->timeCount, 3.0f);
}

TEST_F(FactoryInteractionTest, OneDiamondFinishesTheProductInWorkAndLeavesTheRestOfTheQueue) {
    PlayInFactory(5);
    QueueSlowBreads(2);
    // Ten of the fifty seconds are worked off before paying, so that the old progress can be told
    // from the new. The second bread has to start from zero: a second after the payment timeCount
    // is near 1, where progress carried over would put it near 11.
    StepSeconds(10);
    int diamonds = profileState.player.diamond;
    ASSERT_TRUE(Press(MachinePath(6) + "/ProductQueue/ButtonPay/Object"));
    EXPECT_EQ(profileState.player.diamond, diamonds - 1);
    EXPECT_EQ(levelState.dollar, 2500);
    StepSeconds(1);
    EXPECT_EQ(levelState.arrayProducts[0], 1);
    EXPECT_EQ(Get("Machine[6].queue"), "7");
    EXPECT_LT(MachineAt(6)->timeCount, 1.5f);
    EXPECT_FALSE(factoryState.isEffect);
}

TEST_F(FactoryInteractionTest, ThePayButtonShowsOnlyWhileTheQueueHoldsAProduct) {
    PlayInFactory(5);
    OpenMachine(6);
    EXPECT_FALSE(Exists(MachinePath(6) + "/ProductQueue/ButtonPay/Object"));
    Stock()[0] = 1;
    ASSERT_TRUE(Press(MachineView(6) + "Button0"));
    // The pay button follows the queue, so a frame is given for it to appear after the first
    // product is queued.
    Step(1);
    EXPECT_TRUE(Exists(MachinePath(6) + "/ProductQueue/ButtonPay/Object"));
}

TEST_F(FactoryInteractionTest, SellingAMachineReturnsThirtyPercentAndFreesItsPosition) {
    PlayInFactory(5);
    // A price whose share is not whole shows the rounding: 30 percent of 675 is 202.5, and both
    // the panel and the payment drop the half.
    MachineAt(6)->costMachine = 675;
    factoryState.ListMachinesOwned = {1};
    OpenMachine(6);
    ASSERT_TRUE(Press(MachineView(6) + "Sell"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Exists("UI Root/PanelComfirm"));
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    EXPECT_EQ(Label("UI Root/PanelComfirm/Main/Coin/Label"), "202");
    EXPECT_EQ(Label("UI Root/PanelComfirm/Main/Logo/Title"), "SELL MACHINE");
    ASSERT_TRUE(Press("UI Root/PanelComfirm/Main/Ok"));
    StepSeconds(0.5f);
    EXPECT_EQ(levelState.dollar, 2500 + 202);
    EXPECT_EQ(MachineAt(6), nullptr);
    EXPECT_EQ(Get("FactoryScenesController.IDCreatMachine"), "");
    EXPECT_EQ(Get("FactoryScenesController.ListMachineHaved"), "");
    // The cell goes back to the picture of an open position, not of a locked one, so a sale does
    // not undo the unlocking.
    EXPECT_EQ(Picture(Cell(6) + "/Lock"), "Factory/art/position_cell");
    EXPECT_FALSE(Exists("UI Root/PanelComfirm"));
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    // The machine counters of the mission stay: a sale is not a target lost.
    EXPECT_EQ(missionState.records.factoryDataMission.machinedatas[0].currentNumber, 1);
}

// The diamond is spent the moment it is paid: the product it paid for reaches the stock even when
// the machine is sold before the diamond has dropped.
TEST_F(FactoryInteractionTest, SellingAMachineWhileItsDiamondDropsStillDeliversThePaidProduct) {
    PlayInFactory(5);
    QueueSlowBreads(2);
    int diamonds = profileState.player.diamond;
    ASSERT_TRUE(Press(MachinePath(6) + "/ProductQueue/ButtonPay/Object"));
    ASSERT_TRUE(Press(MachineView(6) + "Sell"));
    // A quick player agrees while the panel still grows and the diamond still drops.
    ASSERT_EQ(levelState.arrayProducts[0], 0);
    // Calls the panel's handler directly, because a pointer press would have to wait until the
    // panel has grown, and the diamond could land in that time. The stock of 0 just before shows
    // that it has not landed yet.
    platform::SceneManager::FindPath("UI Root/PanelComfirm")->GetComponent<PanelConfirmController>()->Agree_Click();
    StepSeconds(2);
    EXPECT_EQ(MachineAt(6), nullptr);
    EXPECT_EQ(profileState.player.diamond, diamonds - 1);
    // Two breads were queued and one was paid for. The other is lost with the machine, and the
    // mission's count rises by one as well.
    EXPECT_EQ(levelState.arrayProducts[0], 1) << "the paid product, and only that one";
    EXPECT_EQ(missionState.records.factoryDataMission.currentNumber, 1);
}

TEST_F(FactoryInteractionTest, CancelOrTheBackKeyClosesTheSellPanelAndABrokenMachineCannotBeSold) {
    PlayInFactory(5);
    OpenMachine(6);
    ASSERT_TRUE(Press(MachineView(6) + "Sell"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Press("UI Root/PanelComfirm/Main/Cancel"));
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/PanelComfirm"));
    // The machine's popup has to be opened again before each try, as the Sell button is part of
    // it.
    OpenMachine(6);
    ASSERT_TRUE(Press(MachineView(6) + "Sell"));
    StepSeconds(0.5f);
    Back();
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/PanelComfirm"));
    EXPECT_FALSE(Exists("CommonObject/PanelPause")) << "the back key closed the panel, it opened no pause";
    OpenMachine(6);
    // Broken only after the popup is open, so that the Sell button is there to be pressed and the
    // refusal comes from the press itself.
    MachineAt(6)->isFail = true;
    MachineAt(6)->ratioFail = -1;
    ASSERT_TRUE(Press(MachineView(6) + "Sell"));
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/PanelComfirm"));
    EXPECT_NE(MachineAt(6), nullptr);
    EXPECT_EQ(levelState.dollar, 2500);
}

// Mission 8: positions 6, 5 and 4 open; the player may unlock the others for a diamond.
TEST_F(FactoryInteractionTest, FromMissionEightALockedPositionOpensForOneDiamond) {
    PlayInFactory(8);
    int diamonds = profileState.player.diamond;
    int open = missionState.records.factoryDataMission.positionUnlock.currentNumber;
    ASSERT_TRUE(Press(Cell(2)));
    StepSeconds(0.5f);
    ASSERT_TRUE(Exists("UI Root/PanelComfirmUnlock"));
    EXPECT_EQ(Label("UI Root/PanelComfirmUnlock/Main/Logo/Title"), "UNLOCK SPOT");
    ASSERT_TRUE(Press("UI Root/PanelComfirmUnlock/Main/Ok"));
    StepSeconds(0.5f);
    EXPECT_EQ(profileState.player.diamond, diamonds - 1);
    // The list does not hold the cell's own number: cell 2 is recorded as 4.
    EXPECT_EQ(Get("FactoryScenesController.listUnlockByPlayer"), "4");
    EXPECT_EQ(missionState.records.factoryDataMission.positionUnlock.currentNumber, open + 1);
    EXPECT_EQ(Picture(Cell(2) + "/Lock"), "Factory/art/position_cell");
    // The position stays open for the level.
    Tap("CommonObject/Btn_Shop");
    ASSERT_TRUE(WaitForScene("Store"));
    Tap("CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    Step(2);
    // Read again after a trip to the store and back, so the unlocking must outlive the factory
    // scene. Cell 1 is the counterpart that was never paid for and has to stay locked.
    EXPECT_EQ(Picture(Cell(2) + "/Lock"), "Factory/art/position_cell");
    EXPECT_EQ(Picture(Cell(1) + "/Lock"), "Factory/art/position_locked");
}

TEST_F(FactoryInteractionTest, WithoutADiamondNothingIsUnlockedAndTheDiamondShopIsAsked) {
    PlayInFactory(8);
    profileState.player.diamond = 0;
    ASSERT_TRUE(Press(Cell(2)));
    StepSeconds(0.5f);
    ASSERT_TRUE(Press("UI Root/PanelComfirmUnlock/Main/Ok"));
    StepSeconds(0.5f);
    EXPECT_TRUE(DiamondStoreShows());
    // The shop is closed before the rest is checked. The refused payment must leave the list empty
    // and the cell locked, and the unlock panel must be gone as well.
    CloseDiamondStore();
    EXPECT_EQ(Get("FactoryScenesController.listUnlockByPlayer"), "");
    EXPECT_EQ(Picture(Cell(2) + "/Lock"), "Factory/art/position_locked");
    EXPECT_FALSE(Exists("UI Root/PanelComfirmUnlock"));
}

TEST_F(FactoryInteractionTest, BeforeMissionEightALockedPositionOnlySaysSo) {
    PlayInFactory(7);
    ASSERT_TRUE(Press(Cell(1)));
    StepSeconds(0.3f);
    // Mission 7 is the last one before positions can be bought, so the press is answered by a note
    // on the cell and no panel asks for a diamond.
    EXPECT_EQ(NoteOn(Cell(1)), "Locked!");
    EXPECT_FALSE(Exists("UI Root/PanelComfirmUnlock"));
}

TEST_F(FactoryInteractionTest, ASmallWobbleIsStillATapButADragOfTheFloorOpensNothing) {
    PlayInFactory(5);
    Node* cell = platform::SceneManager::FindPath(Cell(5));
    // Press, move and release each get a frame of their own, so the movement is seen while the
    // pointer is down. The release happens at the moved point, as a real drag would end.
    auto press = [&](platform::Vec2 move) {
        platform::Vec2 at = cell->WorldPosition();
        platform::Input::PointerDown(at);
        Step(1);
        platform::Input::PointerMove({at.x + move.x, at.y + move.y});
        Step(1);
        platform::Input::PointerUp({at.x + move.x, at.y + move.y});
        Step(1);
    };
    // This moves the pointer about 72 units and counts as a drag; the later 0.6 by 0.4 is about
    // 0.7 units and stays a tap. The second press also shows that a drag does not leave the cell
    // deaf to taps.
    press({60, 40});
    EXPECT_FALSE(Exists(View(5)));
    StepSeconds(1);
    press({0.6f, 0.4f});
    EXPECT_TRUE(Exists(View(5)));
}

TEST_F(FactoryInteractionTest, OnePopupAtATimeAndTheFloorClosesIt) {
    PlayInFactory(5);
    ASSERT_TRUE(Press(Cell(5)));
    StepSeconds(0.3f);
    ASSERT_TRUE(Exists(View(5)));
    OpenMachine(6);
    // Opening the machine's popup must fold away the cell's, and nameClick and machineSelect have
    // to name the new owner.
    EXPECT_FALSE(Exists(Cell(5) + "/Cicle"));
    EXPECT_EQ(factoryState.nameClick, "MachineClick");
    EXPECT_EQ(Get("MachineController.machineSelect"), "6");
    // An empty spot of the floor, left of the positions.
    platform::Input::PointerDown({-600, -200});
    Step(1);
    platform::Input::PointerUp({-600, -200});
    StepSeconds(0.5f);
    // The product queue and the circle belong to the open popup and must go with it, while the
    // machine itself stays.
    EXPECT_FALSE(Exists(MachinePath(6) + "/buttonView"));
    EXPECT_FALSE(Exists(MachinePath(6) + "/ProductQueue"));
    EXPECT_FALSE(Exists(MachinePath(6) + "/Cicle"));
}

}  // namespace
