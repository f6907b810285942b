/*
 * Checks a call whose answer is supplied separately from the caller, both with an answer set and
 * without one. The fixture observes the log and collects error lines, which is how the tests see
 * that an unanswered call was reported.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UpCall.hpp"
#include "platform/Log.hpp"

namespace {

class UpCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetObserver([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) errors.push_back(line);
        });
    }
    // The observer captures the fixture, so it must be gone before the fixture is.
    void TearDown() override { platform::Log::SetObserver({}); }
    std::vector<std::string> errors;
};

TEST_F(UpCallTest, AnAnsweredCallReachesItsAnswerWithItsArguments) {
    UpCall<int(int, const std::string&)> call("Test.Measure");
    call.SetAnswer([](int base, const std::string& text) { return base + static_cast<int>(text.size()); });
    EXPECT_TRUE(call.Answered());
    // The base 40 plus the two characters of "ab" gives 42.
    EXPECT_EQ(call(40, "ab"), 42);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UpCallTest, AnUnansweredCallIsLoggedByNameAndAnswersTheDefault) {
    UpCall<bool()> query("Test.IsRunning");
    UpCall<void(int)> action("Test.Run");
    EXPECT_FALSE(query());
    action(3);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Test.IsRunning"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Test.Run"), std::string::npos) << errors[1];
}

}  // namespace
