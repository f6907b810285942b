#include "town/TownResult.hpp"

#include "common/SoundNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "town/CreatTownScenesController.hpp"
#include "town/TownScenesController.hpp"

void TownResult::Reveal() {
    GetNode().scale = {1, 1};
    ShowDialog();
}

void TownResult::Close_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    Close();
}

void TownResult::Close() {
    if (TownScenesController::isHelp) return;
    HideDialog([this] {
        Closed();
        CreatTownScenesController::isDenyContinue = false;
    });
}

bool TownResult::TakesBackKey() const { return !TownScenesController::isHelp; }

bool TownResult::ClosesNow() const {
    return !TownScenesController::isHelp &&
           (CommonObjectScript::isEndGame || CommonObjectScript::isPlayOver || CommonObjectScript::isViewComplete);
}
