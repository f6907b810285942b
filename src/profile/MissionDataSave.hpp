#pragma once

#include <cstdint>

/// The player's stored record of one mission: best money at the end, best stars, and whether it
/// may be played.
struct MissionDataSave final {
    int Mission = 0;
    std::int64_t Score = 0;
    int Star = 0;
    int Open = 0;

    bool operator==(const MissionDataSave&) const = default;
};
