#include <array>
#include <cstddef>

#include <gtest/gtest.h>

#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "frontend/MissionStarter.hpp"
#include "level/LevelState.hpp"
#include "platform/HeapUse.hpp"
#include "platform/Time.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"

namespace {

struct Place {
    const char* button;
    const char* scene;
};
constexpr std::array kTour{Place{"CommonObject/Btn_Factory", "Factory"}, Place{"CommonObject/Btn_Shop", "Store"},
                           Place{"CommonObject/Btn_City", "Town"}, Place{"CommonObject/Btn_Farm", "Farm"}};

// A long play, sped up: mission 21 (every place open) with days enough for any run, the game
// clock at its fastest, the player going round the places and keeping the machines busy.
class LongPlay : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        profileState.player.guidedLevels.assign(100, true);
        ASSERT_EQ(Run("mission 21"), "mission = 21");
        profileState.player.guidedLevels.assign(100, true);
        ASSERT_TRUE(WaitForScene(MissionStarter::StartScene()));
        if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
        StepSeconds(0.5f);  // the popup's closing
        levelState.maxTimeOfMission = 100000;
        platform::Time::SetScale(100);
    }
    static void KeepTheMachinesBusy() {
        for (int position = 1; position <= FactoryScenesController::kPositions; ++position) {
            MachineController* machine = FactoryScenesController::MachineAt(position);
            if (!machine) continue;
            const auto& makes = factoryState.listMachineInformation[static_cast<size_t>(machine->idMachineType)].listProductOfMachine;
            const ProductInformation* product = FactoryScenesController::Product(makes.front());
            while (product && static_cast<int>(machine->IDProductQueue.size()) < machine->QueueLimit()) machine->Enqueue(*product, 0);
        }
    }
    /// Goes round the four places the given number of times, two seconds in each.
    void Tour(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (const Place& place : kTour) {
                Tap(place.button);
                ASSERT_TRUE(WaitForScene(place.scene)) << place.scene;
                KeepTheMachinesBusy();
                StepSeconds(2);
            }
        }
    }
};

// Every switch builds a scene, and every few game seconds a product is made, a customer served
// and a sound played; none of it may leave something behind that is kept for the rest of the
// play. The first rounds fill what is filled once (each place's first visit); after them the heap
// in use may only move by what the allocator keeps in its own free lists (a few KiB), far below
// what a list that grows with the play would add over 80 switches.
TEST_F(LongPlay, GoingRoundThePlacesWhileTheMachinesWorkKeepsTheHeapAsItWas) {
    constexpr int kWarmUpRounds = 10, kMeasuredRounds = 20;
    constexpr double kMostBytesASwitch = 200;
    ASSERT_NO_FATAL_FAILURE(Tour(kWarmUpRounds));
    auto before = platform::HeapUse::BytesInUse();
    if (!before) GTEST_SKIP() << "this allocator does not tell the bytes it has handed out";
    ASSERT_NO_FATAL_FAILURE(Tour(kMeasuredRounds));
    const double grown = static_cast<double>(*platform::HeapUse::BytesInUse()) - static_cast<double>(*before);
    const int switches = kMeasuredRounds * static_cast<int>(kTour.size());
    EXPECT_LT(grown / switches, kMostBytesASwitch) << "the heap grew by " << grown << " bytes over " << switches << " switches";
}

}  // namespace
