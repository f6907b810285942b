#pragma once

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

/// One machine position of the factory floor (a cell of "ButtonBG", named after its position).
/// An open empty cell offers the mission's machines; a locked one tells the player so, or from
/// mission 8 on offers to unlock it for a diamond.
class ClickBackGround final : public platform::Component {
public:
    static constexpr int kUnlockFromMission = 8;

    int buttonBGID = 0;
    bool isUnLock = false;
    bool isCreateMachine = false;
    platform::NodeRef UIRoot;
    platform::Vec2 posMouseClick;
    platform::Vec2 posMouseUpdate;

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    /// Shows the cell as open ("Factory/Button/Prefabs/UnLock") or locked ("Lock"), as its child "Lock".
    void SetUnLock(bool unlocked);
    /// Takes the pad picture away (a machine stands on it).
    void HidePad();
    /// The player unlocked the cell with a diamond.
    void UnlockByPlayer();
    /// Opens the list of machines to buy here.
    void OpenMachineList();

private:
    void Press();
    void Release();
    bool TutorialAllows() const;

    platform::NodeRef note_;
    bool pressed_ = false;
};
