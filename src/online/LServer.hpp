#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class LAPI;

/// What the pay center answered to an order creation, every field checked.
struct CreatedOrder {
    std::string appOrderId;  ///< the number this game gave the order
    std::string orderNo;     ///< the pay center's number, used to ask about it
    std::string step;        ///< "webview": the player pays at `url`
    std::string url;
    std::vector<std::string> monitor;  ///< address fragments that end the payment page
};

/// The pay center's word on an order: paid, refused (it will never be paid), or not yet; Unknown
/// when no valid answer came.
enum class OrderStatus { Paid, Refused, Unpaid, Unknown };

/// The two operations of the pay center.
class LServer final {
public:
    using Created = std::function<void(const std::optional<CreatedOrder>& order)>;
    using Queried = std::function<void(OrderStatus status)>;

    static constexpr const char* kCreatePath = "payments/paypal";
    static constexpr const char* kQueryPath = "client/orders/query";
    static constexpr std::size_t kLongestField = 256;
    static constexpr std::size_t kLongestAddress = 4096;

    /// Asks for a PayPal order of this amount under the game's own order number; `done` gets the
    /// checked answer, or nullopt when the call failed or the answer is wrong.
    static void CreatePaypalOrder(LAPI& api, double amount, const std::string& appOrderId, Created done);
    static void QueryOrder(LAPI& api, const std::string& orderNo, Queried done);

    /// The creation answer's fields, checked against the order asked for; nullopt when any is wrong.
    static std::optional<CreatedOrder> ReadCreated(const LAPI& api, const std::string& appOrderId, const nlohmann::json& data);
    /// The pay center's order states: "3" paid, "4" refused, anything else not yet paid; Unknown
    /// for an answer about another order.
    static OrderStatus ReadQueried(const std::string& orderNo, const nlohmann::json& data);
};
