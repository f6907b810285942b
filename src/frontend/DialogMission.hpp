#pragma once

#include "common/DialogAbs.hpp"
#include "platform/NodeRef.hpp"

class DialogMissionMid;
class DialogMissionRight;
class DialogMissionLeft;

/// The mission dialog of the map: the centre panel with the mission and its targets, the
/// power-ups on the right, the friends' ranking on the left, the item shop and START, which
/// spends a heart and opens the level (or the refill dialog when no heart is left).
class DialogMission final : public DialogAbs {
public:
    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override { ShowDialogMission(level, std::move(callBackShowDialog)); }

    void ShowDialogMission(int level, Callback shown = {});
    void HideDialogMission();
    void StartButton();
    void ShopButton();
    void LoginButton();
    void ButtonBlack() { HideDialogMission(); }

    bool callLogin = false;
    int level = 0;

protected:
    void Cancel() override { HideDialogMission(); }
    /// The item shop over the dialog takes the back key first.
    bool TakesBackKey() const override;
    void PlayOpening() override;
    void PlayClosing() override;

private:
    void Close(Callback closed);
    void StartLevel();
    static void ReportFailedStart();

    DialogMissionLeft* dialogLeft_ = nullptr;
    DialogMissionMid* dialogMid_ = nullptr;
    DialogMissionRight* dialogRight_ = nullptr;
};
