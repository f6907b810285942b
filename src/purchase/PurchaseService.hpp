#pragma once

#include <functional>
#include <string>
#include <vector>

/// A platform's in-app purchasing service, as IAPManager drives it; the desktop has none.
class PurchaseService {
public:
    enum class ProductType { Consumable, NonConsumable };
    struct Product {
        std::string id;
        ProductType type;
    };
    /// What the service reports back; each runs on the game's main loop.
    struct Listener {
        std::function<void()> initialised;
        std::function<void(const std::string& reason)> initialiseFailed;
        /// A purchase completed: true when the game took it (the service then closes it).
        std::function<bool(const std::string& productId)> purchased;
        std::function<void(const std::string& productId, const std::string& reason)> purchaseFailed;
    };

    virtual ~PurchaseService() = default;
    virtual void Initialise(const std::vector<Product>& products, Listener listener) = 0;
    /// True when productId is registered and on sale.
    virtual bool Sells(const std::string& productId) const = 0;
    virtual void Buy(const std::string& productId) = 0;
};
