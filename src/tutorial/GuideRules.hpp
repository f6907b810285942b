#pragma once

#include <vector>

#include "common/GuideAction.hpp"

/// The two places whose guides read step files.
enum class GuidePlace { Farm, Store };

/// The level frame's eight command buttons, as a guide hands the player from one to the next.
enum class CommandButton { None, Farm, Factory, Shop, City, Storage, Task, Pause, Diamond };

/// What happens when a guide leaves a step: the buttons left to the player, the step carried to
/// the next place's guide, and whether the tutorial ends (and with the result, in mission 1).
struct GuideTurn {
    enum class End { No, Complete, CompleteWithResult };
    End end = End::No;
    /// The one command button left enabled; None leaves the buttons as they are.
    CommandButton only = CommandButton::None;
    /// The step the guide of the next place starts from; 0 leaves it.
    int carryStep = 0;
};

/// The rules of the farm and store guides, by mission and step: which guide runs, what each step
/// waits for and what leaving a step does. Plain functions of their arguments, so the content
/// tests check every guided mission without playing it.
namespace GuideRules {
/// Whether the farm guide runs in mission, entered with the level's carried step.
bool FarmGuideRuns(int mission, int carriedStep);
bool StoreGuideRuns(int mission);
/// The missions whose farm guide, and whose store guide, reads a step file.
const std::vector<int>& FarmMissions();
const std::vector<int>& StoreMissions();
/// What step of the place's guide in mission waits for; PanelTap when it waits for a tap on the panel.
GuideEvent Awaited(GuidePlace place, int mission, int step);
/// Whether the control of event may act while the guide stands at step, and whether it counts
/// as the step's action.
struct Answer {
    bool acts = false;
    bool counts = false;
};
Answer Take(GuidePlace place, int mission, int step, const GuideEvent& event);
/// Leaving step oldStep of the place's guide in mission.
GuideTurn TurnAfter(GuidePlace place, int mission, int oldStep);
/// The step a guide made after a change of place counts from, given its starting step (the
/// panel's taps are forced to it on the first stepping frame); -1 when it counts from nothing.
int ReentryCount(GuidePlace place, int step);
/// The delayed pointers: seconds after the step's line before its circle and hand appear.
float PointerDelay(GuidePlace place, int mission, int step);
}  // namespace GuideRules
