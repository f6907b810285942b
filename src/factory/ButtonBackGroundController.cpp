/*
 * Prepares the factory's position cells and steers them through two tutorials. Awake resolves the
 * cells by name, Start creates the factory if needed and then decides which cells are open, and
 * the first Update hides the pads where a machine already stands. The arrays here count cells from
 * 0, while node names and buttonBGID use positions, so PositionOf has to stand between them. After
 * that, Update only drives the tutorial's pointers and cell buttons.
 */
#include "factory/ButtonBackGroundController.hpp"

#include <algorithm>

#include "factory/ClickBackGround.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/FactoryTutorial.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"

using platform::Node;

namespace {
constexpr int kEveryCell = -1;
// The cell mission 8's tutorial leaves enabled: position 2, which it unlocks.
constexpr int kGuidedCellOfMission8 = 4;
}  // namespace

void ButtonBackGroundController::Awake() {
    for (int i = 0; i < kCells; ++i) {
        // Children are named by position, so cell 0 looks up "6", cell 1 "5" and cell 5 "1". A
        // cell that is not found stays null, which is why the later loops test each pointer.
        Node* cell = GetNode().FindRequired(std::to_string(PositionOf(i)));
        buttonBackGroundClick[static_cast<size_t>(i)] = cell ? cell->GetComponent<ClickBackGround>() : nullptr;
    }
}

void ButtonBackGroundController::Start() {
    if (!factoryState.isCreated) {
        try {
            FactoryScenesController::CreateForLevel();
        } catch (const platform::DataError& error) {
            // Without its catalogue the factory has no machines; the cells still show.
            platform::Log::Error("the factory cannot be set up: {}", error.what());
        }
    }
    cellUnLock = missionState.records.factoryDataMission.positionUnlock.positionUnLockBegin;
    const auto& unlocked = factoryState.listUnlockByPlayer;
    for (int i = 0; i < kCells; ++i) {
        ClickBackGround* cell = buttonBackGroundClick[static_cast<size_t>(i)];
        if (!cell) continue;
        // This compares cell indexes, not positions: with cellUnLock 2 and a list holding 4, cells
        // 0, 1 and 4 open, which are positions 6, 5 and 2.
        cell->SetUnLock(i < cellUnLock || std::find(unlocked.begin(), unlocked.end(), i) != unlocked.end());
    }
}

void ButtonBackGroundController::Update() {
    if (!isUpdate) {
        // A machine stands on its own base: its cell shows no pad.
        isUpdate = true;
        for (ClickBackGround* cell : buttonBackGroundClick)
            if (cell && FactoryScenesController::HasMachine(cell->buttonBGID)) cell->HidePad();
    }
    if (FactoryTutorial::Runs()) Tutorial();
}

// onlyCell is a cell index, or kEveryCell to enable them all. Only the Button's isEnabled changes,
// not the cell's lock state.
void ButtonBackGroundController::SetCellsEnabled(int onlyCell) {
    for (int i = 0; i < kCells; ++i) {
        ClickBackGround* cell = buttonBackGroundClick[static_cast<size_t>(i)];
        if (!cell) continue;
        if (auto* button = cell->GetNode().GetComponent<platform::Button>()) button->isEnabled = onlyCell == kEveryCell || onlyCell == i;
    }
}

void ButtonBackGroundController::Tutorial() {
    int step = FactoryTutorial::Step();
    if (FactoryTutorial::Runs(1)) {
        for (ClickBackGround* cell : buttonBackGroundClick) {
            if (!cell) continue;
            Node& node = cell->GetNode();
            // Step 0 rings the locked cells and step 1 the open ones; step 3 marks position 5
            // alone, with ring and hand. The other cells have their pointers removed each frame,
            // so a change of step cleans up by itself.
            bool circle = (step == 0 && !cell->isUnLock) || (step == 1 && cell->isUnLock);
            bool guided = step == 3 && cell->buttonBGID == 5;
            if (circle || guided)
                FactoryTutorial::ShowPointer(node, FactoryTutorial::kCircle, 0.5f);
            else
                FactoryTutorial::RemovePointer(node, FactoryTutorial::kCircle);
            if (guided)
                FactoryTutorial::ShowPointer(node, FactoryTutorial::kHand, 1);
            else
                FactoryTutorial::RemovePointer(node, FactoryTutorial::kHand);
        }
        return;
    }
    if (!FactoryTutorial::Runs(8)) return;
    // The pointers mark the one locked cell the step takes, not the group of cells.
    ClickBackGround* guidedCell = buttonBackGroundClick[static_cast<size_t>(kGuidedCellOfMission8)];
    if (step == 1) {
        SetCellsEnabled(kGuidedCellOfMission8);
        if (guidedCell) {
            FactoryTutorial::ShowPointer(guidedCell->GetNode(), FactoryTutorial::kCircle, 0.5f);
            FactoryTutorial::ShowPointer(guidedCell->GetNode(), FactoryTutorial::kHand, 1);
        }
    } else if (step == 2) {
        // The other cells stay disabled from step 1 until step 5 enables them again.
        if (guidedCell) FactoryTutorial::RemovePointers(guidedCell->GetNode());
    } else if (step == 5) {
        SetCellsEnabled(kEveryCell);
        FactoryScenesController::EndTutorial(true);
    }
}
