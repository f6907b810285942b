#pragma once

/// A machine the mission gives for free: its type and its entry in the mission's machine list.
class MachineGiven final {
public:
    int iDType = 0;
    int indexInList = 0;
};
