#include "town/TownTutorial.hpp"

#include <array>
#include <string>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/TutorialPointer.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"
#include "town/TownState.hpp"

namespace {
constexpr int kNoEnd = -1;
// The ring fits a house; the hand is drawn at its own size.
constexpr float kRingOnHouse = 0.8f;
constexpr float kHandOnHouse = 1.0f;
constexpr float kRingOnButton = 0.45f;
// Mission 11's tutorial ends when the player opens the market research result again from the
// level's result button.
constexpr int kResultMission = 11;
constexpr int kResultButtonStep = 11;
constexpr const char* kResultButton = "CommonObject/Btn_Result";

struct HouseStep {
    int mission;
    int house;
    /// The step at which the house is to be tapped; the tap moves the step one on.
    int step;
    /// The town's part of the tutorial ends at this step (in other missions it ends in a house).
    int endStep;
};
constexpr std::array<HouseStep, 8> kHouseSteps{
    {{2, 0, 1, kNoEnd}, {26, 0, 2, 7}, {7, 4, 2, 3}, {11, 3, 3, kNoEnd}, {50, 3, 1, kNoEnd}, {15, 5, 2, 7}, {18, 2, 2, 3}, {21, 1, 2, 3}}};

const HouseStep* MissionStep() {
    for (const HouseStep& step : kHouseSteps)
        if (step.mission == profileState.player.mission) return &step;
    return nullptr;
}
}  // namespace

bool TownTutorial::Runs() { return townState.scenes.isHelp; }

bool TownTutorial::At(int mission, int step) {
    return Runs() && profileState.player.mission == mission && CreateAndControlPanelHelp::Step() == step;
}

bool TownTutorial::TakeHouseTap(int house) {
    const HouseStep* step = MissionStep();
    if (!step || step->house != house || CreateAndControlPanelHelp::Step() != step->step) return false;
    CreateAndControlPanelHelp::SetStep(step->step + 1);
    return true;
}

void TownTutorial::FollowMap(const platform::Node& houses) {
    const HouseStep* step = MissionStep();
    if (!Runs() || !step) return;
    platform::Node* house = houses.Find("House" + std::to_string(step->house));
    if (!house) return;
    if (CreateAndControlPanelHelp::Step() == step->step) {
        TutorialPointer::Show(*house, TutorialPointer::kCircle, kRingOnHouse);
        TutorialPointer::Show(*house, TutorialPointer::kHand, kHandOnHouse);
    } else {
        TutorialPointer::RemoveAll(*house);
    }
    FollowResultButton();
    if (step->endStep != kNoEnd && CreateAndControlPanelHelp::Step() >= step->endStep) End();
}

void TownTutorial::FollowResultButton() {
    if (profileState.player.mission != kResultMission) return;
    platform::Node* button = platform::SceneManager::FindPath(kResultButton);
    if (!button) return;
    int step = CreateAndControlPanelHelp::Step();
    if (step == kResultButtonStep) {
        TutorialPointer::Show(*button, TutorialPointer::kCircle, kRingOnButton);
        TutorialPointer::Show(*button, TutorialPointer::kHand, kHandOnHouse);
        return;
    }
    TutorialPointer::RemoveAll(*button);
    if (step > kResultButtonStep) End();
}

void TownTutorial::End() {
    townState.scenes.isHelp = false;
    CommonObjectScript::EndGuide();
}

void TownTutorial::LeaveForTheStore() {
    townState.scenes.isHelp = false;
    if (CommonObjectScript* level = CommonObjectScript::Instance()) level->Shop_Click();
}
