#pragma once

#include <string>
#include <vector>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

struct PanelHelpPlan;
struct PanelHelpRule;
class PanelHelpController;

/// The help panel of the factory, town and village-survey tutorials: one object in each of those
/// scenes. While the scene's tutorial runs it makes the panel (the girl on the mission's side) and,
/// every frame, shows or hides the mission's lines at the values of the tutorial step: the player
/// taps the panel to read on, and the scene's own controls move the step when they are used.
class PanelHelpSchedule final : public platform::Component {
public:
    /// The object's name in the scenes.
    static inline const std::string kObjectName = "CreatAndControlPanelHelp";

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void CreatePanel(const std::string& orientation);
    PanelHelpController* Panel() const;

    /// A tutorial that starts in this scene holds the level: the clock stops and every command
    /// button is disabled.
    static void StartHelp();
    /// The tutorial is done: recorded, and every command button enabled again.
    static void EndHelp();

    /// What the running factory, town or village step waits for, as `tap` takes it: the panel's
    /// next button while the panel shows a line, else the control that carries the step's hand or
    /// ring; "" when nothing is to be tapped (no tutorial here, or the step waits for time).
    static std::string Target();
    /// The target must be held (the factory's tap-and-hold steps), not tapped.
    static bool TargetNeedsHold();

    std::string panelTemplate = TemplateName::PanelHelp;
    platform::NodeRef panelHelpClone;
    bool isUpdate = false;

private:
    struct Waiting {
        std::string path;
        bool hold = false;
    };
    static Waiting WaitsFor();
    const PanelHelpPlan* Plan() const;
    bool TutorialRuns(const PanelHelpPlan& plan) const;
    const std::vector<std::string>& Lines(const PanelHelpPlan& plan) const;
    void Apply(const PanelHelpPlan& plan, const PanelHelpRule& rule);
    void ShowLine(const PanelHelpPlan& plan, int line);
    void HoldCommandButtons();

    bool buttonsHeld_ = false;
};
