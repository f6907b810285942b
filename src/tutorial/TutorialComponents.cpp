/*
 * Ties the names used in scene data to the tutorial's component classes, and the panel's handler
 * names to its methods. The strings are what the data refers to, so renaming one here means
 * changing the data as well.
 */
#include "tutorial/TutorialComponents.hpp"

#include "platform/ComponentRegistry.hpp"
#include "tutorial/HandTapHelpController.hpp"
#include "tutorial/HelpGirlController.hpp"
#include "tutorial/PanelHelpController.hpp"
#include "tutorial/PanelHelpSchedule.hpp"

using platform::ComponentRegistry;

void RegisterTutorialComponents() {
    using P = PanelHelpController;
    // BtnNext_Click and OnClick both count a click while the panel is shown; CompleteAnimation
    // only makes the girl talk.
    ComponentRegistry::Register<P>("PanelHelpController")
        .Handler("BtnNext_Click", &P::BtnNext_Click)
        .Handler("OnClick", &P::OnClick)
        .Handler("CompleteAnimation", &P::CompleteAnimation);
    ComponentRegistry::Register<HelpGirlController>("HelpGirlController");
    ComponentRegistry::Register<HandTapHelpController>("HandTapHelpController");
    // The scenes know the schedule as "CreatAndControlPanelHelp".
    ComponentRegistry::Register<PanelHelpSchedule>(PanelHelpSchedule::kObjectName);
}
