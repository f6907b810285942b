#pragma once

#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"
#include "online/DepositOrders.hpp"

/// The deposit page of one diamond pack ("UIShopDetail", over the diamond store): what the pack
/// costs, the diamonds it brings and the total the player will then hold, and the PayPal button
/// that asks the pay center for the order. The page closes when its order is credited, refused,
/// or still unconfirmed after the player's Done; the diamonds come from the pay center's word only.
class ShopDetailUICtr final : public DialogAbs {
public:
    static inline const std::string kTemplate = TemplateName::UIShopDetail;

    /// Opens the page (made on first use under the sound player) for pack 1..6 of `earn`
    /// diamonds at `cash` dollars.
    static void Open(int pack, double cash, int earn);
    /// The page is open.
    static bool Shows();
    /// The pay center made the page's order and the player is sent to pay it.
    static void PaymentPageOpened(const CreatedOrder& order);
    /// The queries after Done ended, or an order was credited: the page of that order closes.
    static void Settled(const std::string& appOrderId, DepositOrders::Settlement settlement);

    void Awake() override;
    void OnDestroy() override;
    void ShowDeposit(int pack, double cash, int earn);
    /// The PayPal button: asks the pay center for an order of this pack.
    void GoPayPal();
    /// The total the player would hold after this deposit, from the diamonds held now.
    int After() const;

protected:
    bool TakesBackKey() const override;
    bool CancelsOnResume() const override { return false; }
    void UpdateDialog() override;
    void PlayOpening() override;
    void PlayClosing() override;

private:
    void ShowTexts();

    int pack_ = 0;
    double cash_ = 0;
    int earn_ = 0;
    int shownAfter_ = -1;
    std::string appOrderId_;  ///< the game's number of the order this page made
};
