#pragma once

#include <string>

#include "platform/Component.hpp"

class ItemMission;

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

    int currentMissionServer = 0;
    int currentMissionClient = 1;

private:
    std::string Avatar = "Mission/Avatar";
};
