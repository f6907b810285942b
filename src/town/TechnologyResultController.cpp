/*
 * Presents a finished technology research and releases its house. SetObject must run before Start,
 * because Start builds the picture path from the id and level; the texts are written apart from it
 * in WriteTexts.
 */
#include "town/TechnologyResultController.hpp"

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "platform/Node.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownUi.hpp"

void TechnologyResultController::Start() {
    TownUi::SetImage(GetNode(), "Main/Icon", "Town/TechnogyItemResult/0" + std::to_string(IDObject) + "_" + std::to_string(levelObject));
    WriteTexts();
}

void TechnologyResultController::WriteTexts() {
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::TECHNOLOGY));
    TownUi::SetLabel(GetNode(), "Main/Message", TownScenesController::Text(TownTextKey::UpgradeTechnology));
    TownUi::SetLabel(GetNode(), "Main/Button/Label", LanguageTables::FactoryText(FactoryTextKey::AGREE));
}

void TechnologyResultController::Closed() {
    // Upgrade_Click set this flag, so the house counts as busy until the result is closed, not
    // just until the timer ends.
    townState.scenes.townsBusy[TownScenesController::kTechnology] = false;
    GetNode().Destroy();
}
