/*
 * Holds the flow of the farm and store guides as tables and switches keyed by mission and step. A
 * guide first asks whether it runs, then Take compares each reported action with what Awaited
 * finds for the step, and TurnAfter says what follows once a step is left. The wait tables and the
 * turn switches describe the same steps, so renumbering a step means changing both.
 */
#include "tutorial/GuideRules.hpp"

#include <algorithm>
#include <utility>

namespace {

using Wait = std::pair<int, GuideEvent>;

GuideEvent Make(GuideAction action, int index = -1, std::string item = {}) { return GuideEvent{action, index, std::move(item)}; }

// Any button other than the first three yields 3, so pass only place buttons: Storage would come
// out as City. GuideTargets indexes its button paths with the same numbers.
GuideEvent PlaceTap(CommandButton button) {
    // The level frame numbers its place buttons Farm 0, Factory 1, Shop 2, City 3.
    switch (button) {
        case CommandButton::Farm: return Make(GuideAction::PlaceButton, 0);
        case CommandButton::Factory: return Make(GuideAction::PlaceButton, 1);
        case CommandButton::Shop: return Make(GuideAction::PlaceButton, 2);
        default: return Make(GuideAction::PlaceButton, 3);
    }
}

// The steps of each farm guide that wait for something other than a tap on the panel.
std::vector<Wait> FarmWaits(int mission) {
    using enum GuideAction;
    switch (mission) {
        case 1:
            return {{6, Make(Cell, 0)},        {8, Make(FrameItem, 0)},   {10, Make(Cell, 0)},
                    {12, Make(SpeedUp)},       {14, Make(Cell, 0)},       {16, PlaceTap(CommandButton::Factory)},
                    {18, Make(StorageButton)}, {19, Make(StorageClosed)}, {21, Make(TaskButton)},
                    {22, Make(TaskClosed)}};
        case 3: return {{2, Make(Cell, 12)}, {3, Make(FrameItem, 0)}, {6, Make(Cell, 12)}, {7, Make(SpeedUp)}};
        case 4: return {{10, Make(Cell, 0)}, {11, Make(FrameItem, 0)}, {13, PlaceTap(CommandButton::Factory)}};
        case 8: return {{2, Make(Cell, 8)}, {3, Make(UnlockOk)}, {5, PlaceTap(CommandButton::Factory)}};
        case 38: return {{2, Make(Cell, 0)}};
        case 7:
        case 11:
        case 15:
        case 18:
        case 21:
        case 26:
        case 50: return {{2, PlaceTap(CommandButton::City)}};
        default: return {};
    }
}

std::vector<Wait> StoreWaits(int mission) {
    using enum GuideAction;
    switch (mission) {
        case 2: return {{2, PlaceTap(CommandButton::City)}};
        case 4: return {{3, Make(Counter, 1)}, {4, Make(FireButton, 1)}, {5, Make(FireOk)}, {8, PlaceTap(CommandButton::Farm)}};
        case 6: return {{2, Make(Counter, 0)}, {3, Make(Counter, 1)}, {4, Make(Counter, 2)}};
        case 9: return {{5, Make(GiftBox)}, {6, Make(WeatherItem, -1, "Kem")}};
        default: return {};
    }
}

bool Listed(const std::vector<int>& missions, int mission) {
    return std::find(missions.begin(), missions.end(), mission) != missions.end();
}

// Controls that act at every step of a guide; the others act only when their step waits for them.
bool ActsAlways(GuideAction action) {
    switch (action) {
        case GuideAction::UnlockOk:
        case GuideAction::TaskButton:
        case GuideAction::TaskClosed:
        case GuideAction::StorageButton:
        case GuideAction::StorageClosed:
        case GuideAction::FireButton:
        case GuideAction::FireOk:
        case GuideAction::PlaceButton: return true;
        // Cell, FrameItem, Counter and the like are refused off their step. UnlockCancel lands
        // here too and no table awaits it, so it is refused throughout a guide.
        default: return false;
    }
}

GuideTurn Only(CommandButton button, int carryStep = 0) { return GuideTurn{GuideTurn::End::No, button, carryStep}; }
GuideTurn Complete() { return GuideTurn{GuideTurn::End::Complete, CommandButton::None, 0}; }

// Takes the step being left, while the button it leaves enabled is for the step being entered. In
// mission 3, leaving step 7 gives newStep 8 and completes, so the step file needs no step 8.
GuideTurn FarmTurn(int mission, int oldStep) {
    const int newStep = oldStep + 1;
    switch (mission) {
        case 1:
            // Carries 16 so that the farm guide made on return starts there; ReentryCount then
            // gives 16 instead of 15, and the guide moves straight on to step 17.
            if (oldStep == 15) return Only(CommandButton::Factory, 16);
            if (oldStep == 17) return Only(CommandButton::Storage);
            if (oldStep == 20) return Only(CommandButton::Task);
            if (oldStep == 22) return GuideTurn{GuideTurn::End::CompleteWithResult, CommandButton::None, 0};
            return {};
        case 3: return newStep == 8 ? Complete() : GuideTurn{};
        case 38: return newStep == 4 ? Complete() : GuideTurn{};
        case 4: return newStep == 13 ? Only(CommandButton::Factory) : GuideTurn{};
        case 8: return newStep == 5 ? Only(CommandButton::Factory) : GuideTurn{};
        case 7:
        case 11:
        case 15:
        case 18:
        case 21:
        case 26:
        case 50: return newStep == 2 ? Only(CommandButton::City) : GuideTurn{};
        default: return {};
    }
}

GuideTurn StoreTurn(int mission, int oldStep) {
    const int newStep = oldStep + 1;
    switch (mission) {
        case 2:
            // Step 2 waits for the City button, which takes the player away; carrying 3 makes the
            // next store guide start past it.
            if (newStep == 2) return Only(CommandButton::City, 3);
            return newStep >= 8 ? Complete() : GuideTurn{};
        // Carries the 9 that FarmGuideRuns demands for mission 4; with another number the farm
        // part would not start.
        case 4: return newStep == 8 ? Only(CommandButton::Farm, 9) : GuideTurn{};
        case 6: return newStep == 6 ? Complete() : GuideTurn{};
        case 9: return newStep == 8 ? Complete() : GuideTurn{};
        default: return {};
    }
}

}  // namespace

namespace GuideRules {

const std::vector<int>& FarmMissions() {
    static const std::vector<int> missions{1, 3, 4, 7, 8, 11, 15, 18, 21, 26, 38, 50};
    return missions;
}

const std::vector<int>& StoreMissions() {
    static const std::vector<int> missions{2, 4, 6, 9};
    return missions;
}

bool FarmGuideRuns(int mission, int carriedStep) {
    // Mission 4's farm part follows its store part, from the step the store hands over.
    if (mission == 4) return carriedStep == 9;
    return Listed(FarmMissions(), mission);
}

bool StoreGuideRuns(int mission) { return Listed(StoreMissions(), mission); }

GuideEvent Awaited(GuidePlace place, int mission, int step) {
    for (const Wait& wait : place == GuidePlace::Farm ? FarmWaits(mission) : StoreWaits(mission))
        if (wait.first == step) return wait.second;
    return {};
}

// Acting and counting are separate: in farm mission 3 at step 2, Cell 12 acts and counts, Cell 5
// does neither, and TaskButton acts without moving the guide.
Answer Take(GuidePlace place, int mission, int step, const GuideEvent& event) {
    // A step without an entry awaits PanelTap, so a reported panel tap would match it; it is ruled
    // out because the panel counts its own taps.
    const bool awaited = event.action != GuideAction::PanelTap && Awaited(place, mission, step) == event;
    // Turning the fire question down would leave the step waiting for an answer nobody can give.
    if (event.action == GuideAction::FireCancel) return {Awaited(place, mission, step).action != GuideAction::FireOk, false};
    return {awaited || ActsAlways(event.action), awaited};
}

GuideTurn TurnAfter(GuidePlace place, int mission, int oldStep) {
    return place == GuidePlace::Farm ? FarmTurn(mission, oldStep) : StoreTurn(mission, oldStep);
}

// The guide advances when the count differs from its step minus one. Farm step 9 gives 8 and store
// step 3 gives 2, so both stay and show their line; farm step 16 gives 16 and is passed at once.
int ReentryCount(GuidePlace place, int step) {
    if (place == GuidePlace::Farm) return step == 9 ? 8 : step == 16 ? 16 : -1;
    return step == 3 ? 2 : -1;
}

// Zero shows the pointers at once; the delayed steps are those waiting for the storage and task
// windows to be closed.
float PointerDelay(GuidePlace place, int mission, int step) {
    return place == GuidePlace::Farm && mission == 1 && (step == 19 || step == 22) ? 1.0f : 0.0f;
}

}  // namespace GuideRules
