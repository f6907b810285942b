#pragma once

#include <string>

#include "common/DialogAbs.hpp"

/// The friends event of the map: a row for each friend-count milestone passed, whose Get pays its
/// diamonds once (FriendMilestones); the map's event button wears a badge while a reward waits.
class DialogEventFriend final : public DialogAbs {
public:
    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    /// Marks the milestones the stored friend count has passed and shows or hides the badge.
    void CheckEvent();
    void ButtonBuy1() { Buy(1); }
    void ButtonBuy2() { Buy(2); }
    void ButtonBuy3() { Buy(3); }
    void ButtonBuy4() { Buy(4); }
    void ButtonBuy5() { Buy(5); }

protected:
    void UpdateDialog() override;

private:
    void Buy(int milestone);
    void ShowRows();
    void ShowBadge();
};
