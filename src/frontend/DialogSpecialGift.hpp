#pragma once

#include <ctime>
#include <string>

#include "common/DialogAbs.hpp"

/// The weekend gift of the map: diamonds once per weekend. On a weekday it may show itself as a
/// teaser that cannot be claimed.
class DialogSpecialGift final : public DialogAbs {
public:
    static inline const std::string kKey = "SpecicalGift_Weeken";
    static inline const std::string kDefaultDate = "2-2-2015";

    /// "day-month-year" without leading zeros.
    static std::string FormatDate(const std::tm& date);
    /// The stored date as a local midnight; a text that is not a date reads as the default.
    static std::tm ParseDate(const std::string& text);
    /// Diamonds of a claim made at `when` (50 during the launch promotion, 10 afterwards).
    static int Amount(const std::tm& when);

    void Awake() override;
    void Start() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void GetGift();

    bool isAvailable = false;

private:
    std::tm timer_{};
    std::tm oldtimer_{};
};
