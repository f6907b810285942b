#pragma once

#include <string>

#include "town/TownPopup.hpp"

/// The staff house: the four staff kinds of the store, locked ones shown grey. For the selected
/// kind it shows its level and attributes and the price of the next action: hiring while the kind
/// is not employed, training once it is. The staff records and the training belong to the store.
class StaffHouseControlScript final : public TownPopup {
public:
    static constexpr int kKinds = 4;
    static constexpr int kMaxStaff = 3;
    static constexpr int kTopLevel = 4;

    int index = 0;
    int oldIndex = 0;
    int level = 0;
    int speed = 0;
    int health = 0;
    int mental = 0;
    int percent = 0;
    int speedTrain = 0;
    int healthTrain = 0;
    int mentalTrain = 0;
    int percentTrain = 0;
    int cost = 0;
    bool hireAction = true;  // the button hires (else it trains)

    /// The mission offers a kind (its staff record lists it).
    static bool Offered(int kind);
    /// The highest level a kind may reach in this mission.
    static int MaxLevel(int kind);
    /// The kind's level in the mission's staff record.
    static int MissionLevel(int kind);
    /// The first offered kind, or 0.
    static int FirstOffered();

    void staff_Click(int kind);
    void Staff1_Click() { staff_Click(1); }
    void Staff2_Click() { staff_Click(2); }
    void Staff3_Click() { staff_Click(3); }
    void Staff4_Click() { staff_Click(4); }
    void HireOrTrain_Click();
    void Exit_Click();
    /// The popped-up text has risen and goes.
    void TextShown();

private:
    // The tutorials of the staff house: mission 2 hires its first staff member, mission 26
    // trains one; the button waits for them at these steps.
    static constexpr int kHireMission = 2;
    static constexpr int kHireStep = 5;
    static constexpr int kTrainMission = 26;
    static constexpr int kTrainStep = 4;
    static constexpr float kRingOnButton = 0.6f;
    static constexpr float kHandOnButton = 1.0f;
    static constexpr const char* kActionPath = "Main/Details/Action";

    void Open() override;
    /// The hire or the training the button stands for.
    void Act();
    /// The pointers on the button at the tutorial's step.
    void FollowTutorial();
    /// Shows the store's training timer while a training runs; its end refreshes the details.
    void UpdateDialog() override;
    bool training_ = false;
    void ShowKind();
    void ShowAttributes();
    void GetBonusTraining();
    void ShowText(const char* key);
    void EnableButton(bool clickable);
};
