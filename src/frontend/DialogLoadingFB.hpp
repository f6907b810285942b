#pragma once

#include "common/DialogAbs.hpp"

/// The indicator shown while the map synchronises with the score server: its child "BackGround"
/// blocks input while it shows. It never outlives a request: it hides by itself after the
/// request's time-out, so a lost answer cannot leave the map stuck.
class DialogLoadingFB final : public DialogAbs {
public:
    static constexpr float kTimeOutSeconds = 5;

    /// The indicator of the scene, if it has one (else nothing happens).
    static void ShowFBLoading();
    static void HideFBLoading();

    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;

protected:
    void UpdateDialog() override;

private:
    void SetBlocking(bool blocking);
    float shownFor_ = 0;
};
