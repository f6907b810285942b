#include "factory/BackGroundController.hpp"

#include "common/SoundNames.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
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
    if (FactoryScenesController::isChangeLevel) ApplyLevelChange();
    if (FactoryPointer::PressedOn(GetNode())) {
        pressed_ = true;
        return;
    }
    if (!pressed_ || !FactoryPointer::ReleasedThisFrame()) return;
    pressed_ = false;
    if (!FactoryPointer::IsTap()) {
        levelState.camera.isDrag = true;
        return;
    }
    CameraController::LookAt(0);
    if (!FactoryTutorial::Runs()) FactoryPopups::CollapseAll();
}

void BackGroundController::ApplyLevelChange() {
    const auto& levels = FactoryScenesController::ListQueue;
    for (platform::Node* node : platform::Node::FindAllWithTag("Machine")) {
        auto* machine = node->GetComponent<MachineController>();
        if (!machine || machine->indextMachine < 0 || machine->indextMachine >= static_cast<int>(levels.size())) continue;
        int level = levels[static_cast<size_t>(machine->indextMachine)];
        if (machine->levelMachine != level) machine->ChangeLevel(level);
    }
    FactoryScenesController::isChangeLevel = false;
}
