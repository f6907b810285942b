/*
 * Checks that changes made inside a Transaction scope reach the store all together or not at all,
 * whether the scope ends normally, by an exception, by a failed write or by the death of the
 * process. The fixture stores diamond 8 and heart 2 outside any scope, and the tests compare with
 * those values. The store is reached through static calls, so tests that kill a child close it
 * before the fork and open it again to read what was kept. The last test stands outside the
 * fixture and meets a lock file it may not open.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Preferences.hpp"
#include "profile/ProfileFixture.hpp"
#include "support/TempDir.hpp"

using platform::Preferences;

namespace {

// Runs body in a child process that opens the store and is killed when body returns (or where body
// kills itself), as a player's game killed at that instant; returns after the child is gone.
void KilledWhile(const std::filesystem::path& file, void (*body)()) {
    // The child gets a copy of all the parent holds, so callers close the store before coming
    // here. As body is a plain function pointer it cannot capture anything and works through the
    // static store alone.
    const pid_t child = fork();
    if (child == 0) {
        Preferences::Open(file);
        body();
        // SIGKILL cannot be caught: no destructor or exit handler runs in the child, and it never
        // returns into the test runner.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not get as far as its kill";
}

class PreferencesTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::Open(File());
        Preferences::SetInt("diamond", 8);
        Preferences::SetInt("heart", 2);
    }
    void TearDown() override {
        Preferences::SetWriteFailureHandler({});
        Preferences::SimulateWriteFailure(false);
        Preferences::Close();
    }
    std::filesystem::path File() const { return dir_ / "profile.db"; }
    void ExpectUntouched() {
        EXPECT_EQ(Preferences::GetInt("diamond"), 8);
        EXPECT_EQ(Preferences::GetInt("heart"), 2);
    }

    testsupport::TempDir dir_;
    testsupport::LogCapture log_;
};

TEST_F(PreferencesTransactionTest, AKillBeforeTheScopeEndsStoresNoneOfItsChanges) {
    Preferences::Close();
    KilledWhile(File(), [] {
        Preferences::Transaction refill;
        {
            Preferences::Transaction payment;
            Preferences::SetInt("diamond", 5);
        }
        Preferences::SetInt("heart", 5);
        raise(SIGKILL);  // the nested scope has ended, the outer one has not
    });
    Preferences::Open(File());
    ExpectUntouched();
}

TEST_F(PreferencesTransactionTest, TheOutermostScopeCommitsEverythingOnceAndNestedScopesJoinIt) {
    Preferences::Close();
    KilledWhile(File(), [] {
        {
            Preferences::Transaction refill;
            Preferences::Transaction payment;
            Preferences::SetInt("diamond", 5);
            Preferences::SetInt("heart", 5);
        }
        // Set after the scope has ended and just before the kill: finding it later shows that a
        // lone change lasts without a scope and without Close.
        Preferences::SetString("after", "kill");
    });
    Preferences::Open(File());
    EXPECT_EQ(Preferences::GetInt("diamond"), 5);
    EXPECT_EQ(Preferences::GetInt("heart"), 5);
    EXPECT_EQ(Preferences::GetString("after"), "kill");

    // Only the difference matters. From n commits, the two scopes together give n + 1 and the lone
    // change n + 2; an inner scope committing for itself would give n + 3.
    const long commits = Preferences::CommitCount();
    {
        Preferences::Transaction outer;
        Preferences::Transaction inner;
        Preferences::SetInt("diamond", 1);
        Preferences::SetInt("heart", 1);
    }
    Preferences::SetInt("heart", 0);
    EXPECT_EQ(Preferences::CommitCount(), commits + 2) << "one for the scope, one for the lone change";
}

TEST_F(PreferencesTransactionTest, AScopeEndedByAnExceptionStoresNothing) {
    // Unwinding destroys refill before the catch is entered, so the rollback is over by the time
    // the values are read.
    try {
        Preferences::Transaction refill;
        Preferences::SetInt("diamond", 5);
        throw std::runtime_error("the refill went wrong");
    } catch (const std::runtime_error&) {}
    ExpectUntouched();
    Preferences::SetInt("heart", 3);
    EXPECT_EQ(Preferences::GetInt("heart"), 3) << "the store goes on after a rollback";
}

TEST_F(PreferencesTransactionTest, AFailedChangeTakesTheWholeScopeBackAndIsReported) {
    std::vector<std::string> reasons;
    Preferences::SetWriteFailureHandler([&](const std::string& reason) { reasons.push_back(reason); });
    {
        Preferences::Transaction refill;
        Preferences::SetInt("diamond", 5);
        // The diamond change has already been accepted here, so the rollback must undo a change
        // that worked as well as drop the one that fails.
        Preferences::SimulateWriteFailure(true);
        Preferences::SetInt("heart", 5);
        Preferences::SimulateWriteFailure(false);
        // What follows a failed change is refused too: committed alone it would be half the action.
        Preferences::SetString("language", "Vietnamese");
    }
    ExpectUntouched();
    EXPECT_FALSE(Preferences::HasKey("language"));
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_NE(reasons[0].find("writing \"heart\""), std::string::npos) << reasons[0];
    EXPECT_NE(reasons[1].find("an earlier change of the same action failed"), std::string::npos) << reasons[1];

    // With no handler set, the failure is thrown out of SetInt instead of being reported. The
    // simulated failure is still on after the throw and has to be switched off separately.
    Preferences::SetWriteFailureHandler({});
    EXPECT_THROW(
        {
            Preferences::Transaction refill;
            Preferences::SetInt("diamond", 5);
            Preferences::SimulateWriteFailure(true);
            Preferences::SetInt("heart", 5);
        },
        std::runtime_error);
    Preferences::SimulateWriteFailure(false);
    ExpectUntouched();
}

// Root opens any file, so the refused lock file is met as another user; anyone else meets it as is.
TEST(PreferencesLock, WithoutItsLockFileAWritableProfileIsOnlyRead) {
    testsupport::TempDir dir;
    const auto file = dir / "profile.db";
    Preferences::Open(file);
    Preferences::SetInt("diamond", 8);
    Preferences::Close();
    // The profile and its folder stay writable for everyone; only the lock file is closed to them.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    // Under root, mode 0644 lets the child's later user read the lock file but not write it; for
    // anyone else, mode 0 shuts out even the owner.
    ASSERT_EQ(chmod((file.string() + ".lock").c_str(), geteuid() == 0 ? 0644 : 0), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The user has to change before Open, because permission is judged when a file is opened.
        // Leaving by _exit skips the cleanup copied from the parent, and each failed step has its
        // own code.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        try {
            Preferences::Open(file);
        } catch (...) {
            _exit(4);
        }
        if (Preferences::GetInt("diamond") != 8) _exit(5);
        try {
            Preferences::SetInt("diamond", 100);
        } catch (const std::runtime_error&) {
            _exit(0);  // refused: a copy without the lock never writes
        }
        _exit(6);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no other user, 4: no store, 5: not read, 6: written without the lock";
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("diamond"), 8);
    Preferences::Close();
}

}  // namespace
