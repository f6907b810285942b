/*
 * Gives the house popups one shared way to open and close on top of DialogAbs.
 */
#include "town/TownPopup.hpp"

#include "common/SoundNames.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "town/CreateTownScenesController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"

void TownPopup::OnEnable() {
    if (!Show) ShowDialog();
    Open();
}

void TownPopup::Close() {
    // A second click during the closing must not play the sound or start the hiding again.
    if (Closing() || !Show) return;
    AudioControl::DPlaySound(SoundName::Click1);
    HideDialog([this] {
        GetNode().SetActive(false);
        // Cleared before Closed runs, so an override may set it again.
        townState.isDenyContinue = false;
        Closed();
    });
}

bool TownPopup::TakesBackKey() const { return !townState.scenes.isHelp; }

bool TownPopup::ClosesNow() const {
    return !townState.scenes.isHelp && (levelState.isEndGame || levelState.isPlayOver || levelState.isViewComplete);
}
