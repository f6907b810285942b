/*
 * Turns a tap on the factory floor into a camera reset and a popup close, and brings machine
 * levels in line with the shared factoryState. Each frame it first applies a pending level change,
 * then follows one press from start to release through pressed_, so a release whose press began
 * elsewhere is ignored.
 */
#include "factory/BackGroundController.hpp"

#include "common/SoundNames.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryState.hpp"
#include "factory/FactoryTutorial.hpp"
#include "factory/MachineController.hpp"
#include "level/CameraController.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"

void BackGroundController::Start() {
    if (AudioControl* audio = AudioControl::Instance()) audio->PlaySoundInstance(SoundName::BangChuyen, true, false, kConveyorVolume);
}

void BackGroundController::Update() {
    if (factoryState.isChangeLevel) ApplyLevelChange();
    if (FactoryPointer::PressedOn(GetNode())) {
        pressed_ = true;
        return;
    }
    if (!pressed_ || !FactoryPointer::ReleasedThisFrame()) return;
    pressed_ = false;
    if (!FactoryPointer::IsTap()) {
        CameraController::KeepWhereDragged();
        return;
    }
    CameraController::LookAt(0);
    if (!FactoryTutorial::Runs()) FactoryPopups::CollapseAll();
}

void BackGroundController::ApplyLevelChange() {
    // The list is read by a machine's indexMachine: a machine with indexMachine 1 takes levels[1].
    // Machines whose index lies outside the list keep their level.
    const auto& levels = factoryState.ListQueue;
    for (platform::Node* node : platform::Node::FindAllWithTag("Machine")) {
        auto* machine = node->GetComponent<MachineController>();
        if (!machine || machine->indexMachine < 0 || machine->indexMachine >= static_cast<int>(levels.size())) continue;
        int level = levels[static_cast<size_t>(machine->indexMachine)];
        if (machine->levelMachine != level) machine->ChangeLevel(level);
    }
    factoryState.isChangeLevel = false;
}
