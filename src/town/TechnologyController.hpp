#pragma once

#include <vector>

#include "mission/FieldFarm.hpp"
#include "mission/MachineInData.hpp"
#include "town/Technology.hpp"
#include "town/TownPopup.hpp"

/// The technology house's popup: level upgrades for the farm's plot kinds and the machine types
/// owned in this play, for level money, researched for two game days (48 s). One research at a time.
class TechnologyController final : public TownPopup {
public:
    static constexpr int kIcons = 7;
    static constexpr float kResearchSeconds = 48;
    static constexpr float kCloseDelay = 0.8f;

    /// The objects offered, parallel lists: ids (plot kinds 1-3, machine types + 3), level, maximum.
    struct Offer {
        std::vector<int> iDChange;
        std::vector<int> levelOfObject;
        std::vector<int> levelMax;
    };
    /// Every plot kind of the mission, then each machine type owned once, lowest type first, with the
    /// level of its mission entry.
    static Offer ReadID(const std::vector<FieldFarm>& fields, const std::vector<MachineInData>& machines,
                        const std::vector<int>& machinesOwned);
    /// The price of raising n units from level: (cost + deltaCost x (level - 2) from level 3) x n.
    static int Price(const Technology& record, int level, int units);
    /// How many units an object id applies to (plots of the kind, machines of the type).
    static int Units(int objectId);

    Offer offer;
    int iDSelected = 0;
    int levelSelected = 0;
    int maxSelected = 0;
    int cost = 0;
    float timeDelay = 0;
    float timeCount = 0;
    bool isUpgrade = false;

    /// Shows an object's upgrade (or its maximum note).
    void SetDataButtonItem(int id, int level, int max);
    /// A tap on an object's icon.
    void Select(int id, int level, int max);
    void Upgrade_Click();
    void Close_Click();

private:
    // Mission 15's tutorial upgrades the wheat fields (object 1, the first icon): the icon at the
    // first step, Upgrade at the next; the popup's closing after the purchase moves it on again.
    static constexpr int kTutorialMission = 15;
    static constexpr int kIconStep = 3;
    static constexpr int kUpgradeStep = 4;
    static constexpr int kTutorialObject = 1;
    static constexpr float kRingOnButton = 0.6f;

    void Open() override;
    void UpdateDialog() override;
    void Closed() override;
    void CreateIcon();
    void PointAt(const char* path);
};
