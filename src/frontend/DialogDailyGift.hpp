#pragma once

#include <string>

#include "common/DialogAbs.hpp"

/// The daily gift calendar of the map: twelve day slots, one more claimable each calendar day
/// since the first run, each claimed once. It opens by itself on the first map visit of a run
/// while a claimable slot waits.
class DialogDailyGift final : public DialogAbs {
public:
    static inline const std::string key_start_day = "current_day";
    static inline const std::string key_start_year = "current_year";
    static inline const std::string key_data_daily_gift = "daily_gift_data";

    void Awake() override;
    void Start() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;

    int openSlots = 0;  // shown to scripts

protected:
    void UpdateDialog() override;

private:
    static constexpr int kSecondsPerDay = 24 * 3600;
    /// The line under the slots: the time left until the next slot opens (none once all are open).
    void ShowNextGift();

    int shownCountdown_ = -1;
};
