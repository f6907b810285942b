#pragma once

#include <string>

#include "common/TutorialPointer.hpp"

namespace platform {
class Node;
}

/// The factory tutorial as the factory's controls see it: whether it runs in a mission, its step
/// (the tutorial panels' process-wide counter) and the pointers ("Help/CircleHelp",
/// "Help/HandHelp", "Help/HandTapHelp") put on a control while it waits for the player.
class FactoryTutorial final {
public:
    static inline const std::string kCircle = TutorialPointer::kCircle;
    static inline const std::string kHand = TutorialPointer::kHand;
    static inline const std::string kTapHand = TutorialPointer::kTapHand;
    /// The ring around a panel's button (the sell and unlock questions' Agree).
    static constexpr float kRingOnPanelButton = 0.6f;

    static bool Runs();
    static bool Runs(int mission);
    static int Step();
    /// The tutorial of that mission waits at that step.
    static bool At(int mission, int step) { return Runs(mission) && Step() == step; }
    static void SetStep(int step);

    /// A pointer on owner, made once (a child named after its template); a negative scale
    /// mirrors it left to right.
    static void ShowPointer(platform::Node& owner, const std::string& kind, float scale);
    static void RemovePointer(platform::Node& owner, const std::string& kind);
    static void RemovePointers(platform::Node& owner);
};
