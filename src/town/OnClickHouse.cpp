/*
 * Passes a tap on a village house to VillageResearchController, which decides whether the house is
 * taken. While help runs, a tap out of turn is dropped before it gets there.
 */
#include "town/OnClickHouse.hpp"

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/SoundNames.hpp"
#include "platform/LoadContext.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/VillageResearchController.hpp"

void OnClickHouse::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    Component::Configure(element, context);
    iDHouse = context.Int(element, "house", 0);
}

void OnClickHouse::OnClick() {
    if (townState.scenes.isHelp) {
        // The survey tutorial has the player tap houses 0 to 4 in turn, at steps 2 to 6.
        int step = CreateAndControlPanelHelp::Step();
        if (profileState.player.mission != kSurveyTutorialMission || iDHouse >= kTutorialHouses || step != iDHouse + kFirstTutorialStep)
            return;
        // House 0 is accepted at step 2 and moves the tutorial to step 3, where house 1 is due.
        CreateAndControlPanelHelp::SetStep(step + 1);
    }
    // The click sounds only for a selection that was accepted.
    if (VillageResearchController::Select(iDHouse)) AudioControl::DPlaySound(SoundName::Click1);
}
