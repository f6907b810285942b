#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "online/LGoTarget.hpp"
#include "online/PayCenterStandIn.hpp"
#include "online/PayCenterState.hpp"
#include "online/PendingOrders.hpp"
#include "online/ShopDetailUICtr.hpp"
#include "online/TestCertificates.hpp"
#include "platform/WallClock.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/TempDir.hpp"

namespace {

using testsupport::PayCenterStandIn;
using testsupport::TestCertificates;

constexpr const char* kKey = "K3yK3yK3yK3yK3y1";
constexpr const char* kSecret = "S3cretS3cretS3cretS3cretS3cret12";
// Both prefixes end in a slash, so a control's name is appended directly.
constexpr const char* kPage = "AudioControl/UIShopDetail/content/";
constexpr const char* kWaitingPanel = "AudioControl/LGo/WebView/Main/";

/// The real game with a pay-center settings file naming the stand-in pay center on 127.0.0.1,
/// played by taps from the map.
class DiamondPurchase : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        certificates_ = TestCertificates::Make(certificateDir_.Path());
        standIn_ = std::make_unique<PayCenterStandIn>(certificates_, kKey, kSecret);
        WriteSettings(nlohmann::json{
            {"base_url", standIn_->BaseUrl()},
            {"app_key", kKey},
            {"app_secret", kSecret},
            {"ca_file", certificates_.caFile.string()},
            {"timeout_seconds",
             1}}.dump());
        Restart();
        GoToMap();
    }
    void TearDown() override {
        Stop();
        standIn_.reset();
        GameFixture::TearDown();
    }

    // The temporary stream replaces the old contents and closes at the end of the statement, so
    // the text is written out before a following Restart reads it.
    void WriteSettings(const std::string& text) { std::ofstream(PayCenterFile()) << text; }

    /// Steps the game in real time (the pay center answers over the network) until done.
    bool StepUntil(const std::function<bool()>& done, double seconds = 8) {
        // The limit runs on the steady clock, so moving platform::WallClock in a test neither
        // shortens nor extends it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is checked before the first step and before the limit, so one that already
        // holds costs no frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step(1);
            // A short pause per frame leaves the pay center time to answer instead of rushing
            // through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Map -> diamond button -> the pack's buy button: its deposit page.
    void OpenPack(int pack) {
        // Expects the map with no store open, so a test that opens a second pack must close the
        // page and the store first. An ASSERT that fails in here ends only this helper, not the
        // calling test.
        Tap("UI Root/Mission/Button/Diamond/Add");
        StepSeconds(1);
        ASSERT_TRUE(DiamondStoreShows());
        Tap("AudioControl/DialogInapp/Main/" + std::to_string(pack) + "/buy");
        StepSeconds(1);
        ASSERT_TRUE(ShopDetailUICtr::Shows());
    }
    std::string PageText(const std::string& row) { return Label(std::string(kPage) + "detail/" + row + "/text_num"); }
    // Also false when there is no LGoTarget, so "not waiting" alone does not show that a request
    // was ever made.
    bool PlayerWaits() const { return LGoTarget::Share() && LGoTarget::Share()->WaitingShows(); }
    bool WaitingPanelShows() const { return LGoTarget::Share() && LGoTarget::Share()->WebViewShows(); }
    /// The PayPal button, then the pay center's answer.
    void PayWithPayPal() {
        Tap(std::string(kPage) + "detail/method/btn_paypal");
        // Waits up to 12 seconds instead of the usual 8, because a failing creation is tried
        // several times and each try may last the full time-out. StepUntil checks first, so this
        // counts on the tap having put the wait up already.
        ASSERT_TRUE(StepUntil([this] { return !PlayerWaits(); }, 12));
        StepSeconds(0.5f);
    }
    std::string Toast() { return Label("AudioControl/Toast/Label"); }
    std::string OrderNoOfTheOpenedPage() const {
        const std::string& url = payCenterState.paymentAddress;
        // The order number is what follows the last slash of the payment address. With an empty
        // address, rfind gives npos, adding 1 wraps to 0, and the result is empty.
        return url.substr(url.rfind('/') + 1);
    }
    int Queries() const {
        int queries = 0;
        // Counts only order queries; requests that create a payment have another path.
        for (const auto& request : standIn_->Requests()) queries += request.path.ends_with("client/orders/query") ? 1 : 0;
        return queries;
    }

    testsupport::TempDir certificateDir_;
    TestCertificates certificates_;
    std::unique_ptr<PayCenterStandIn> standIn_;
};

TEST_F(DiamondPurchase, APackIsBoughtThroughTheDialogsAndCreditedOnceAlsoAfterARestart) {
    ASSERT_EQ(payCenterState.settings, "loaded") << "the settings file is read at start-up";
    const int before = profileState.player.diamond;
    OpenPack(3);
    EXPECT_EQ(PageText("amount"), "$20");
    EXPECT_EQ(PageText("earn"), "1200");
    EXPECT_EQ(PageText("new"), std::to_string(before + 1200));

    PayWithPayPal();
    ASSERT_TRUE(WaitingPanelShows());
    const std::string orderNo = OrderNoOfTheOpenedPage();
    EXPECT_EQ(payCenterState.paymentAddress, standIn_->BaseUrl() + "pay/" + orderNo);
    EXPECT_EQ(payCenterState.pageOrder, orderNo);
    EXPECT_EQ(payCenterState.pendingOrders, 1) << "stored before the player can pay";
    // An open order alone adds nothing; the balance moves only after a query finds it paid.
    EXPECT_EQ(profileState.player.diamond, before);

    standIn_->Pay(orderNo);
    Tap(std::string(kWaitingPanel) + "Done");
    ASSERT_TRUE(StepUntil([&] { return profileState.player.diamond != before; }));
    StepSeconds(1);
    EXPECT_EQ(profileState.player.diamond, before + 1200);
    EXPECT_EQ(Toast(), "Deposit Success");
    EXPECT_FALSE(ShopDetailUICtr::Shows()) << "the page closes once its order is credited";
    EXPECT_TRUE(DiamondStoreShows()) << "back to the store";
    EXPECT_EQ(payCenterState.pendingOrders, 0);
    EXPECT_EQ(payCenterState.lastRequest, "client/orders/query: done");

    Restart();
    GoToMap();
    // Gives the new run time to credit the order again if it were still pending. Without these
    // steps the balance check would pass too early to mean anything.
    StepSeconds(2);
    EXPECT_EQ(profileState.player.diamond, before + 1200) << "nothing is paid twice after a restart";
    for (const auto& request : standIn_->Requests()) EXPECT_TRUE(request.signatureValid) << request.path;
}

TEST_F(DiamondPurchase, AnOrderPaidAfterAQuitIsCreditedAtTheNextStart) {
    const int before = profileState.player.diamond;
    OpenPack(1);
    PayWithPayPal();
    ASSERT_TRUE(WaitingPanelShows());
    standIn_->Pay(OrderNoOfTheOpenedPage());
    // Done is never pressed, so the stored pending order is the only link to the payment. The next
    // run must find it, ask about it and add pack 1's 200 diamonds.
    Restart();  // the player quits before pressing Done
    GoToMap();
    ASSERT_TRUE(StepUntil([&] { return profileState.player.diamond != before; }));
    EXPECT_EQ(profileState.player.diamond, before + 200);
    EXPECT_EQ(payCenterState.pendingOrders, 0);
}

TEST_F(DiamondPurchase, TheWaitingPanelClosesOnceAndItsFirstAnswerCounts) {
    const int before = profileState.player.diamond;
    OpenPack(2);
    PayWithPayPal();
    standIn_->Pay(OrderNoOfTheOpenedPage());
    // Calling the handlers directly puts all three presses in with no frame between them. Had the
    // later ones counted, there would be a second query or a cancel notice instead of the success
    // toast.
    LGoTarget::Share()->Done_Click();
    LGoTarget::Share()->Cancel_Click();  // a second way out of the same opening does nothing
    LGoTarget::Share()->Done_Click();
    ASSERT_TRUE(StepUntil([&] { return profileState.player.diamond != before; }));
    StepSeconds(1);
    EXPECT_EQ(profileState.player.diamond, before + 500);
    EXPECT_EQ(Queries(), 1);
    EXPECT_EQ(Toast(), "Deposit Success");
}

TEST_F(DiamondPurchase, AnOrderFoundPaidWhileThePlayerIsStillInTheBrowserClosesThePageAndItsPanel) {
    const int before = profileState.player.diamond;
    OpenPack(2);
    PayWithPayPal();
    standIn_->Pay(OrderNoOfTheOpenedPage());
    platform::WallClock::Advance(15);  // the order's own query comes due
    // Nobody presses Done or Cancel here: the order's own timed query finds the payment, so the
    // game has to close the page and the panel by itself.
    ASSERT_TRUE(StepUntil([&] { return profileState.player.diamond != before; }));
    StepSeconds(1);
    EXPECT_EQ(profileState.player.diamond, before + 500);
    EXPECT_FALSE(ShopDetailUICtr::Shows());
    EXPECT_FALSE(WaitingPanelShows()) << "nothing is left to wait for";
    EXPECT_EQ(Queries(), 1) << "the panel's close asks nothing more";
}

TEST_F(DiamondPurchase, TheTotalAfterFollowsTheDiamondsHeldWhileThePageIsOpen) {
    OpenPack(3);
    profileState.player.diamond = 8;
    Step(1);
    // Pack 3 adds 1200, so 8 held gives 1208. With 9000 held the total is 10200, which the page
    // shortens to 10.2K. One step is enough for the page to pick up the new balance.
    EXPECT_EQ(PageText("new"), "1208");
    profileState.player.diamond = 9000;  // another order credited meanwhile
    Step(1);
    EXPECT_EQ(PageText("new"), "10.2K");
}

// Each way a purchase can fail, from the PayPal button on: diamonds unchanged and a clear notice.
struct Failure {
    const char* name;
    std::function<void(DiamondPurchase&, PayCenterStandIn&)> arrange;
    std::string notice;
};

TEST_F(DiamondPurchase, EveryFailedCreationLeavesTheDiamondsAndTellsThePlayer) {
    const std::string failed = "Deposit failed, please try again later";
    const std::vector<Failure> failures{
        {"not JSON", [](auto&, PayCenterStandIn& pay) { pay.AnswerNext(200, "<html>busy</html>"); }, failed},
        {"its own notice",
         [](auto&, PayCenterStandIn& pay) {
             // In this raw string the \n is a JSON escape, so the parsed message holds a line
             // break. The toast is expected to show it as a space on one line.
             pay.AnswerNext(200, R"({"status":0,"error":{"error_code":4004,"error_msg":"Daily limit\nreached"}})");
         },
         "Daily limit reached"},
        {"HTTP 500 on every retry",
         [](auto&, PayCenterStandIn& pay) {
             // The answer is queued four times so that the retries after the first 500 meet the
             // same failure and not a normal reply.
             for (int i = 0; i < 4; ++i) pay.AnswerNext(500, R"({"status":0})");
         },
         failed},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        const int before = profileState.player.diamond;
        OpenPack(1);
        failure.arrange(*this, *standIn_);
        PayWithPayPal();
        EXPECT_EQ(Toast(), failure.notice);
        EXPECT_FALSE(WaitingPanelShows());
        EXPECT_TRUE(payCenterState.paymentAddress.empty());
        EXPECT_TRUE(ShopDetailUICtr::Shows()) << "the page stays for another try";
        EXPECT_EQ(profileState.player.diamond, before);
        // The page stays open after a failure, so it and the store are closed to bring the next
        // round back to the map, where OpenPack starts.
        Tap(std::string(kPage) + "btn_close");
        StepSeconds(1);
        CloseDiamondStore();
    }
}

TEST_F(DiamondPurchase, WithThePayCenterDownThePurchaseFailsAndTheGameGoesOn) {
    const int before = profileState.player.diamond;
    // From here on nothing answers at the address in the settings. The pointer is empty, so the
    // rest of the test must not use it; TearDown's own reset then does nothing.
    standIn_.reset();
    OpenPack(1);
    PayWithPayPal();
    EXPECT_EQ(Toast(), "Deposit failed, please try again later");
    EXPECT_EQ(payCenterState.lastRequest, "payments/paypal: no answer");
    EXPECT_EQ(profileState.player.diamond, before);
    // No answer means no order number, so there is nothing to keep as pending.
    EXPECT_EQ(payCenterState.pendingOrders, 0);
}

TEST_F(DiamondPurchase, WhileThePayCenterHangsTheBusyOverlayTakesThePressesAndTheGameGoesOn) {
    const int before = profileState.player.diamond;
    OpenPack(1);
    standIn_->Hang(true);
    Tap(std::string(kPage) + "detail/method/btn_paypal");
    StepSeconds(0.5f);
    EXPECT_TRUE(PlayerWaits());
    EXPECT_TRUE(Exists("AudioControl/LGo/Waiting"));
    // Uses the driver directly because this press is meant to miss: a returned value reports that
    // it did not reach the button. The page still showing confirms it.
    EXPECT_TRUE(Driver().Tap(std::string(kPage) + "btn_close").has_value()) << "the page's close is under the overlay";
    EXPECT_TRUE(ShopDetailUICtr::Shows());
    // Each try ends at the settings' time-out; after the last one the player is told.
    ASSERT_TRUE(StepUntil([this] { return !PlayerWaits(); }, 12));
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("AudioControl/LGo/Waiting"));
    EXPECT_EQ(Toast(), "Deposit failed, please try again later");
    EXPECT_EQ(profileState.player.diamond, before);
    standIn_->Hang(false);
}

TEST_F(DiamondPurchase, CancelKeepsTheOrderForAPaymentTheGameMayLearnOfLater) {
    const int before = profileState.player.diamond;
    OpenPack(1);
    PayWithPayPal();
    Tap(std::string(kWaitingPanel) + "Cancel");
    StepSeconds(0.5f);
    EXPECT_EQ(Toast(), LanguageTables::Text("Deposit_cancelled"));
    EXPECT_FALSE(WaitingPanelShows());
    EXPECT_TRUE(ShopDetailUICtr::Shows());
    EXPECT_EQ(profileState.player.diamond, before);
    EXPECT_EQ(payCenterState.pendingOrders, 1);
    // Unlike Done, Cancel does not ask the pay center. The order stays pending, so a payment made
    // after all can still be credited later.
    EXPECT_EQ(Queries(), 0);
}

TEST_F(DiamondPurchase, TheStoreShowsTheOrdersWaitingForPaymentAndChecksThemOnRequest) {
    const std::string line = "AudioControl/DialogInapp/Main/Pending/";
    const int before = profileState.player.diamond;
    OpenPack(1);
    PayWithPayPal();
    const std::string orderNo = OrderNoOfTheOpenedPage();
    Tap(std::string(kWaitingPanel) + "Cancel");
    StepSeconds(0.5f);
    Tap(std::string(kPage) + "btn_close");
    StepSeconds(1);
    ASSERT_TRUE(Exists(line + "Label"));
    EXPECT_EQ(Label(line + "Label"), "Orders waiting for payment: 1");

    // The first check comes before the payment, so the order stays listed and the player is told
    // it is not confirmed. The second, after Pay, credits 200 and takes the line away.
    Tap(line + "AskAgain");
    ASSERT_TRUE(StepUntil([this] { return !PlayerWaits(); }));
    StepSeconds(0.5f);
    EXPECT_EQ(Toast(), LanguageTables::Text("Deposit_not_confirmed"));
    EXPECT_TRUE(Exists(line + "Label"));

    standIn_->Pay(orderNo);
    Tap(line + "AskAgain");
    ASSERT_TRUE(StepUntil([&] { return profileState.player.diamond != before; }));
    StepSeconds(0.5f);
    EXPECT_EQ(profileState.player.diamond, before + 200);
    EXPECT_EQ(Toast(), "Deposit Success");
    EXPECT_FALSE(Exists(line + "Label")) << "no order waits any more";
}

TEST_F(DiamondPurchase, DoneBeforePayingSaysTheOrderIsNotPaidYetAndKeepsIt) {
    const int before = profileState.player.diamond;
    OpenPack(1);
    PayWithPayPal();
    Tap(std::string(kWaitingPanel) + "Done");
    // Waits for the query and the panel both to end, since either may still be showing when the
    // other has gone.
    ASSERT_TRUE(StepUntil([this] { return !PlayerWaits() && !WaitingPanelShows(); }));
    StepSeconds(1);
    EXPECT_EQ(Toast(), LanguageTables::Text("Deposit_not_confirmed"));
    // The deposit page closes although nothing was credited, unlike after a failed creation, where
    // it stays for another try. The order lives on in the pending list.
    EXPECT_FALSE(ShopDetailUICtr::Shows());
    EXPECT_EQ(profileState.player.diamond, before);
    EXPECT_EQ(payCenterState.pendingOrders, 1);
}

TEST_F(DiamondPurchase, TheStorePageComesFromTheSettingsFileTheRunStartedWith) {
    WriteSettings(nlohmann::json{
        {"base_url", standIn_->BaseUrl()}, {"app_key", kKey}, {"app_secret", kSecret}, {"store_page", "https://store.example/cobblefield"}}
                      .dump());
    // The new store page takes effect only through this restart, since the settings are read at
    // start-up.
    Restart();
    EXPECT_EQ(GameCalls::StorePage(), "https://store.example/cobblefield");
}

TEST_F(DiamondPurchase, ADamagedSettingsFileIsOneErrorNamingItAndBuyingSaysSo) {
    // Announced before the restart, because the error is logged while the game starts.
    ExpectError("pay-center.json");
    // The text is well-formed JSON, so the file is refused for its values and not for its syntax.
    WriteSettings(std::string(R"({"base_url": "https://pay.example/api/v1/", "app_key": "K1", "app_secret": "no spaces allowed"})"));
    Restart();
    GoToMap();
    EXPECT_EQ(payCenterState.settings, "unusable");
    ASSERT_EQ(LoggedErrors().size(), 1u);
    EXPECT_EQ(LoggedErrors()[0].find("no spaces allowed"), std::string::npos) << "the secret is never logged";
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        profileState.player.language = language;
        // The toast text comes from the selected language table, so the table is switched along
        // with the player's field.
        LanguageTables::Select(language);
        Tap("UI Root/Mission/Button/Diamond/Add");
        StepSeconds(1);
        // Taps by hand instead of using OpenPack, which asserts that the deposit page opens. Here
        // it must stay shut and a notice must appear.
        Tap("AudioControl/DialogInapp/Main/1/buy");
        Step(2);
        EXPECT_EQ(Toast(), LanguageTables::Text("Pay_center_settings_bad"));
        EXPECT_FALSE(ShopDetailUICtr::Shows());
        CloseDiamondStore();
    }
}

}  // namespace
