#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

struct MissionDataSave;

/// One node of the mission map, named with its mission number: locked until its record is
/// open, then blue with its stars, red when it is the player's current mission.
class ItemMission final : public platform::Component {
public:
    void Awake() override;

    void SetData(const MissionDataSave& record);
    void SetCurrentMission();
    void AddAvatar(const std::string& avatarTemplate, const std::string& userId);
    void RemoveAllAvatar();
    void ItemMissionButton();
    void AvatarMissionButton();

    int Level = 1;
    int Star = 1;
    bool IsOpen = true;
    bool IsCurrentLevel = false;
    std::int64_t score = 0;

private:
    void ShowStars(int stars);
    void Show(const char* path, bool visible);
    void SetButtonEnabled(bool clickable);

    platform::NodeRef gridAvatar_;
};
