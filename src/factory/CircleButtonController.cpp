/*
 * Remembers a press that landed on its own node and, if the release ends a tap while no tutorial
 * runs, collapses the open popups.
 */
#include "factory/CircleButtonController.hpp"

#include "common/SceneNames.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryTutorial.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"

void CircleButtonController::Update() {
    if (platform::SceneManager::LoadedSceneName() != SceneName::Factory) {
        GetNode().Destroy();
        return;
    }
    if (FactoryPointer::PressedOn(GetNode())) {
        pressed_ = true;
        return;
    }
    if (!pressed_ || !FactoryPointer::ReleasedThisFrame()) return;
    // Cleared before the tap check, so a drag ends the press too.
    pressed_ = false;
    if (!FactoryTutorial::Runs() && FactoryPointer::IsTap()) FactoryPopups::CollapseAll();
}
