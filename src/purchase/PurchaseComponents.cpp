/*
 * Ties the handler names of the diamond store's buttons to DialogInapp's methods; a handler passes
 * no pack number, so each pack has its own name, "Buy3" for pack 3.
 */
#include "purchase/PurchaseComponents.hpp"

#include "platform/ComponentRegistry.hpp"
#include "purchase/DialogInapp.hpp"

using platform::ComponentRegistry;

void RegisterPurchaseComponents() {
    ComponentRegistry::Register<DialogInapp>("DialogInapp")
        .Handler("Buy1", &DialogInapp::Buy1)
        .Handler("Buy2", &DialogInapp::Buy2)
        .Handler("Buy3", &DialogInapp::Buy3)
        .Handler("Buy4", &DialogInapp::Buy4)
        .Handler("Buy5", &DialogInapp::Buy5)
        .Handler("Buy6", &DialogInapp::Buy6)
        .Handler("AskAgain", &DialogInapp::AskAgain)
        .Handler("Close", &DialogInapp::Close);
}
