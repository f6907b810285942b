/*
 * Holds the panel schedules as a fixed table, one plan for each pair of mission and scene, and
 * finds them by that pair. The table is built on the first call of All and never changes, so a
 * pointer from Find stays valid while the program runs. Rules are plain data: the caller tests
 * them in order with Applies and carries them out itself.
 */
#include "tutorial/PanelHelpRules.hpp"

#include <algorithm>

#include "common/SceneNames.hpp"
#include "tutorial/PanelHelpController.hpp"

namespace {
using Rule = PanelHelpRule;
using When = PanelHelpRule::When;
using Show = PanelHelpRule::Show;
constexpr int kAny = PanelHelpRule::kAnyClicks;
constexpr int kKeep = PanelHelpRule::kKeepStep;

// While the step passes the test it follows the panel's taps: after k taps it is k and line k shows (at
// most line `lastLine`).
Rule Follow(When when, int step, int lastLine) { return {when, step, kAny, Show::FollowClicks, lastLine, kKeep}; }
Rule HideAt(int step, int clicks = kAny, int next = kKeep) { return {When::Equal, step, clicks, Show::Hide, 0, next}; }
Rule LineAt(int step, int clicks, int line, int next) { return {When::Equal, step, clicks, Show::Line, line, next}; }

const std::string& R2L() { return PanelHelpController::kRightToLeft; }
const std::string& L2R() { return PanelHelpController::kLeftToRight; }

std::vector<PanelHelpPlan> MakeAll() {
    const std::string factory = SceneName::Factory, town = SceneName::Town, village = SceneName::VillageResearch;
    std::vector<PanelHelpPlan> all;
    // The factory of mission 1: the spots, the first machine, the first bread and its diamond.
    all.push_back(
        {1,
         factory,
         R2L(),
         true,
         {Follow(When::Below, 3, 2), HideAt(3), LineAt(7, kAny, 3, 8), LineAt(8, 4, 4, 9), HideAt(9, 5, 10), LineAt(13, kAny, 5, 14),
          HideAt(14, 6, 15), LineAt(16, kAny, 6, 17), HideAt(17, 7, 18), LineAt(19, kAny, 7, 20), HideAt(20, 8, 21)}});
    all.push_back({4, factory, L2R(), true, {Follow(When::Below, 1, 0), HideAt(1)}});
    all.push_back({8, factory, L2R(), true, {Follow(When::Below, 1, 0), HideAt(1), LineAt(3, kAny, 1, 4), HideAt(4, 2, 5)}});
    Rule startHere = Follow(When::Below, 1, 0);
    // This rule applies on every pass below step 1, so StartHelp must bear being called
    // repeatedly.
    startHere.startHelp = true;
    all.push_back({13, factory, R2L(), true, {startHere, HideAt(1)}});

    all.push_back({2, town, L2R(), true, {Follow(When::Below, 1, 0), HideAt(1), LineAt(2, kAny, 1, 3), HideAt(3, 2, 4)}});
    for (const auto& [mission, side] : {std::pair{7, R2L()}, std::pair{18, R2L()}, std::pair{21, L2R()}})
        all.push_back({mission, town, side, true, {Follow(When::Below, 2, 1), {When::AtLeast, 2, kAny, Show::Hide, 0, kKeep}}});
    all.push_back(
        {11, town, L2R(), true, {Follow(When::Below, 3, 2), HideAt(3), LineAt(8, kAny, 3, 9), LineAt(9, 4, 4, 10), HideAt(10, 5, 11)}});
    for (int mission : {15, 26})
        all.push_back({mission, town, L2R(), true, {Follow(When::AtMost, 1, 1), HideAt(2), LineAt(5, kAny, 2, 6), HideAt(6, 3, 7)}});
    // No panel means no clicks, so the rule must accept any count. It moves step 0 to 1 once and
    // then no longer applies.
    all.push_back({50, town, R2L(), false, {{When::Equal, 0, kAny, Show::Nothing, 0, 1}}});

    // The step stays at 9 here; the end of the tutorial, not a new step, stops this rule from
    // applying again.
    Rule end = HideAt(9, 3);
    end.endHelp = true;
    all.push_back(
        {50, village, R2L(), true, {Follow(When::Below, 1, 0), HideAt(1, kAny, 2), LineAt(7, kAny, 1, 8), LineAt(8, 2, 2, 9), end}});
    return all;
}
}  // namespace

bool PanelHelpRule::Applies(int currentStep, int panelClicks) const {
    if (clicks != kAnyClicks && panelClicks != clicks) return false;
    switch (when) {
        case When::Below: return currentStep < step;
        case When::AtMost: return currentStep <= step;
        case When::Equal: return currentStep == step;
        case When::AtLeast: return currentStep >= step;
    }
    return false;
}

int PanelHelpPlan::LinesUsed() const {
    int used = 0;
    for (const PanelHelpRule& rule : rules)
        if (rule.show == PanelHelpRule::Show::Line || rule.show == PanelHelpRule::Show::FollowClicks) used = std::max(used, rule.line + 1);
    return used;
}

const std::vector<PanelHelpPlan>& PanelHelpRules::All() {
    static const std::vector<PanelHelpPlan> all = MakeAll();
    return all;
}

const PanelHelpPlan* PanelHelpRules::Find(int mission, const std::string& scene) {
    for (const PanelHelpPlan& schedule : All())
        if (schedule.mission == mission && schedule.scene == scene) return &schedule;
    return nullptr;
}
