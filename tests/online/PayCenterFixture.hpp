/*
 * Sets up a complete purchase on one machine: a fresh profile, a pay center answering over TLS and
 * the real client between them. SetUp builds them in the order they depend on each other, and
 * TearDown takes them apart the other way round. Tests start a purchase, then drive it with
 * StepUntil, which calls DepositOrders::Update as the game loop would. What the client does in
 * return collects in the opened_, notices_ and settlements_ lists, which the tests read.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/LanguageTables.hpp"
#include "online/DepositOrders.hpp"
#include "online/LAPI.hpp"
#include "online/PayCenterStandIn.hpp"
#include "online/TestCertificates.hpp"
#include "platform/CurlHttpService.hpp"
#include "profile/ProfileFixture.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

namespace testsupport {

/// A player's profile, the real client over HTTPS, and the stand-in pay center on 127.0.0.1.
class PayCenterTest : public ProfileTest {
protected:
    static constexpr const char* kKey = "K3yK3yK3yK3yK3y1";
    static constexpr const char* kSecret = "S3cretS3cretS3cretS3cretS3cret12";

    void SetUp() override {
        ProfileTest::SetUp();
        VariableSystem::Start();
        // The notices of a purchase come from the text tables, in the fresh profile's language
        // whatever an earlier test of the same process chose.
        LanguageTables::EnsureGeneral();
        LanguageTables::Select(profileState.player.language);
        certificates_ = TestCertificates::Make(certificateDir_.Path());
        standIn_ = std::make_unique<PayCenterStandIn>(certificates_, kKey, kSecret);
        StartClient(certificates_.caFile);
    }
    void TearDown() override {
        StopClient();
        standIn_.reset();
        ProfileTest::TearDown();
    }

    PayCenterSettings Settings(const std::filesystem::path& caFile) const {
        PayCenterSettings settings;
        settings.baseUrl = standIn_->BaseUrl();
        settings.appKey = kKey;
        settings.appSecret = kSecret;
        settings.caFile = caFile;
        // One second a try keeps the hanging-server test to about four seconds; the default is 30
        // a try.
        settings.timeoutSeconds = 1;
        return settings;
    }
    void StartClient(const std::filesystem::path& caFile) {
        // Makes a second call possible, for instance with another CA file. Without it, assigning
        // http_ would destroy the service while the old api_ still used it.
        StopClient();
        http_ = std::make_unique<platform::CurlHttpService>();
        api_ = std::make_unique<LAPI>(*http_, Settings(caFile), profileState.player.app_user_id);
        // Notices of the client and of the deposit orders land in the same list, so back() is the
        // latest from either.
        api_->SetNotice([this](const std::string& text) { notices_.push_back(text); });
        deposit_ = std::make_unique<DepositOrders>(
            *api_, DepositOrders::Hooks{.openPaymentAddress = [this](const CreatedOrder& order) { opened_.push_back(order.url); },
                                        .notice = [this](const std::string& text) { notices_.push_back(text); },
                                        .settled = [this](const std::string&,
                                                          DepositOrders::Settlement settlement) { settlements_.push_back(settlement); }});
    }
    void StopClient() {
        // Users go before what they use: the orders hold the client and the client holds the HTTP
        // service.
        deposit_.reset();
        api_.reset();
        http_.reset();
    }

    /// Steps the game loop (one Update a frame) until `done` or `seconds` of real time; gives
    /// the frames stepped and keeps the longest one.
    int StepUntil(const std::function<bool()>& done, double seconds = 5) {
        using Clock = std::chrono::steady_clock;
        // Measured on the steady clock, because tests move WallClock by hours and that must not
        // end the wait.
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        int frames = 0;
        // `done` is asked first, so a condition that already holds costs no frame. Running out of
        // time isn't reported; the caller has to check the result itself.
        while (!done() && Clock::now() < end) {
            const auto start = Clock::now();
            deposit_->Update();
            // Times Update alone, without the sleep below, so a long value means the game loop
            // itself was held up.
            longestFrame_ = std::max(longestFrame_, std::chrono::duration<double>(Clock::now() - start).count());
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
    // Says that nothing is running, not that the order is settled: an unpaid order can be pending
    // while this is true.
    bool Idle() const { return !deposit_->Busy() && api_->InFlight() == 0; }

    /// Buys a pack and steps until the payment address is handed over; gives its order number.
    std::string BuyUntilPaymentPage(int pack, double cash, int diamonds) {
        // Counted beforehand so that the address of an earlier purchase in the same test can't end
        // the wait.
        const std::size_t before = opened_.size();
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and can't be used
        // in a function that gives a string.
        EXPECT_TRUE(deposit_->Buy(pack, cash, diamonds));
        StepUntil([&] { return opened_.size() > before; });
        EXPECT_EQ(opened_.size(), before + 1);
        return deposit_->CurrentOrder();
    }
    std::string OrderNoOf(const std::string& appOrderId) const {
        for (const auto& [orderNo, id] : standIn_->Orders()) {
            if (id == appOrderId) return orderNo;
        }
        return "";
    }

    TempDir certificateDir_;
    TestCertificates certificates_;
    std::unique_ptr<PayCenterStandIn> standIn_;
    std::unique_ptr<platform::CurlHttpService> http_;
    std::unique_ptr<LAPI> api_;
    std::unique_ptr<DepositOrders> deposit_;
    std::vector<std::string> opened_;
    std::vector<std::string> notices_;
    std::vector<DepositOrders::Settlement> settlements_;
    // In seconds, and kept over all StepUntil calls of a test.
    double longestFrame_ = 0;
};

}  // namespace testsupport
