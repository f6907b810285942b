#pragma once

#include <functional>
#include <string>

/// Starts a play of a mission as the mission dialog's START does, once its definition is read:
/// resets the per-mission state of the places and loads the first scene behind the overlay.
class MissionStarter final {
public:
    /// Reads mission level and opens its start scene; returns the scene name. A mission outside
    /// 1..100 or a file that does not read is a DataError, and nothing changes.
    static std::string ReadAndStart(int level);
    /// Opens the start scene of the mission read last (START of the mission dialog); onFailed
    /// runs when that scene cannot be built and the player is still on the map, onLoaded once
    /// it has been built.
    static std::string StartReadMission(std::function<void()> onFailed = {}, std::function<void()> onLoaded = {});
    /// Ends a play still running (its level controller, factory and music).
    static void EndRunningPlay();
    /// The first scene of the mission read last: "Farm", "Factory" or "Store".
    static std::string StartScene();
};
