/*
 * Answers scripts' questions about the tutorial by asking whichever driver is active: a running
 * GuideScript first, otherwise PanelHelpSchedule and the step counter of
 * CreateAndControlPanelHelp. The functions only read state and keep nothing of their own. Expose
 * hands the registry one getter for each of them.
 */
#include "tutorial/GuideValues.hpp"

#include "common/CreateAndControlPanelHelp.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/ValueRegistry.hpp"
#include "platform/widgets/Label.hpp"
#include "tutorial/GuideScript.hpp"
#include "tutorial/PanelHelpController.hpp"
#include "tutorial/PanelHelpSchedule.hpp"

using platform::Node;

namespace {
const std::string kNewItemsOk = "CommonObject/NewItemsPopup/Main/Ok";

// The loading curtain is over the screen: nothing under it takes a tap.
bool CurtainUp() {
    if (platform::SceneManager::IsLoading()) return true;
    for (const char* part : {"LoadingScene/Black", "LoadingScene/Main"})
        if (Node* node = platform::SceneManager::FindPath(part); node && node->ActiveInHierarchy()) return true;
    return false;
}

// The help panel showing a line in the scene, whoever made it.
PanelHelpController* ShownPanel() {
    // A running guide's panel is returned without the IsShown test; only the search through the
    // scene applies it.
    if (GuideScript* guide = GuideScript::Running()) return guide->Panel();
    for (Node* node : Node::FindAllByName(GuideScript::kPanelName))
        if (auto* panel = node->GetComponent<PanelHelpController>(); panel && panel->IsShown()) return panel;
    return nullptr;
}
}  // namespace

namespace GuideValues {

std::string Place() {
    if (!levelState.isGuide) return "none";
    // A running guide answers before the curtain is tested, so its place can still be read while a
    // scene loads.
    if (GuideScript* guide = GuideScript::Running()) return guide->Place() == GuidePlace::Farm ? "Farm" : "Store";
    if (CurtainUp()) return "";
    // Without a GuideScript the scene's name counts as the place only while there is a control to
    // tap or a panel on show. A step that has neither reads as "", the same as between places.
    return PanelHelpSchedule::Target().empty() && !ShownPanel() ? "" : platform::SceneManager::LoadedSceneName();
}

int Step() {
    if (!levelState.isGuide) return -1;
    if (GuideScript* guide = GuideScript::Running()) return guide->Step();
    return CreateAndControlPanelHelp::Step();
}

std::string Line() {
    if (GuideScript* guide = GuideScript::Running()) return guide->Line();
    PanelHelpController* panel = ShownPanel();
    if (!panel) return "";
    // The panel copies textView to its label on its next Update, so the label holds what is on
    // screen now. textView serves a panel without a label.
    return panel->label ? panel->label->Text() : panel->textView;
}

std::string Target() {
    if (!levelState.isGuide || CurtainUp()) return "";
    // The new-items pop-up of a level's start lies over everything until it is confirmed.
    if (platform::SceneManager::FindPath(kNewItemsOk)) return kNewItemsOk;
    if (GuideScript* guide = GuideScript::Running()) return guide->TargetPath();
    return PanelHelpSchedule::Target();
}

// While a GuideScript runs this is false, even if a schedule would ask for a hold.
bool TargetNeedsHold() { return levelState.isGuide && !GuideScript::Running() && PanelHelpSchedule::TargetNeedsHold(); }

void Expose() {
    using platform::ValueRegistry;
    ValueRegistry::Expose("Guide.place", [] { return Place(); });
    ValueRegistry::Expose("Guide.step", [] { return std::to_string(Step()); });
    ValueRegistry::Expose("Guide.line", [] { return Line(); });
    ValueRegistry::Expose("Guide.target", [] { return Target(); });
    ValueRegistry::Expose("Guide.targetHold", [] { return ValueRegistry::Format(TargetNeedsHold()); });
}

}  // namespace GuideValues
