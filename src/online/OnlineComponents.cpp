/*
 * Connects the pay center's screens and values to the rest of the game by name. One function
 * registers two components with their click handlers; the other declares fields of the shared
 * payCenterState and a reset for PayCenterClient.
 */
#include "online/OnlineComponents.hpp"

#include "common/ProcessValues.hpp"
#include "online/LGoTarget.hpp"
#include "online/PayCenterClient.hpp"
#include "online/PayCenterState.hpp"
#include "online/ShopDetailUICtr.hpp"
#include "platform/ComponentRegistry.hpp"

void RegisterOnlineComponents() {
    using platform::ComponentRegistry;
    // Handler names are plain strings beside member pointers, so renaming a method in C++ does not
    // change the name it is registered under.
    ComponentRegistry::Register<LGoTarget>("LGoTarget")
        .Handler("Done_Click", &LGoTarget::Done_Click)
        .Handler("Cancel_Click", &LGoTarget::Cancel_Click);
    ComponentRegistry::Register<ShopDetailUICtr>("ShopDetailUICtr")
        .Handler("GoPayPal", &ShopDetailUICtr::GoPayPal)
        .Handler("Close", &ShopDetailUICtr::Close);
}

void ExposePayCenterValues() {
    ProcessValues::DeclareField("PayCenter.settings", payCenterState, &PayCenterState::settings);
    ProcessValues::DeclareField("LAPI.lastRequest", payCenterState, &PayCenterState::lastRequest);
    ProcessValues::DeclareField("LGoTarget.url", payCenterState, &PayCenterState::paymentAddress);
    ProcessValues::DeclareField("ShopDetailUICtr.app_oder_id", payCenterState, &PayCenterState::pageOrder);
    ProcessValues::DeclareField("PendingOrders.pending", payCenterState, &PayCenterState::pendingOrders);
    // Registered with its reset function alone; no field is declared for it.
    ProcessValues::ResetOnly("PayCenterClient.hidden", &PayCenterClient::ResetHidden);
}
