#pragma once

namespace platform {
class Node;
}

/// The town tutorials as the town's controls see them: the house each mission's tutorial has the
/// player tap and at which step (the tutorial panels' step counter), the hand and ring on that
/// house until it is tapped, and the step at which the tutorial is over.
class TownTutorial final {
public:
    static bool Runs();
    static bool At(int mission, int step);
    /// A tap on the house is the one the step waits for: the step moves on. False for any other
    /// tap, which the town then ignores.
    static bool TakeHouseTap(int house);
    /// Every frame while the tutorial runs: the pointers on the house to tap, and the end.
    static void FollowMap(const platform::Node& houses);
    /// The tutorial is over: recorded, the level's buttons free, and the town plays as usual.
    static void End();
    /// The town hands the player over to the store guide (mission 2): its own part is over, the
    /// mission's tutorial is not.
    static void LeaveForTheStore();

private:
    static void FollowResultButton();
};
