#pragma once

#include <span>
#include <string>

#include "platform/Component.hpp"

class ItemMission;
struct MissionDataSave;

/// Builds the map's state from the stored tables: open nodes with their stars, the markers of
/// the player (and friends), and the scroll position that brings the current mission into view.
class DataMissionControlNew final : public platform::Component {
public:
    static inline const std::string key_update_mission_data_from_server = "key_update_mission_data_from_server";
    static inline const std::string key_update_achievement_data_from_server = "key_update_achievement_data_from_server";
    static inline const int MAX_MISSION = 100;

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;

    void ShowStarMission();
    void ShowCurrentMission();
    void RemoveAllAvatar();
    /// The name of the map panel that holds a mission's node.
    static std::string GetParentItemMission(int level);
    ItemMission* Node(int level) const;

    // The synchronisation with the score server. Nothing runs them without a server connection.
    /// Shows the indicator; a failure is logged, never thrown into the frame.
    void CheckDataMissionServer();
    /// Reports the current mission and builds the summary of the open missions.
    std::string UpdateClientToServer();
    /// Opens missions 1..currentMissionServer (kept within the map), never lowering a stored
    /// score; the two pending keys are cleared in the same save as the missions.
    void UpdateServerToClient();
    /// "Mission-Score-Star-Open" of every open record, in order, joined with ",".
    static std::string MissionSummary(std::span<const MissionDataSave> records);

    /// Set by a social service when the friend list has arrived; the next frame synchronises.
    bool getFriendlistFinish = false;
    void Update() override;

    int currentMissionServer = 0;
    int currentMissionClient = 1;

private:
    std::string avatar_ = "Mission/Avatar";
};
