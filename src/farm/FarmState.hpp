#pragma once

/// What the farm keeps process-wide besides the kept farm itself: which cell's item frame is open
/// and whether the farm needs the player. One instance, `farmState`; a new run starts from
/// `FarmState{}`.
struct FarmState {
    /// The cell whose item frame is open (-1 for none): the camera holds still while one is.
    int breedSelected = -1;
    /// Set during each pass when some open cell is sick or ripe.
    bool isNeedWarning = false;
};

inline FarmState farmState;
