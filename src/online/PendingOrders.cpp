/*
 * Keeps diamond orders in the preferences so that they outlast a run. One key holds a
 * comma-separated list of order numbers, and each order has its own JSON record under a key made
 * from its number. Add creates an order; Reschedule, Credit and Close first read the stored record
 * and act only while it is pending, so an order leaves that state once. Add, Credit and Close
 * finish with Recount, which refreshes the number shown in payCenterState.
 */
#include "online/PendingOrders.hpp"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "online/PayCenterState.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Log;
using platform::Preferences;

namespace {
constexpr const char* kIndexKey = "pay_center.orders";
// Indexed by the numeric value of OrderState, so the order must match the enum. The texts are
// saved in the records: after a change to one, StateOf no longer knows it and older orders read as
// damaged.
constexpr const char* kStates[] = {"pending", "credited", "refused", "expired"};

std::string OrderKey(const std::string& appOrderId) { return "pay_center.order." + appOrderId; }

std::vector<std::string> Index() {
    std::vector<std::string> ids;
    std::istringstream list(Preferences::GetString(kIndexKey));
    for (std::string id; std::getline(list, id, ',');) {
        // An empty list, or a doubled comma as in "A1,,A2", yields no empty number.
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

std::string StateName(OrderState state) { return kStates[static_cast<int>(state)]; }

std::optional<OrderState> StateOf(const std::string& name) {
    for (int i = 0; i < 4; ++i) {
        if (name == kStates[i]) return static_cast<OrderState>(i);
    }
    return std::nullopt;
}

// Gives all or nothing: a missing key or a wrong type throws inside the try and becomes nullopt.
// Text that is not JSON parses to a discarded value, which is not an object either.
std::optional<StoredOrder> Parse(const std::string& appOrderId, const std::string& text) {
    const auto stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) return std::nullopt;
    try {
        StoredOrder order;
        order.appOrderId = appOrderId;
        order.orderNo = stored.at("order_no").get<std::string>();
        order.pack = stored.at("pack").get<int>();
        order.diamonds = stored.at("diamonds").get<int>();
        order.createdAt = stored.at("created_at").get<double>();
        order.nextQueryAt = stored.at("next_query_at").get<double>();
        order.delay = stored.at("delay").get<double>();
        const auto state = StateOf(stored.at("state").get<std::string>());
        // An order without a positive number of diamonds counts as damaged, so Credit can take an
        // unchanged balance to mean that nothing was added.
        if (!state || order.diamonds <= 0) return std::nullopt;
        order.state = *state;
        return order;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
}  // namespace

// Replaces the whole record but leaves the list alone; All sees an order only when Add has listed
// its number.
void PendingOrders::Store(const StoredOrder& order) {
    const nlohmann::json stored = {{"order_no", order.orderNo},      {"pack", order.pack},   {"diamonds", order.diamonds},
                                   {"created_at", order.createdAt},  {"delay", order.delay}, {"next_query_at", order.nextQueryAt},
                                   {"state", StateName(order.state)}};
    Preferences::SetString(OrderKey(order.appOrderId), stored.dump());
}

void PendingOrders::Add(const StoredOrder& order) {
    // Covers both the list entry and the record, which are of use only together.
    Preferences::Transaction adding;
    auto ids = Index();
    // Adding a known number again overwrites its record without listing it twice, so All does not
    // return it twice.
    if (std::find(ids.begin(), ids.end(), order.appOrderId) == ids.end()) {
        const std::string list = Preferences::GetString(kIndexKey);
        Preferences::SetString(kIndexKey, list.empty() ? order.appOrderId : list + "," + order.appOrderId);
    }
    Store(order);
    Recount();
}

void PendingOrders::Reschedule(const StoredOrder& order) {
    // The caller's copy may be older than the record. Without this look at the stored state, a
    // late reschedule could write "pending" over a credited order, which could then be credited
    // again.
    const auto stored = Find(order.appOrderId);
    if (!stored || stored->state != OrderState::Pending) return;
    Store(order);
}

std::optional<StoredOrder> PendingOrders::Find(const std::string& appOrderId) {
    const auto text = Preferences::GetString(OrderKey(appOrderId));
    if (text.empty()) return std::nullopt;
    auto order = Parse(appOrderId, text);
    // The record is kept, not erased, and the order is skipped by All, Credit and Close.
    if (!order) Log::Error("the stored diamond order {} is damaged and is left as it is", appOrderId);
    return order;
}

std::vector<StoredOrder> PendingOrders::All() {
    std::vector<StoredOrder> orders;
    for (const auto& id : Index()) {
        if (auto order = Find(id)) orders.push_back(*order);
    }
    return orders;
}

std::vector<StoredOrder> PendingOrders::Pending() {
    auto orders = All();
    std::erase_if(orders, [](const StoredOrder& order) { return order.state != OrderState::Pending; });
    return orders;
}

// True only for the call that adds the diamonds. A second call for the same order finds it
// credited and returns false.
bool PendingOrders::Credit(const std::string& appOrderId) {
    auto order = Find(appOrderId);
    if (!order || order->state != OrderState::Pending) return false;
    const int before = profileState.player.diamond;
    // The diamonds and the mark go in one commit: a kill leaves both or neither.
    Preferences::Transaction credit;
    VariableSystem::AddDiamond(order->diamonds);
    // The balance did not move, so the order is left pending and a later call can try again.
    if (profileState.player.diamond == before) return false;
    order->state = OrderState::Credited;
    Store(*order);
    Log::Info("diamond order {}: {} diamonds credited", appOrderId, order->diamonds);
    Recount();
    return true;
}

// Only a pending order can be closed: one already credited stays credited even if an expiry
// arrives afterwards.
void PendingOrders::Close(const std::string& appOrderId, OrderState state) {
    auto order = Find(appOrderId);
    if (!order || order->state != OrderState::Pending) return;
    order->state = state;
    Store(*order);
    Log::Info("diamond order {}: {}", appOrderId, StateName(state));
    Recount();
}

// Counts the stored records afresh instead of adjusting a counter, so the number is also right for
// orders left by an earlier run. Damaged records are not counted.
void PendingOrders::Recount() { payCenterState.pendingOrders = static_cast<int>(Pending().size()); }
