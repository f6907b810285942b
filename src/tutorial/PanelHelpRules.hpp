#pragma once

#include <string>
#include <vector>

/// What the panel schedule does at one value of the tutorial step: the step's test, what the panel
/// shows, and the step afterwards. Rules are tested in their order, every frame.
struct PanelHelpRule {
    static constexpr int kAnyClicks = -1;
    static constexpr int kKeepStep = -1;

    enum class When { Below, AtMost, Equal, AtLeast };
    enum class Show {
        /// The step follows the panel's clicks (each tap on the panel is a step), showing the line
        /// of that step, up to the line `line`.
        FollowClicks,
        Line,
        Hide,
        Nothing,
    };

    When when = When::Equal;
    int step = 0;
    /// The rule applies only once the panel has been tapped this many times.
    int clicks = kAnyClicks;
    Show show = Show::Nothing;
    int line = 0;
    int nextStep = kKeepStep;
    /// The tutorial holds the level from here (a mission whose tutorial starts in this scene).
    bool startHelp = false;
    /// The tutorial is over: recorded, the level's buttons free, the town's tutorial flag cleared.
    bool endHelp = false;

    bool Applies(int currentStep, int panelClicks) const;
};

/// The schedule of one scene in one mission: the side the panel's girl stands on and its rules.
struct PanelHelpPlan {
    int mission = 0;
    std::string scene;
    std::string orientation;
    /// Some schedules only move the step and show no panel.
    bool makesPanel = true;
    std::vector<PanelHelpRule> rules;

    /// The number of lines of the scene's list the rules show (the list must hold that many).
    int LinesUsed() const;
};

/// Every mission's factory, town and village-survey schedule.
class PanelHelpRules final {
public:
    /// nullptr when that mission has no panel in that scene.
    static const PanelHelpPlan* Find(int mission, const std::string& scene);
    static const std::vector<PanelHelpPlan>& All();
};
