#pragma once

#include <string>

/// What scripts and tests can see of the pay center in a run; the pay center's own operations
/// write it (PayCenterClient, LAPI, PendingOrders, LGoTarget, ShopDetailUICtr).
struct PayCenterState {
    /// "absent" (no settings file: purchases are not available), "loaded", or "unusable".
    std::string settings = "absent";
    /// The last request: its path and how it ended ("payments/paypal: sent", "...: done",
    /// "...: HTTP 500", "...: not JSON", "...: refused"); never a field or the signature.
    std::string lastRequest;
    /// The payment address last handed to the browser (headless: only kept here).
    std::string paymentAddress;
    /// The pay center's order number of the deposit page's order.
    std::string pageOrder;
    /// Orders stored as pending: made at the pay center, not yet credited, refused or expired.
    int pendingOrders = 0;
};

inline PayCenterState payCenterState;
