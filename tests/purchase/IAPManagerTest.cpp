/*
 * Tests IAPManager against a fake purchase service, with no real store behind it. The manager
 * hands its products and a listener to the service when it is built, PurchasePackage turns a
 * package name into a store id for Buy, and the listener's purchased callback adds the diamonds. A
 * manager built on a null service stays uninitialised and refuses to buy.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.hpp"
#include "profile/ProfileFixture.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "purchase/IAPManager.hpp"

namespace {

using platform::LogLevel;

// A platform service that sells what it was given and records what it was asked.
class FakeService final : public PurchaseService {
public:
    // Answers at once, so the manager is initialised when its constructor returns. Products and
    // listener are stored before the callback, which may already ask Sells.
    void Initialise(const std::vector<Product>& products, Listener listener) override {
        products_ = products;
        listener_ = std::move(listener);
        listener_.initialised();
    }
    bool Sells(const std::string& productId) const override {
        for (const Product& product : products_)
            if (product.id == productId) return true;
        return false;
    }
    // Only records the id. No purchase completes by itself; a test calls listener_.purchased to
    // finish one.
    void Buy(const std::string& productId) override { bought.push_back(productId); }

    std::vector<Product> products_;
    Listener listener_;
    std::vector<std::string> bought;
};

class IAPManagerTest : public testsupport::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        VariableSystem::Start();
    }
};

TEST_F(IAPManagerTest, OnTheDesktopEveryBuyIsRefusedWithItsLogAndNothingIsAdded) {
    IAPManager client(nullptr);
    EXPECT_FALSE(client.IsInitialized());
    const int diamonds = profileState.player.diamond;
    client.PurchasePackage("package6");
    EXPECT_TRUE(log_.Has(LogLevel::Info, {"BuyProductID FAIL. Not initialized."}));
    EXPECT_EQ(profileState.player.diamond, diamonds);
}

TEST_F(IAPManagerTest, PacksAreRegisteredAsConsumableAndBoughtByTheirStoreIds) {
    FakeService service;
    IAPManager client(&service);
    ASSERT_TRUE(client.IsInitialized());
    ASSERT_EQ(service.products_.size(), 6u);
    for (const auto& product : service.products_) EXPECT_EQ(product.type, PurchaseService::ProductType::Consumable) << product.id;
    client.PurchasePackage("package3");
    // One past the six registered packs: it must not reach the service, so bought holds package3
    // alone.
    client.PurchasePackage("package7");
    EXPECT_EQ(service.bought, (std::vector<std::string>{"com.your.package3"}));
}

TEST_F(IAPManagerTest, ACompletedPurchaseAddsItsDiamondsAndAnUnknownProductFails) {
    FakeService service;
    IAPManager client(&service);
    const int diamonds = profileState.player.diamond;
    // No Buy came before this, so the diamonds depend only on the product id reported by the
    // service.
    EXPECT_TRUE(service.listener_.purchased("com.your.package6"));
    EXPECT_EQ(profileState.player.diamond, diamonds + 1100);
    EXPECT_FALSE(service.listener_.purchased("com.other.gold")) << "an unknown product is not reported complete";
    EXPECT_EQ(profileState.player.diamond, diamonds + 1100);
    EXPECT_TRUE(log_.Has(LogLevel::Info, {"ProcessPurchase: FAIL. Unrecognized product: 'com.other.gold'"}));
}

}  // namespace
