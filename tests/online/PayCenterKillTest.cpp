#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "online/PayCenterFixture.hpp"
#include "online/PendingOrders.hpp"

namespace testsupport {
namespace {

// A purchase killed at each of its stages, then the game started again on the same profile: the
// player ends with the pack's diamonds exactly when the pay center has the order paid.
class PayCenterKill : public PayCenterTest {
protected:
    static constexpr int kDiamonds = 1200;

    // Runs `stage` in a child process playing on the same profile and pay center, killed when the
    // stage returns, as a player's game killed at that instant.
    void KilledAfter(const std::function<void()>& stage) {
        StopClient();
        platform::Preferences::Close();
        standIn_->Pause();
        const pid_t child = fork();
        standIn_->Resume();
        if (child == 0) {
            platform::Preferences::Open(StoreFile());
            VariableSystem::Start();
            StartClient(certificates_.caFile);
            stage();
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not get as far as its kill";
    }
    // The next start: the profile loads and the client asks about what is pending.
    void NextStart() {
        Restart();
        VariableSystem::Start();
        StartClient(certificates_.caFile);
        deposit_->Update();
        StepUntil([&] { return Idle(); });
    }
    std::string OnlyOrderNo() const {
        const auto orders = standIn_->Orders();
        return orders.size() == 1 ? orders.begin()->first : "";
    }
};

TEST_F(PayCenterKill, WhileTheOrderIsBeingCreatedNothingIsOwedOrCharged) {
    standIn_->Hang(true);
    KilledAfter([this] {
        deposit_->Buy(3, 20, kDiamonds);
        StepUntil([] { return false; }, 0.3);
    });
    standIn_->Hang(false);
    NextStart();
    EXPECT_EQ(profileState.player.diamond, 8);
    EXPECT_TRUE(PendingOrders::All().empty());
}

TEST_F(PayCenterKill, OnThePaymentPageTheOrderIsCreditedAtTheNextStartOnceItIsPaid) {
    KilledAfter([this] { BuyUntilPaymentPage(3, 20, kDiamonds); });
    ASSERT_FALSE(OnlyOrderNo().empty());
    standIn_->Pay(OnlyOrderNo());
    NextStart();
    EXPECT_EQ(profileState.player.diamond, 8 + kDiamonds);
    NextStart();
    EXPECT_EQ(profileState.player.diamond, 8 + kDiamonds);
}

TEST_F(PayCenterKill, OnThePaymentPageAnUnpaidOrderStaysPendingAndCreditsNothing) {
    KilledAfter([this] { BuyUntilPaymentPage(3, 20, kDiamonds); });
    NextStart();
    EXPECT_EQ(profileState.player.diamond, 8);
    ASSERT_EQ(PendingOrders::Pending().size(), 1u);
}

TEST_F(PayCenterKill, AfterTheCreditTheNextStartPaysNothingTwice) {
    standIn_->PayAtOnce(true);
    KilledAfter([this] {
        BuyUntilPaymentPage(3, 20, kDiamonds);
        deposit_->Done();
        StepUntil([] { return profileState.player.diamond != 8; });
    });
    NextStart();
    EXPECT_EQ(profileState.player.diamond, 8 + kDiamonds);
    EXPECT_TRUE(PendingOrders::Pending().empty());
}

TEST_F(PayCenterKill, WhileThePaidAnswerIsOnItsWayTheNextStartCreditsOnce) {
    standIn_->PayAtOnce(true);
    KilledAfter([this] {
        BuyUntilPaymentPage(3, 20, kDiamonds);
        deposit_->Done();
        StepUntil([] { return false; }, 0.002);  // the query leaves; its answer is not read
    });
    NextStart();
    EXPECT_EQ(profileState.player.diamond, 8 + kDiamonds);
}

}  // namespace
}  // namespace testsupport
