/*
 * Feeds the profile load, the heart deadline, the refill and AddHeart with numbers that are out of
 * range, malformed or at the limits of their type. The loading tests write a raw value into
 * Preferences, run the load, and check the repaired field in profileState together with the error
 * log. The refill and adding tests set profileState directly, so they reach values that a load
 * would already have corrected. Since profileState is shared, each table row sets the fields it
 * depends on before its call.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "platform/Preferences.hpp"
#include "profile/AudioControl.hpp"
#include "profile/HeartRefill.hpp"
#include "profile/ProfileFixture.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::LogLevel;
using platform::Preferences;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

class DamagedNumbersTest : public testsupport::ProfileTest {
protected:
    // The AudioControl statics are reset before the base teardown, so what one test leaves in them
    // does not reach the next.
    void TearDown() override {
        Statics::Reset("AudioControl.");
        ProfileTest::TearDown();
    }
};

// Each stored number the game never writes is refused, logged with its key, and replaced by the
// nearest value the game accepts; good values pass untouched.
TEST_F(DamagedNumbersTest, StoredNumbersOutsideTheirRangeAreRefusedAndLogged) {
    // One stored value and what loading makes of it. store and loaded are functions because they
    // must run inside the loop, after the restart, and not while the table is being built. logged
    // means exactly one error is expected; otherwise there must be none.
    struct Case {
        const char* name;
        std::function<void()> store;
        std::function<std::int64_t()> loaded;
        std::int64_t expected;
        bool logged;
    };
    // Builds a function that loads the whole profile and then reads one field. The reader is
    // captured by copy, because the returned function outlives this call.
    const auto loadProfile = [](std::function<std::int64_t()> read) {
        return [read] {
            VariableSystem::Start();
            return read();
        };
    };
    const auto heart = loadProfile([] { return std::int64_t{profileState.player.heart}; });
    const auto diamond = loadProfile([] { return std::int64_t{profileState.player.diamond}; });
    // The deadline has its own load step, so these rows call it directly instead of going through
    // VariableSystem::Start.
    const auto deadline = [] {
        AudioControl::LoadHeartDeadline();
        return profileState.audio.time_add_heart;
    };
    // Both helpers capture by copy, since the returned function runs long after the arguments are
    // gone.
    const auto storeInt = [](const char* key, int value) { return [=] { Preferences::SetInt(key, value); }; };
    const auto storeText = [](const char* key, std::string value) { return [=] { Preferences::SetString(key, value); }; };
    // Deadline rows follow two repairs. Text that is not a plain non-negative 64-bit number
    // becomes 0. A number further ahead than one refill period is cut back to one period: with the
    // clock at 1766000000 and a period of 600, 1766000600 is kept and 1766000601 becomes
    // 1766000600. Diamonds have a lower limit of 0 but, unlike hearts, no upper limit below the
    // int maximum.
    const std::vector<Case> cases = {
        {"hearts above five", storeInt("heart", 99), heart, 5, true},
        {"the largest heart count", storeInt("heart", kIntMax), heart, 5, true},
        {"negative hearts", storeInt("heart", -7), heart, 0, true},
        {"the smallest heart count", storeInt("heart", kIntMin), heart, 0, true},
        {"no hearts left", storeInt("heart", 0), heart, 0, false},
        {"a negative diamond count", storeInt("diamond", -50), diamond, 0, true},
        {"the smallest diamond count", storeInt("diamond", kIntMin), diamond, 0, true},
        {"many diamonds", storeInt("diamond", kIntMax), diamond, kIntMax, false},
        {"a deadline with junk after it", storeText("time_add_heart", "1699999999junk"), deadline, 0, true},
        {"a deadline with a space before it", storeText("time_add_heart", " 1699999999"), deadline, 0, true},
        {"a negative deadline", storeText("time_add_heart", "-5"), deadline, 0, true},
        {"an empty deadline", storeText("time_add_heart", ""), deadline, 0, true},
        {"a deadline beyond 64 bits", storeText("time_add_heart", "99999999999999999999"), deadline, 0, true},
        {"a deadline one refill period ahead is kept", storeText("time_add_heart", "1766000600"), deadline, 1766000600, false},
        {"a deadline a second past one period ahead comes back to one period", storeText("time_add_heart", "1766000601"), deadline,
         1766000600, true},
        {"a deadline above 2^31 comes back to one period", storeText("time_add_heart", "4294967396"), deadline, 1766000600, true},
        {"the largest deadline comes back to one period", storeText("time_add_heart", std::to_string(kInt64Max)), deadline, 1766000600,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Cleared after the restart, so that only errors from storing and loading this row are
        // counted.
        log_.Clear();
        c.store();
        EXPECT_EQ(c.loaded(), c.expected);
        EXPECT_EQ(log_.Count(LogLevel::Error), c.logged ? 1u : 0u);
    }
}

// A deadline far ahead would hold back every heart for as long as it says; repaired on load, the
// hearts come back again, one refill period from the start.
TEST_F(DamagedNumbersTest, AFarDeadlineNoLongerStopsTheRefill) {
    Preferences::SetInt("heart", 2);
    Preferences::SetString("time_add_heart", std::to_string(kInt64Max));
    VariableSystem::Start();
    AudioControl::LoadHeartDeadline();
    log_.Clear();
    EXPECT_EQ(Preferences::GetString("time_add_heart"), "1766000600") << "the repair is stored";
    // The clock is 1 second past the repaired deadline, so one heart is due (1 / 600 + 1) and 600
    // - 1 = 599 seconds remain until the next. Hearts go from 2 to 3.
    EXPECT_EQ(HeartRefill::Apply(1'766'000'601), std::optional<std::int64_t>{599}) << "the next heart one period later";
    EXPECT_EQ(profileState.player.heart, 3);
}

// The refill at the extremes of the stored deadline, the clock and the heart count: counted in 64
// bits, so none of it overflows (UBSan stops the run if it does) and the rule holds.
TEST_F(DamagedNumbersTest, TheRefillHoldsItsRuleAtTheExtremes) {
    // Small enough that kClock + 600 in the rows below still fits an int.
    constexpr int kClock = 1'800'000'000;
    // Input fields come first, then the results. countdown is the number of seconds until the next
    // heart and is empty once the hearts are full; in that case the deadline stays as it was.
    struct Case {
        const char* name;
        int heart;
        std::int64_t deadline;
        int now;
        int period;
        int heartsAfter;
        std::optional<std::int64_t> countdown;
        std::optional<std::int64_t> deadlineAfter;
    };
    // A passed deadline gives late / period + 1 hearts. At 1300 seconds late with a period of 600,
    // that is 2 + 1 = 3, so 1 heart becomes 4; the countdown is 600 - 1300 % 600 = 500, while the
    // stored deadline moves to the clock plus 600. At 1000 seconds late, 2 hearts are due and 3
    // becomes 5, which is full. With the largest deadline and the earliest clock the true
    // difference exceeds 64 bits, so the countdown stops at the largest value.
    const std::vector<Case> cases = {
        {"two hearts due fill up: nothing to count", 3, kClock - 1000, kClock, 600, 5, std::nullopt, kClock - 1000},
        {"three due of four missing", 1, kClock - 1300, kClock, 600, 4, 500, kClock + 600},
        {"deadline ahead", 4, kClock + 30, kClock, 600, 4, 30, kClock + 30},
        {"full", 5, 0, kClock, 600, 5, std::nullopt, 0},
        {"a deadline above 2^31 lies ahead", 2, 4294967396, kClock, 600, 2, 4294967396 - kClock, 4294967396},
        {"the largest deadline lies ahead", 2, kInt64Max, kClock, 600, 2, kInt64Max - kClock, kInt64Max},
        {"the largest deadline at the earliest clock", 2, kInt64Max, kIntMin, 600, 2, std::numeric_limits<std::int64_t>::max(), kInt64Max},
        {"a deadline of 0 at the latest clock", 0, 0, kIntMax, 600, 5, std::nullopt, 0},
        {"the smallest deadline at the latest clock", 0, std::numeric_limits<std::int64_t>::min(), kIntMax, 600, 5, std::nullopt,
         std::numeric_limits<std::int64_t>::min()},
        {"a negative heart count is filled", -3, 0, kClock, 600, 5, std::nullopt, 0},
        {"the smallest heart count", kIntMin, 0, kClock, 600, kIntMin + kClock / 600 + 1, 600 - kClock % 600, kClock + 600},
        {"a period of 0 counts as one second", 1, kClock - 2, kClock, 0, 4, 1, kClock + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Apply reads and changes these fields, so they are set anew for each row; otherwise a row
        // would start from the previous result.
        profileState.player.heart = c.heart;
        profileState.audio.time_add_heart = c.deadline;
        profileState.audio.max_time_receive_heat = c.period;
        EXPECT_EQ(HeartRefill::Apply(c.now), c.countdown);
        EXPECT_EQ(profileState.player.heart, c.heartsAfter);
        EXPECT_EQ(profileState.audio.time_add_heart, c.deadlineAfter);
    }
}

TEST_F(DamagedNumbersTest, AddingHeartsNeverOverflows) {
    struct Case {
        int heart;
        int add;
        int expected;
    };
    // The sum is limited to five above and to the smallest int below. There is no floor at zero
    // here: 0 plus kIntMin stays kIntMin, although a load would turn such a count into 0.
    for (const auto& c : std::vector<Case>{{4, 3, 5}, {kIntMax, 1, 5}, {5, kIntMax, 5}, {kIntMin, -1, kIntMin}, {0, kIntMin, kIntMin}}) {
        profileState.player.heart = c.heart;
        AudioControl::AddHeart(c.add);
        EXPECT_EQ(profileState.player.heart, c.expected) << c.heart << " + " << c.add;
        // The fallback of 99 matches none of the expected results, so a missing key cannot pass as
        // a stored count.
        EXPECT_EQ(Preferences::GetInt("heart", 99), c.expected);
    }
}

}  // namespace
