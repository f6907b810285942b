/*
 * Asks the pay center to create an order or to tell the state of one, and checks the answers
 * before passing them on. Both calls build a request through LAPI, attach parameters and handlers,
 * and send it last. ReadCreated and ReadQueried turn the answer's data into a result for `done`; a
 * failed request or a wrong answer arrives there as nullopt for a creation and as Unknown for a
 * query.
 */
#include "online/LServer.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "online/LAPI.hpp"
#include "online/LTools.hpp"
#include "platform/Log.hpp"

using platform::Log;

namespace {
// Set on creations and queries alike; the repeats that DepositOrders makes by itself come on top
// of these.
constexpr int kRetries = 3;

// The number is stored and sent back as a query parameter, so only plain characters pass: "A-1_b"
// does, "A 1" and an empty text do not.
bool IsOrderNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_';
    });
}

// An absent or null monitor, or one without "sub_string", gives an empty list: nothing to watch. A
// wrong shape gives nullopt, which makes ReadCreated reject the whole order.
std::optional<std::vector<std::string>> ReadMonitor(const nlohmann::json& data) {
    std::vector<std::string> fragments;
    if (!data.contains("monitor") || data["monitor"].is_null()) return fragments;
    const auto& monitor = data["monitor"];
    if (!monitor.is_object()) return std::nullopt;
    if (!monitor.contains("sub_string")) return fragments;
    if (!monitor["sub_string"].is_array()) return std::nullopt;
    for (const auto& fragment : monitor["sub_string"]) {
        if (!fragment.is_string() || fragment.get<std::string>().size() > LServer::kLongestAddress) return std::nullopt;
        fragments.push_back(fragment.get<std::string>());
    }
    return fragments;
}
}  // namespace

std::optional<CreatedOrder> LServer::ReadCreated(const LAPI& api, const std::string& appOrderId, const nlohmann::json& data) {
    const auto answeredFor = LTools::GetString(data, "app_order_id", kLongestField);
    const auto orderNo = LTools::GetString(data, "order_no", kLongestField);
    const auto step = LTools::GetString(data, "step", kLongestField);
    // The answer must repeat the id generated for this purchase, or the order number of another
    // one could be stored under it.
    if (!answeredFor || *answeredFor != appOrderId) {
        Log::Warning("pay center {}: the answer is for another order", kCreatePath);
        return std::nullopt;
    }
    if (!orderNo || !IsOrderNumber(*orderNo) || !step) {
        Log::Warning("pay center {}: the answer has no valid order number or step", kCreatePath);
        return std::nullopt;
    }
    CreatedOrder order{*answeredFor, *orderNo, *step, "", {}};
    // Another step is still a valid answer, only without an address. DepositOrders::Created takes
    // it as a reason to create again while it has retries left, whereas nullopt ends the purchase
    // at once.
    if (order.step != "webview") return order;
    const auto url = LTools::GetString(data, "url", kLongestAddress);
    const auto monitor = ReadMonitor(data);
    if (!url || !api.Settings().AllowsAddress(*url) || !monitor) {
        Log::Warning("pay center {}: the payment address is missing, not https, or its fragments are wrong", kCreatePath);
        return std::nullopt;
    }
    order.url = *url;
    order.monitor = *monitor;
    return order;
}

OrderStatus LServer::ReadQueried(const std::string& orderNo, const nlohmann::json& data) {
    // An answer without "order_no" is accepted. One that is present but unreadable gives nullopt,
    // which differs from any text and so counts as another order.
    if (data.contains("order_no") && LTools::GetString(data, "order_no", kLongestField) != orderNo) {
        Log::Warning("pay center {}: the answer is for another order", kQueryPath);
        return OrderStatus::Unknown;
    }
    const auto status = LTools::GetInt(data, "status");
    // The difference matters to DepositOrders: Unpaid may be asked again at once, Unknown waits
    // for the next scheduled query. A status of 1 gives Unpaid, a missing one Unknown.
    if (!status) return OrderStatus::Unknown;
    if (*status == 3) return OrderStatus::Paid;
    if (*status == 4) return OrderStatus::Refused;
    return OrderStatus::Unpaid;
}

void LServer::CreatePaypalOrder(LAPI& api, double amount, const std::string& appOrderId, Created done) {
    auto& request = api.CreateRequest(kCreatePath, "post");
    request.AddParam("amount", LTools::ShortestDecimal(amount));
    request.AddParam("app_order_id", appOrderId);
    request.AddParam("callback_url", "http://");
    // The id is captured by value because the caller's string may be gone when the answer comes;
    // `api` can be a reference as it owns the request.
    request.AddSuccessedHandler([&api, appOrderId, done](const nlohmann::json& data) { done(ReadCreated(api, appOrderId, data)); });
    request.AddFailedHandler([done](int, const std::string&) { done(std::nullopt); });
    request.SetRetryTime(kRetries);
    request.Send(api.Settings().timeoutSeconds);
}

void LServer::QueryOrder(LAPI& api, const std::string& orderNo, Queried done) {
    auto& request = api.CreateRequest(kQueryPath, "get");
    request.AddParam("order_no", orderNo);
    request.AddSuccessedHandler([orderNo, done](const nlohmann::json& data) { done(ReadQueried(orderNo, data)); });
    // A failed transfer must not read as Refused, since DepositOrders closes a refused order for
    // good; Unknown keeps it pending until it expires.
    request.AddFailedHandler([done](int, const std::string&) { done(OrderStatus::Unknown); });
    request.SetRetryTime(kRetries);
    request.Send(api.Settings().timeoutSeconds);
}
