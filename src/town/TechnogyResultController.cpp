/*
 * Shows the picture and texts of a finished technology research and, when removed, frees the
 * technology house for the next one. Closing has two steps: Close_Click only plays the "InVisible"
 * animation, while Destroy clears the busy flag, removes the node and reports the closed popup.
 */
#include "town/TechnogyResultController.hpp"

#include "common/LanguageTables.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownUi.hpp"

void TechnogyResultController::OnEnable() { CommonObjectScript::isViewPoppup = true; }

void TechnogyResultController::Start() {
    TownUi::SetImage(GetNode(), "Main/Icon", "Town/TechnogyItemResult/0" + std::to_string(IDObject) + "_" + std::to_string(levelObject));
    TownUi::SetLabel(GetNode(), "Main/Message", TownScenesController::Text("UpgradeTechnogy"));
    TownUi::SetLabel(GetNode(), "Main/Button/Label", LanguageTables::FactoryText("AGREE"));
}

void TechnogyResultController::Close_Click() {
    AudioControl::DPlaySound("Click 1");
    // While help is on, the tap still sounds but the popup stays.
    if (TownScenesController::isHelp) return;
    TownUi::Play(GetNode(), "InVisible");
}

void TechnogyResultController::Destroy() {
    TownScenesController::townsBusy[TownScenesController::kTechnology] = false;
    GetNode().Destroy();
    TownUi::PopupClosed();
}
