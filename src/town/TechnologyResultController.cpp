#include "town/TechnologyResultController.hpp"

#include "common/LanguageTables.hpp"
#include "platform/Node.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownUi.hpp"

void TechnologyResultController::Start() {
    TownUi::SetImage(GetNode(), "Main/Icon", "Town/TechnogyItemResult/0" + std::to_string(IDObject) + "_" + std::to_string(levelObject));
    WriteTexts();
}

void TechnologyResultController::WriteTexts() {
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text("TECHNOGY"));
    TownUi::SetLabel(GetNode(), "Main/Message", TownScenesController::Text("UpgradeTechnogy"));
    TownUi::SetLabel(GetNode(), "Main/Button/Label", LanguageTables::FactoryText("AGREE"));
}

void TechnologyResultController::Closed() {
    townState.scenes.townsBusy[TownScenesController::kTechnology] = false;
    GetNode().Destroy();
}
