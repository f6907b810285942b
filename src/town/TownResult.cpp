/*
 * Shows and closes a research result, with its texts written afresh at each showing and its
 * closing held back by a town tutorial.
 */
#include "town/TownResult.hpp"

#include "common/DialogAbs.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "profile/AudioControl.hpp"
#include "town/CreateTownScenesController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"

void TownResult::Reveal() {
    GetNode().scale = {1, 1};
    ShowDialog();
}

void TownResult::ShowDialog(Callback callBackShowDialog) {
    WriteTexts();
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void TownResult::Close_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    Close();
}

void TownResult::Close() {
    // During a tutorial the result stays open unless its class says the tutorial waits for this
    // very close. The click sound has already played by then.
    if (townState.scenes.isHelp && !TutorialWaitsForClose()) return;
    HideDialog([this] {
        // Closed runs before the flag is cleared, the reverse of TownPopup, so a value it gives
        // isDenyContinue does not last.
        Closed();
        townState.isDenyContinue = false;
    });
}

void TownResult::UpdateDialog() {
    if (platform::SceneManager::LoadedSceneName() == SceneName::Mission) GetNode().Destroy();
}

bool TownResult::TakesBackKey() const { return !townState.scenes.isHelp; }

bool TownResult::ClosesNow() const {
    return !townState.scenes.isHelp && (levelState.isEndGame || levelState.isPlayOver || levelState.isViewComplete);
}
