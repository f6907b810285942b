#pragma once

#include <array>
#include <string>

#include "purchase/PurchaseService.hpp"

/// The client of the platform's purchasing service. Without a service (the desktop) it stays
/// uninitialised and every buy is refused with a log; the diamond store itself pays through the
/// pay center's deposit page, not through this client.
class IAPManager final {
public:
    struct StoreProduct {
        const char* packName;
        const char* productId;
        int diamonds;
        double price;  ///< dollars, as the platform store lists it
    };
    static constexpr std::array<StoreProduct, 6> kProducts{{{"package1", "com.your.package1", 20, 0.99},
                                                            {"package2", "com.your.package2", 120, 4.99},
                                                            {"package3", "com.your.package3", 250, 9.99},
                                                            {"package4", "com.your.package4", 450, 19.99},
                                                            {"package5", "com.your.package5", 650, 29.99},
                                                            {"package6", "com.your.package6", 1100, 49.99}}};

    /// Starts with the platform's service, or nullptr where there is none.
    explicit IAPManager(PurchaseService* service);

    bool IsInitialized() const { return initialised_; }
    /// "package1".."package6"; any other name does nothing.
    void PurchasePackage(const std::string& packName);
    void BuyProductID(const std::string& productId);
    /// A completed purchase: a known product adds its diamonds and is taken (true); an unknown
    /// one is logged and refused (false), so that nothing is charged without diamonds.
    bool ProcessPurchase(const std::string& productId);

private:
    PurchaseService* service_;
    bool initialised_ = false;
};
