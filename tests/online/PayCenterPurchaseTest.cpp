#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "online/PayCenterFixture.hpp"
#include "online/PendingOrders.hpp"

namespace testsupport {
namespace {

using PayCenterPurchase = PayCenterTest;

TEST_F(PayCenterPurchase, APackBoughtEndToEndIsCreditedOnce) {
    const int before = profileState.player.diamond;
    const std::string order = BuyUntilPaymentPage(3, 20, 1200);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(opened_.back(), standIn_->BaseUrl() + "pay/" + OrderNoOf(order));
    ASSERT_TRUE(PendingOrders::Find(order));
    EXPECT_EQ(PendingOrders::Find(order)->state, OrderState::Pending);

    // Done before paying: the quick queries find it unpaid and the order stays pending.
    deposit_->Done();
    StepUntil([&] { return Idle(); });
    EXPECT_EQ(profileState.player.diamond, before);
    EXPECT_EQ(PendingOrders::Find(order)->state, OrderState::Pending);

    standIn_->Pay(OrderNoOf(order));
    deposit_->Done();
    // The credit alone isn't waited for: Idle as well lets the purchase finish before the notices
    // are read.
    StepUntil([&] { return profileState.player.diamond != before && Idle(); });
    EXPECT_EQ(profileState.player.diamond, before + 1200);
    ASSERT_FALSE(notices_.empty());
    EXPECT_EQ(notices_.back(), "Deposit Success");

    // Asking again, also after a restart, pays nothing twice.
    deposit_->AskAgain(order);
    // A second credit would show as before + 2400 in the check after the restart.
    StepUntil([&] { return Idle(); });
    Restart();
    VariableSystem::Start();
    EXPECT_EQ(profileState.player.diamond, before + 1200);
    // Covers the whole run, queries as well as the creation.
    for (const auto& request : standIn_->Requests()) EXPECT_TRUE(request.signatureValid) << request.path;
}

TEST_F(PayCenterPurchase, TheCreationSendsTheAmountAndTheGamesOrderNumber) {
    const std::string order = BuyUntilPaymentPage(1, 5, 200);
    const auto requests = standIn_->Requests();
    ASSERT_FALSE(requests.empty());
    // The creation is the first thing the client sends, so it is at the front.
    const auto& fields = requests.front().fields;
    EXPECT_EQ(requests.front().path, "/api/v1/payments/paypal");
    // The price is passed as a double, yet has to go out as "5" with no decimals.
    EXPECT_EQ(fields.at("amount"), "5");
    EXPECT_EQ(fields.at("app_order_id"), order);
    EXPECT_EQ(fields.at("callback_url"), "http://");
    EXPECT_EQ(fields.at("app_key"), kKey);
    EXPECT_EQ(fields.at("nonce").size(), 6u);
}

TEST_F(PayCenterPurchase, AnUnpaidOrderIsAskedAboutWithAGrowingWaitUntilPaid) {
    const int before = profileState.player.diamond;
    const std::string order = BuyUntilPaymentPage(2, 10, 500);
    std::vector<double> waits;
    for (int round = 0; round < 4; ++round) {
        // Moves the clock exactly to the moment the next query is due, so the growing waits cost
        // no real time.
        platform::WallClock::Advance(PendingOrders::Find(order)->nextQueryAt - platform::WallClock::NowSeconds());
        const double askedAt = platform::WallClock::NowSeconds();
        // Idle alone would already hold before the query is sent. A later nextQueryAt shows that
        // the answer came in and the following wait was set.
        StepUntil([&] { return Idle() && PendingOrders::Find(order)->nextQueryAt > askedAt; });
        waits.push_back(PendingOrders::Find(order)->nextQueryAt - askedAt);
    }
    // Each wait has to be strictly longer than the one before; the lengths themselves are left
    // open.
    for (std::size_t i = 1; i < waits.size(); ++i) EXPECT_GT(waits[i], waits[i - 1]);
    standIn_->Pay(OrderNoOf(order));
    // Done isn't called here, so the credit has to come from the timed query alone.
    platform::WallClock::Advance(PendingOrders::Find(order)->nextQueryAt - platform::WallClock::NowSeconds());
    StepUntil([&] { return profileState.player.diamond != before; });
    EXPECT_EQ(profileState.player.diamond, before + 500);
}

TEST_F(PayCenterPurchase, AnOrderUnpaidForADayIsGivenUpAndARefusedOneEnds) {
    const std::string late = BuyUntilPaymentPage(1, 5, 200);
    // 25 hours is past the default expiry of 24, which Settings leaves unchanged.
    platform::WallClock::Advance(25 * 3600);
    StepUntil([&] { return PendingOrders::Find(late)->state != OrderState::Pending; });
    EXPECT_EQ(PendingOrders::Find(late)->state, OrderState::Expired);

    const std::string refused = BuyUntilPaymentPage(1, 5, 200);
    // The server's answer ends this order, not its age: it was created after the clock was moved.
    standIn_->Refuse(OrderNoOf(refused));
    deposit_->Done();
    StepUntil([&] { return PendingOrders::Find(refused)->state != OrderState::Pending; });
    EXPECT_EQ(PendingOrders::Find(refused)->state, OrderState::Refused);
    // A fresh profile starts with 8 diamonds, so neither order has credited anything.
    EXPECT_EQ(profileState.player.diamond, 8);
}

TEST_F(PayCenterPurchase, AServerErrorIsRetriedWithAValidFreshSignature) {
    standIn_->AnswerNext(500, R"({"status":0})");
    standIn_->AnswerNext(502, "bad gateway");
    const std::string order = BuyUntilPaymentPage(1, 5, 200);
    EXPECT_FALSE(order.empty());
    const auto requests = standIn_->Requests();
    ASSERT_EQ(requests.size(), 3u);
    std::set<std::string> nonces;
    for (const auto& request : requests) {
        EXPECT_TRUE(request.signatureValid);
        nonces.insert(request.fields.at("nonce"));
    }
    // Three different nonces for three tries: a resend with the old fields would leave fewer in
    // the set.
    EXPECT_EQ(nonces.size(), 3u);
}

TEST_F(PayCenterPurchase, A4004NoticeAndATextThatIsNotJsonFailTheBuyCleanly) {
    standIn_->AnswerNext(200, R"({"status":0,"error":{"error_code":4004,"error_msg":"Payments are paused"}})");
    EXPECT_TRUE(deposit_->Buy(1, 5, 200));
    StepUntil([&] { return Idle(); });
    // Searched for in the whole list, because the purchase's own failure notice may follow it.
    EXPECT_NE(std::find(notices_.begin(), notices_.end(), "Payments are paused"), notices_.end());
    EXPECT_TRUE(opened_.empty());

    standIn_->AnswerNext(200, "<html>maintenance</html>");
    // That this Buy is accepted also shows the failed one before it left nothing busy.
    EXPECT_TRUE(deposit_->Buy(1, 5, 200));
    StepUntil([&] { return Idle(); });
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(api_->InFlight(), 0u);
    EXPECT_EQ(notices_.back(), DepositOrders::FailureText());
    // All and not Pending: a creation that failed leaves no record in any state.
    EXPECT_TRUE(PendingOrders::All().empty());
}

TEST_F(PayCenterPurchase, AHangingServerTimesOutWhileTheGameKeepsStepping) {
    standIn_->Hang(true);
    EXPECT_TRUE(deposit_->Buy(1, 5, 200));
    const auto start = std::chrono::steady_clock::now();
    // The limit of 10 seconds leaves room for the four tries, so Idle should end the loop and not
    // the clock.
    const int frames = StepUntil([&] { return Idle(); }, 10);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(Idle());
    EXPECT_GE(waited, 3.5);  // four tries of one second each
    // With a pause of a millisecond a frame, four seconds allow up to about 4000 frames; 500
    // leaves room for a busy machine.
    EXPECT_GT(frames, 500);
    // A frame that waited on the network would last a whole try (a second); the frame budget itself
    // is measured by the benchmark, where a loaded test machine cannot make it lie.
    EXPECT_LT(longestFrame_, 0.25);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(PayCenterPurchase, AnUntrustedCertificateIsRefused) {
    StartClient(certificates_.otherCaFile);
    EXPECT_TRUE(deposit_->Buy(1, 5, 200));
    StepUntil([&] { return Idle(); });
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(standIn_->Requests().empty());
    EXPECT_TRUE(log_.Has(platform::LogLevel::Warning, {"payments/paypal"}));
}

TEST_F(PayCenterPurchase, ALogLineNamesThePathAndOutcomeButNeverTheSecret) {
    BuyUntilPaymentPage(1, 5, 200);
    // Goes through the lines of all levels, since a secret in a debug line would be just as bad.
    for (const auto& [level, line] : log_.Lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    EXPECT_TRUE(log_.Has(platform::LogLevel::Info, {"payments/paypal", "done"}));
}

}  // namespace
}  // namespace testsupport
