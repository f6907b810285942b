/*
 * Runs the plan for the current mission and scene. Each frame Update checks the tutorial's flag,
 * makes the panel once, and tries the plan's rules in order against the shared step and the
 * panel's click count. Rules do not exclude each other: a step set by one is seen by the next in
 * the same frame, so their order matters. Target and TargetNeedsHold are static and find the
 * scene's schedule by its object name.
 */
#include "tutorial/PanelHelpSchedule.hpp"

#include <algorithm>
#include <array>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/SceneNames.hpp"
#include "factory/FactoryState.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/DataError.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"
#include "town/TownState.hpp"
#include "town/TownTutorial.hpp"
#include "tutorial/PanelHelpController.hpp"
#include "tutorial/PanelHelpRules.hpp"

using platform::Node;

namespace {
using Show = PanelHelpRule::Show;

// The pointers a step puts on the control it waits for, the one to hold first.
constexpr const char* kHoldPointer = "HandTapHelp";
constexpr std::array<const char*, 3> kPointers{kHoldPointer, "HandHelp", "CircleHelp"};

PanelHelpSchedule* SceneSchedule() {
    Node* node = Node::FindByName(PanelHelpSchedule::kObjectName);
    return node ? node->GetComponent<PanelHelpSchedule>() : nullptr;
}

// The control under the first pointer shown (the level frame's buttons are kept objects).
Node* PointedControl(const char*& kind) {
    // The order of kPointers decides when several pointers are present, so a hold wins over a tap.
    // kind is written only when a control is found, and a pointer without a parent is passed over.
    for (const char* pointer : kPointers)
        for (Node* node : Node::FindAllByName(pointer))
            if (node->Parent()) {
                kind = pointer;
                return node->Parent();
            }
    return nullptr;
}
}  // namespace

void PanelHelpSchedule::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    panelTemplate = context.Text(element, "panel", panelTemplate);
}

// The step counter lives outside this object and is restarted before the first Update, so the
// rules do not run on a step left by another scene.
void PanelHelpSchedule::Awake() { CreateAndControlPanelHelp::Restart(); }

const PanelHelpPlan* PanelHelpSchedule::Plan() const {
    return PanelHelpRules::Find(profileState.player.mission, platform::SceneManager::LoadedSceneName());
}

// Every scene but the factory uses the town's flag, the village survey included. Lines must make
// the same choice, or a plan would show another scene's text.
bool PanelHelpSchedule::TutorialRuns(const PanelHelpPlan& plan) const {
    return plan.scene == SceneName::Factory ? factoryState.isHelp : townState.scenes.isHelp;
}

const std::vector<std::string>& PanelHelpSchedule::Lines(const PanelHelpPlan& plan) const {
    return plan.scene == SceneName::Factory ? factoryState.ListTextIntroduce : townState.scenes.ListTextIntroduce;
}

void PanelHelpSchedule::Update() {
    const PanelHelpPlan* plan = Plan();
    if (!plan || !TutorialRuns(*plan)) return;
    // Comes before the pop-up test below, so the buttons are already shut while the new items are
    // on show.
    if (!buttonsHeld_) HoldCommandButtons();
    // A mission that starts here first shows what it unlocks; the tutorial waits for that popup.
    if (const CommonObjectScript* level = CommonObjectScript::Instance(); level && level->isOpennew) return;
    if (plan->makesPanel && !isUpdate) CreatePanel(plan->orientation);
    // Without its panel the plan stands still: no rule runs and no step moves.
    if (plan->makesPanel && !Panel()) return;
    for (const PanelHelpRule& rule : plan->rules) {
        // An end clears the flag the rules run under: nothing after it applies.
        if (!TutorialRuns(*plan)) return;
        int clicks = Panel() ? Panel()->countClick : 0;
        if (rule.Applies(CreateAndControlPanelHelp::Step(), clicks)) Apply(*plan, rule);
    }
}

// No step of a factory, town or village tutorial needs another place: its buttons stay shut
// until the tutorial ends, so the player cannot walk away from a step half done.
void PanelHelpSchedule::HoldCommandButtons() {
    buttonsHeld_ = true;
    if (CommonObjectScript* level = CommonObjectScript::Instance())
        level->SetActiveButton(false, false, false, false, false, false, false, false);
}

void PanelHelpSchedule::CreatePanel(const std::string& orientation) {
    // Set before the attempt, so a template that fails to load is tried and logged once, not every
    // frame.
    isUpdate = true;
    try {
        Node* panel = platform::SceneLoader::Instantiate(panelTemplate, &GetNode());
        panel->position = {};
        panel->scale = {1, 1};
        // The panel reads its orientation in Start, where it mirrors itself, so the side must be
        // set right after it is made.
        if (auto* controller = panel->GetComponent<PanelHelpController>()) controller->SetOrientationPanel(orientation);
        panelHelpClone = panel;
    } catch (const platform::DataError& error) {
        platform::Log::Error("the tutorial panel \"{}\" cannot be shown: {}", panelTemplate, error.what());
    }
}

PanelHelpController* PanelHelpSchedule::Panel() const {
    Node* panel = panelHelpClone.Get();
    return panel ? panel->GetComponent<PanelHelpController>() : nullptr;
}

void PanelHelpSchedule::Apply(const PanelHelpPlan& plan, const PanelHelpRule& rule) {
    if (rule.startHelp) StartHelp();
    PanelHelpController* panel = Panel();
    switch (rule.show) {
        case Show::FollowClicks: {
            int clicks = panel ? panel->countClick : 0;
            CreateAndControlPanelHelp::SetStep(clicks);
            ShowLine(plan, std::min(clicks, rule.line));
            break;
        }
        case Show::Line: ShowLine(plan, rule.line); break;
        case Show::Hide:
            if (panel) panel->SetStatusHelp(false);
            break;
        case Show::Nothing: break;
    }
    // Moving the step last lets a Line rule fire once: on the next frame its own step no longer
    // matches.
    if (rule.nextStep != PanelHelpRule::kKeepStep) CreateAndControlPanelHelp::SetStep(rule.nextStep);
    if (rule.endHelp) TownTutorial::End();
}

void PanelHelpSchedule::ShowLine(const PanelHelpPlan& plan, int line) {
    PanelHelpController* panel = Panel();
    if (!panel) return;
    const std::vector<std::string>& lines = Lines(plan);
    // The lines come from the scene's state, not from the plan, so the index is checked; a line
    // out of range hides the panel instead.
    if (line < 0 || line >= static_cast<int>(lines.size())) {
        platform::Log::Error("the tutorial of mission {} in the {} has no line {} to show", plan.mission, plan.scene, line);
        panel->SetStatusHelp(false);
        return;
    }
    const std::string& text = lines[static_cast<size_t>(line)];
    // The same rule can apply frame after frame, so widgets and text are touched only when
    // something changes.
    if (!panel->IsShown()) panel->SetStatusHelp(true);
    if (panel->textView != text) panel->SetTextView(text);
}

void PanelHelpSchedule::StartHelp() {
    // The startHelp rule applies each frame until the first tap; this test keeps it from starting
    // a guide that already runs.
    if (!levelState.isGuide) CommonObjectScript::StartGuide();
}

void PanelHelpSchedule::EndHelp() { CommonObjectScript::EndGuide(); }

PanelHelpSchedule::Waiting PanelHelpSchedule::WaitsFor() {
    PanelHelpSchedule* schedule = SceneSchedule();
    if (!schedule) return {};
    const PanelHelpPlan* plan = schedule->Plan();
    if (!plan || !schedule->TutorialRuns(*plan)) return {};
    // A shown line comes before any pointer, since the step moves on only when the panel is
    // tapped.
    if (PanelHelpController* panel = schedule->Panel(); panel && panel->IsShown()) {
        Node* next = panel->GetNode().Find("Main/BtnNext");
        return {next ? next->Path() : "", false};
    }
    const char* kind = nullptr;
    Node* control = PointedControl(kind);
    if (!control) return {};
    // Compares the text of the names, not their addresses.
    return {control->Path(), std::string(kind) == kHoldPointer};
}

std::string PanelHelpSchedule::Target() { return WaitsFor().path; }

bool PanelHelpSchedule::TargetNeedsHold() { return WaitsFor().hold; }
