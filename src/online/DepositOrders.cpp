#include "online/DepositOrders.hpp"

#include <algorithm>

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "online/LAPI.hpp"
#include "online/LTools.hpp"
#include "platform/Log.hpp"
#include "platform/WallClock.hpp"

using platform::Log;
using platform::WallClock;

DepositOrders::DepositOrders(LAPI& api, Hooks hooks) : api_(api), hooks_(std::move(hooks)) {}

// The requests in flight answer to this object; none may outlive it.
DepositOrders::~DepositOrders() { api_.ClearAllRequest(); }

std::string DepositOrders::SuccessText() { return LanguageTables::Text(TextKey::Deposit_success); }

std::string DepositOrders::FailureText() { return LanguageTables::Text(TextKey::Deposit_failed); }

std::string DepositOrders::NotConfirmedText() { return LanguageTables::Text(TextKey::Deposit_not_confirmed); }

std::string DepositOrders::CancelledText() { return LanguageTables::Text(TextKey::Deposit_cancelled); }

void DepositOrders::Notify(const std::string& text) const {
    if (hooks_.notice) hooks_.notice(text);
}

bool DepositOrders::Buy(int pack, double cash, int diamonds) {
    if (creating_ || !(cash > 0) || diamonds <= 0) return false;
    Create(pack, cash, diamonds, kCreationRetries);
    return true;
}

void DepositOrders::Create(int pack, double cash, int diamonds, int creationsLeft) {
    creating_ = true;
    noticesAtCreation_ = api_.NoticesShown();
    const std::string appOrderId = LTools::GenOneOrderNum();
    LServer::CreatePaypalOrder(api_, cash, appOrderId,
                               [this, pack, cash, diamonds, creationsLeft](const std::optional<CreatedOrder>& order) {
                                   Created(pack, cash, diamonds, creationsLeft, order);
                               });
}

void DepositOrders::Created(int pack, double cash, int diamonds, int creationsLeft, const std::optional<CreatedOrder>& order) {
    creating_ = false;
    if (order && order->step == "webview") {
        const double now = WallClock::NowSeconds();
        // Stored before the player can pay: a quit or a kill from here on still gets the diamonds.
        PendingOrders::Add(
            {order->appOrderId, order->orderNo, pack, diamonds, now, now + kFirstDelaySeconds, kFirstDelaySeconds, OrderState::Pending});
        currentOrder_ = order->appOrderId;
        paymentAddress_ = order->url;
        if (hooks_.openPaymentAddress) hooks_.openPaymentAddress(*order);
        return;
    }
    if (order && creationsLeft > 0) {
        Create(pack, cash, diamonds, creationsLeft - 1);
        return;
    }
    // The pay center's own notice says why; a second one would hide it.
    if (api_.NoticesShown() == noticesAtCreation_) Notify(FailureText());
}

void DepositOrders::Done() {
    if (currentOrder_.empty()) return;
    const auto order = PendingOrders::Find(currentOrder_);
    if (order && order->state == OrderState::Credited) {
        // Credited already (a query of its own found it paid): nothing more to wait for.
        Settle(currentOrder_, Settlement::Credited);
        return;
    }
    waited_.insert(currentOrder_);
    Query(currentOrder_, kQuickQueries);
    // The order is no longer pending (refused or expired) or is asked about already.
    if (!asking_.contains(currentOrder_)) Settle(currentOrder_, order ? Settlement::Refused : Settlement::NotYetPaid);
}

void DepositOrders::Cancel() {
    if (currentOrder_.empty()) return;
    Log::Info("diamond order {}: the player left the payment page; it stays pending", currentOrder_);
    Notify(CancelledText());
}

void DepositOrders::Settle(const std::string& appOrderId, Settlement settlement) {
    // A credit is told also when nobody waits for it: the deposit page of that order closes.
    if (!waited_.erase(appOrderId) && settlement != Settlement::Credited) return;
    if (hooks_.settled) hooks_.settled(appOrderId, settlement);
}

void DepositOrders::AskAgain(const std::string& appOrderId) { Query(appOrderId, 0); }

void DepositOrders::AskAgainAll() {
    // An order asked about already is answered to the player all the same.
    for (const auto& order : PendingOrders::Pending()) {
        waited_.insert(order.appOrderId);
        Query(order.appOrderId, 0);
    }
}

void DepositOrders::Update() {
    api_.Update();
    const double now = WallClock::NowSeconds();
    for (const auto& order : PendingOrders::Pending()) {
        if (!askedAtStart_ || order.nextQueryAt <= now) Query(order.appOrderId, 0);
    }
    askedAtStart_ = true;
}

void DepositOrders::Query(const std::string& appOrderId, int quickLeft) {
    const auto order = PendingOrders::Find(appOrderId);
    if (!order || order->state != OrderState::Pending || asking_.contains(appOrderId)) return;
    asking_.insert(appOrderId);
    LServer::QueryOrder(api_, order->orderNo,
                        [this, appOrderId, quickLeft](OrderStatus status) { Answered(appOrderId, status, quickLeft); });
}

void DepositOrders::Answered(const std::string& appOrderId, OrderStatus status, int quickLeft) {
    asking_.erase(appOrderId);
    auto order = PendingOrders::Find(appOrderId);
    if (!order) return;
    if (status == OrderStatus::Paid) {
        if (PendingOrders::Credit(appOrderId)) {
            Notify(SuccessText());
            Settle(appOrderId, Settlement::Credited);
        }
        return;
    }
    if (status == OrderStatus::Refused) {
        PendingOrders::Close(appOrderId, OrderState::Refused);
        Notify(FailureText());
        Settle(appOrderId, Settlement::Refused);
        return;
    }
    const double now = WallClock::NowSeconds();
    if (now >= order->createdAt + api_.Settings().orderExpiryHours * 3600) {
        PendingOrders::Close(appOrderId, OrderState::Expired);
        Settle(appOrderId, Settlement::Refused);
        return;
    }
    // A pay center that does not answer is not asked again at once: its retries took long enough.
    if (quickLeft > 0 && status == OrderStatus::Unpaid) {
        Query(appOrderId, quickLeft - 1);
        return;
    }
    // Not paid yet: the pay center may confirm later, so the order waits longer each time.
    order->nextQueryAt = now + order->delay;
    order->delay = std::min(order->delay * 2, kLongestDelaySeconds);
    PendingOrders::Reschedule(*order);
    if (waited_.contains(appOrderId)) {
        Notify(NotConfirmedText());
        Settle(appOrderId, Settlement::NotYetPaid);
    }
    Log::Info("diamond order {}: not paid yet, asked again in {} s", appOrderId, static_cast<int>(order->nextQueryAt - now));
}
