#pragma once

#include <optional>
#include <string>
#include <vector>

/// Where an order stands in the game's own books.
enum class OrderState { Pending, Credited, Refused, Expired };

/// A diamond pack order the pay center knows about.
struct StoredOrder {
    std::string appOrderId;
    std::string orderNo;
    int pack = 0;
    int diamonds = 0;
    double createdAt = 0;    ///< wall-clock seconds
    double nextQueryAt = 0;  ///< when to ask the pay center again
    double delay = 0;        ///< the wait before the next query after this one
    OrderState state = OrderState::Pending;
};

/// The player's diamond pack orders, kept in the preference store under keys of their own, so that
/// an order survives a quit or a kill: stored before the player is sent to pay, credited once.
class PendingOrders final {
public:
    /// Stores a new order as pending.
    static void Add(const StoredOrder& order);
    /// Stores an order's new query time.
    static void Reschedule(const StoredOrder& order);
    static std::optional<StoredOrder> Find(const std::string& appOrderId);
    static std::vector<StoredOrder> All();
    static std::vector<StoredOrder> Pending();
    /// Adds the order's diamonds and marks it credited in one commit; false (and nothing changes)
    /// when the order is not pending, so a paid order is credited only once.
    static bool Credit(const std::string& appOrderId);
    /// Ends a pending order without diamonds (refused or expired).
    static void Close(const std::string& appOrderId, OrderState state);
    /// Counts the pending orders into the run's pay-center values (also done by every change here).
    static void Recount();

private:
    static void Store(const StoredOrder& order);
};
