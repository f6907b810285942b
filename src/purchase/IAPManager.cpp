/*
 * Registers the product table with the platform's purchasing service and turns its reports into
 * diamonds. The constructor hands over the products and the listener, and the initialised report
 * opens the way for buys. A buy only asks the service; the diamonds come later, when the purchased
 * report reaches ProcessPurchase.
 */
#include "purchase/IAPManager.hpp"

#include <vector>

#include "platform/Log.hpp"
#include "profile/VariableSystem.hpp"

using platform::Log;

IAPManager::IAPManager(PurchaseService* service) : service_(service) {
    if (!service_) {
        Log::Info("OnInitializeFailed: error PurchasingUnavailable");
        return;
    }
    // Diamond packs are bought again and again: consumable, never restored.
    std::vector<PurchaseService::Product> products;
    for (const StoreProduct& product : kProducts) products.push_back({product.productId, PurchaseService::ProductType::Consumable});
    // The callbacks keep this, so the manager must stay alive and in place for as long as the
    // service can report.
    service_->Initialise(products,
                         {.initialised =
                              [this] {
                                  initialised_ = true;
                                  Log::Info("OnInitialized: PASS");
                              },
                          .initialiseFailed = [](const std::string& reason) { Log::Info("OnInitializeFailed: error {}", reason); },
                          .purchased = [this](const std::string& productId) { return ProcessPurchase(productId); },
                          .purchaseFailed =
                              [](const std::string& productId, const std::string& reason) {
                                  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
                              }});
}

void IAPManager::PurchasePackage(const std::string& packName) {
    for (const StoreProduct& product : kProducts)
        if (packName == product.packName) return BuyProductID(product.productId);
}

void IAPManager::BuyProductID(const std::string& productId) {
    // initialised_ turns true only in the service's report, so a buy that comes before it is
    // refused too.
    if (!initialised_ || !service_) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    if (!service_->Sells(productId)) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Info("Purchasing product asychronously: '{}'", productId);
    service_->Buy(productId);
}

bool IAPManager::ProcessPurchase(const std::string& productId) {
    for (const StoreProduct& product : kProducts)
        if (productId == product.productId) {
            // AddDiamond stores the balance before true goes back, so the service closes the
            // purchase after the diamonds are in: "com.your.package2" adds 120.
            VariableSystem::AddDiamond(product.diamonds);
            return true;
        }
    Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{}'", productId);
    return false;
}
