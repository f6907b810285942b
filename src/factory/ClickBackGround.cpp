/*
 * Turns a press on one floor cell into a list of machines, a note or an unlock offer. Update hands
 * the press and its release to Press and Release, and both ask TutorialAllows first. On an open
 * cell Press clears the popups and records whether the cell is free of a machine; Release acts on
 * that record if the press stayed a tap. Opening the list writes the chosen cell to factoryState,
 * and an unlock is booked in both factoryState and missionState.
 */
#include "factory/ClickBackGround.hpp"

#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "factory/ButtonViewController.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/FactoryTutorial.hpp"
#include "factory/PanelConfirmUnlockController.hpp"
#include "level/CameraController.hpp"
#include "mission/MissionState.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
constexpr int kGuidedCellOfMission1 = 5;
}  // namespace

void ClickBackGround::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    Component::Configure(element, context);
    buttonBGID = context.Int(element, "position", 0);
    if (buttonBGID < 1 || buttonBGID > FactoryScenesController::kPositions)
        context.Fail(element, "position", "a cell shows one of the positions 1 to 6");
}

void ClickBackGround::Awake() { UIRoot = platform::SceneManager::FindPath("UI Root"); }

void ClickBackGround::SetUnLock(bool unlocked) {
    isUnLock = unlocked;
    if (Node* old = GetNode().Find("Lock")) {
        // Renamed before it is destroyed, so that a search for "Lock" finds the new pad even if
        // the old node is still in the tree.
        old->name = "Lock (old)";
        old->Destroy();
    }
    FactoryPopups::Spawn(unlocked ? "Factory/Button/Prefabs/UnLock" : "Factory/Button/Prefabs/Lock", &GetNode(), "Lock", {});
}

void ClickBackGround::HidePad() {
    if (Node* pad = GetNode().Find("Lock")) pad->Destroy();
}

void ClickBackGround::UnlockByPlayer() {
    SetUnLock(true);
    // The unlock list counts cells from 0 in the opposite direction to the positions: position 5
    // gives 1, position 1 gives 5, and position 6 gives 0 with or without the modulo.
    int cell = (6 - buttonBGID) % 6;
    factoryState.listUnlockByPlayer.push_back(cell);
    missionState.records.factoryDataMission.positionUnlock.currentNumber += 1;
}

void ClickBackGround::Update() {
    posMouseUpdate = FactoryPointer::Position();
    switch (FactoryPointer::Follow(GetNode(), pressed_)) {
        case FactoryPointer::Touch::Pressed:
            posMouseClick = posMouseUpdate;
            Press();
            break;
        case FactoryPointer::Touch::Released: Release(); break;
        case FactoryPointer::Touch::None: break;
    }
}

// While the tutorial runs a cell answers only at its steps: in mission 1 the cell of position 5
// when the hand points at it, in mission 8 the one cell left enabled.
bool ClickBackGround::TutorialAllows() const {
    if (!FactoryTutorial::Runs()) return true;
    if (FactoryTutorial::Runs(1)) {
        // Both steps must pass: Press moves step 3 on to 4, and the release of that same press
        // asks again while step 4 is already set.
        int step = FactoryTutorial::Step();
        return buttonBGID == kGuidedCellOfMission1 && (step == 3 || step == 4);
    }
    return FactoryTutorial::At(8, 1);
}

void ClickBackGround::Press() {
    if (!TutorialAllows()) return;
    if (FactoryTutorial::At(1, 3)) FactoryTutorial::SetStep(4);
    if (!isUnLock) return;
    FactoryPopups::CloseAll();
    isCreateMachine = !FactoryScenesController::HasMachine(buttonBGID);
}

void ClickBackGround::Release() {
    if (!TutorialAllows()) return;
    if (!FactoryPointer::IsTap()) return;
    // Comes before the lock check, so a tap on a locked cell moves the camera as well.
    CameraController::LookAt(buttonBGID);
    if (!isUnLock) {
        if (profileState.player.mission >= kUnlockFromMission) {
            FactoryPopups::CollapseAll();
            // The tutorial moves on only if the panel really opened; otherwise it stays at step 1
            // and the cell can be tapped again.
            if (PanelConfirmUnlockController::Show(*this) && FactoryTutorial::At(8, 1)) FactoryTutorial::SetStep(2);
        } else {
            AudioControl::DPlaySound(SoundName::Loi);
            FactoryPopups::ShowNote(GetNode(), FactoryScenesController::Text(FactoryTextKey::LOCKED), note_, FactoryPopups::kNoteOverCell);
        }
        return;
    }
    if (!isCreateMachine) return;
    OpenMachineList();
}

void ClickBackGround::OpenMachineList() {
    // The number of machines picks the template, so three entries need a "BTView3". With no
    // entries nothing is opened and factoryState keeps its values.
    auto entries = missionState.records.factoryDataMission.machinedatas.size();
    if (entries == 0) return;
    factoryState.IDBackGroundButton = buttonBGID;
    factoryState.nameClick = "BGClick";
    Node* ring = FactoryPopups::Spawn("Factory/Button/Prefabs/Cicle", &GetNode(), "Cicle", {});
    // The view hangs under the ring, not under the cell, so the two share one subtree.
    Node* view = FactoryPopups::Spawn("Factory/Button/Prefabs/BTView" + std::to_string(entries), ring, "buttonView", {0, 0, -2});
    if (auto* controller = view->GetComponent<ButtonViewController>()) {
        controller->ShowMachines();
        controller->Arrange(buttonBGID, false);
    }
    factoryState.lockSelect = &GetNode();
    if (FactoryTutorial::Runs(1)) FactoryTutorial::RemovePointers(GetNode());
}
