#pragma once

#include <array>
#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"

/// The diamond store: six diamond packs with their diamonds and prices, one kept dialog that any
/// screen opens with ShowInapp.
class DialogInapp final : public DialogAbs {
public:
    static inline const std::string kTemplate = TemplateName::DialogInapp;

    struct Pack {
        double price;  ///< dollars
        int diamonds;
    };
    static constexpr int kPacks = 6;
    static constexpr std::array<Pack, kPacks> kPackTable{{{5, 200}, {10, 500}, {20, 1200}, {50, 3500}, {100, 8000}, {200, 18000}}};

    /// Opens the store over whatever screen shows (made on first use, kept across scenes).
    static void ShowInapp();
    /// "$ " and the price in its shortest decimal form ("$ 5", "$ 0.99").
    static std::string PriceText(double price);

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;

    /// The buy button of pack 1..6 opens the pack's deposit page (any other number is refused with
    /// a log); without a pay center the player is told that purchases are not available.
    void ButtonBuy(int pack);
    void Buy1() { ButtonBuy(1); }
    void Buy2() { ButtonBuy(2); }
    void Buy3() { ButtonBuy(3); }
    void Buy4() { ButtonBuy(4); }
    void Buy5() { ButtonBuy(5); }
    void Buy6() { ButtonBuy(6); }
    /// The check beside the orders waiting for payment: asks the pay center about them now.
    void AskAgain();

protected:
    bool TakesBackKey() const override;
    bool CancelsOnResume() const override;
    void UpdateDialog() override;

private:
    void ShowTexts();

    float foundTimeScale_ = 1;
    int shownPending_ = -1;  ///< the count of orders waiting for payment on the store's line  ///< the game clock's speed when the store
                             ///< opened, given back on closing
};
