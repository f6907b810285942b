#pragma once

#include <functional>
#include <set>
#include <string>

#include "online/LServer.hpp"
#include "online/PendingOrders.hpp"

class LAPI;

/// The purchase of diamond packs through the pay center, without its screens: creates the order,
/// keeps it as pending before the player is sent to pay, asks about every pending order with a
/// growing wait until it is paid, refused or expired, and credits a paid one once.
class DepositOrders final {
public:
    /// How the queries the player waits for (after Done) ended.
    enum class Settlement { Credited, Refused, NotYetPaid };
    struct Hooks {
        /// The order is stored pending: the player may now pay at its address.
        std::function<void(const CreatedOrder& order)> openPaymentAddress;
        std::function<void(const std::string& text)> notice;
        std::function<void(const std::string& appOrderId, Settlement settlement)> settled;
    };

    static constexpr int kCreationRetries = 3;  ///< more creations while no payment page comes
    static constexpr int kQuickQueries = 3;     ///< more queries straight after the player is done
    static constexpr double kFirstDelaySeconds = 10;
    static constexpr double kLongestDelaySeconds = 15 * 60;

    DepositOrders(LAPI& api, Hooks hooks);
    ~DepositOrders();
    DepositOrders(const DepositOrders&) = delete;
    DepositOrders& operator=(const DepositOrders&) = delete;

    /// Starts buying a pack of `diamonds` for `cash` dollars; false while another creation runs.
    bool Buy(int pack, double cash, int diamonds);
    /// The player says the payment is made: the latest order is asked about at once.
    void Done();
    /// The player leaves the payment page without saying it is paid. The order stays pending and
    /// is asked about later, as the player may have paid all the same.
    void Cancel();
    /// Asks about a pending order now.
    void AskAgain(const std::string& appOrderId);
    /// The store's check: asks about every pending order now, the player waiting for the answers.
    void AskAgainAll();
    /// Each frame: moves the transfers on and asks about the pending orders that are due; the
    /// first call asks about every pending order, as one left by a quit or a kill may be paid.
    void Update();

    /// A creation or a query is waiting for the pay center.
    bool Busy() const { return creating_ || !asking_.empty(); }
    /// The player waits for the pay center: a creation, or the queries after Done.
    bool PlayerWaits() const { return creating_ || !waited_.empty(); }
    /// The order of the latest Buy, once the pay center has made it.
    const std::string& CurrentOrder() const { return currentOrder_; }
    const std::string& PaymentAddress() const { return paymentAddress_; }

    static std::string SuccessText();
    static std::string FailureText();
    static std::string NotConfirmedText();
    static std::string CancelledText();

private:
    void Create(int pack, double cash, int diamonds, int creationsLeft);
    void Created(int pack, double cash, int diamonds, int creationsLeft, const std::optional<CreatedOrder>& order);
    void Query(const std::string& appOrderId, int quickLeft);
    void Answered(const std::string& appOrderId, OrderStatus status, int quickLeft);
    void Notify(const std::string& text) const;
    /// Ends the queries the player waits for, when they were about this order.
    void Settle(const std::string& appOrderId, Settlement settlement);

    LAPI& api_;
    Hooks hooks_;
    bool creating_ = false;
    std::size_t noticesAtCreation_ = 0;
    bool askedAtStart_ = false;
    std::set<std::string> asking_;
    std::string currentOrder_;
    std::set<std::string> waited_;  ///< the orders whose queries the player waits for (Done, the store's check)
    std::string paymentAddress_;
};
