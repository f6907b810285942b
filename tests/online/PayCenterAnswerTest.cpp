/*
 * Checks how the client reads the pay center's answers, without a network: a scripted HTTP service
 * is handed the answer and the handlers record what came of it. Call ties that service, a client
 * and the recorders together, and its Run takes one order query from sending to the handlers. The
 * creation and state tests skip the transport and give JSON straight to the LServer readers. The
 * last tests fix the number, text and time rules of LTools that such fields depend on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "online/LAPI.hpp"
#include "online/LServer.hpp"
#include "online/LTools.hpp"
#include "platform/ScriptedHttpService.hpp"
#include "platform/WallClock.hpp"

namespace {

PayCenterSettings Settings() {
    PayCenterSettings settings;
    settings.baseUrl = "https://pay.example.org/api/v1/";
    settings.appKey = "K3yK3yK3yK3yK3y1";
    settings.appSecret = "S3cretS3cretS3cretS3cretS3cret12";
    return settings;
}

// `http` stands before `api` because members are initialised in the order they are declared and
// the client is built from the service. The handlers set below keep `this`, so a Call has to stay
// where it was constructed.
struct Call {
    platform::ScriptedHttpService http;
    LAPI api{http, Settings(), "42"};
    std::vector<std::string> notices;
    std::vector<std::pair<int, std::string>> failures;
    int successes = 0;

    Call() {
        api.SetNotice([this](const std::string& text) { notices.push_back(text); });
    }
    // One full round: the answer is queued after Send and reaches the handlers through Poll, so
    // the counters can be read as soon as Run returns.
    void Run(long status, const std::string& body) {
        auto& request = api.CreateRequest("client/orders/query", "get");
        request.AddSuccessedHandler([this](const nlohmann::json&) { ++successes; });
        request.AddFailedHandler([this](int code, const std::string& text) { failures.emplace_back(code, text); });
        // Without retries the one answer below settles the request. A resend would wait for a
        // second answer that Run doesn't give.
        request.SetRetryTime(0);
        request.Send(30);
        http.Answer({status, "", body});
        http.Poll();
    }
};

TEST(PayCenterAnswer, A4004NoticeIsShownAsShortPlainTextAndTheFailureRunsOnce) {
    Call call;
    // 14 characters and 300 x make 314. The notice must turn the line break into a space and fit
    // kNoticeLength with the three dots counted in.
    const std::string message = "Limit\nreached " + std::string(300, 'x');
    call.Run(200, nlohmann::json{{"status", 0}, {"error", {{"error_code", 4004}, {"error_msg", message}}}}.dump());
    ASSERT_EQ(call.notices.size(), 1u);
    EXPECT_TRUE(call.notices[0].starts_with("Limit reached xxx"));
    EXPECT_LE(call.notices[0].size(), LAPI::kNoticeLength);
    EXPECT_TRUE(call.notices[0].ends_with("..."));
    ASSERT_EQ(call.failures.size(), 1u);
    // The handler's code isn't the pay center's error_code: a refusal arrives as 0 although the
    // answer carries 4004.
    EXPECT_EQ(call.failures[0].first, 0);
    EXPECT_EQ(call.api.InFlight(), 0u);
}

TEST(PayCenterAnswer, AnotherErrorCodeShowsNoNotice) {
    Call call;
    call.Run(200, R"({"status":0,"error":{"error_code":4003,"error_msg":"bad"}})");
    // 4003 differs from the case above just in the notice; the failure is still reported once.
    EXPECT_TRUE(call.notices.empty());
    EXPECT_EQ(call.failures.size(), 1u);
}

TEST(PayCenterAnswer, ATextThatIsNotJsonFailsWithCode1000AndLeavesTheInFlightList) {
    // "[1,2]" parses as JSON but isn't an object, so it has to fail with the same 1000 as the
    // broken texts.
    for (const std::string body : {"<html>gateway</html>", "{broken", "[1,2]"}) {
        Call call;
        call.Run(200, body);
        ASSERT_EQ(call.failures.size(), 1u) << body;
        EXPECT_EQ(call.failures[0].first, 1000) << body;
        EXPECT_EQ(call.api.InFlight(), 0u) << body;
    }
}

TEST(PayCenterAnswer, StatusOneHandsTheDataOver) {
    Call call;
    // Two fields share a name: the outer 1 says the request was accepted, while the inner "3" is
    // the state of the order, the one ReadQueried takes for Paid.
    call.Run(200, R"({"status":1,"data":{"status":"3"}})");
    EXPECT_EQ(call.successes, 1);
    EXPECT_TRUE(call.failures.empty());
}

TEST(PayCenterAnswer, JsonWithAnotherHttpStatusFails) {
    Call call;
    // The body alone would be a success, so this pins that the HTTP status is looked at too.
    call.Run(404, R"({"status":1,"data":{}})");
    EXPECT_EQ(call.successes, 0);
    ASSERT_EQ(call.failures.size(), 1u);
    EXPECT_EQ(call.failures[0].first, 0);
}

// Creation answers the client must refuse: each breaks one rule about the fields it reads.
TEST(PayCenterAnswer, WrongCreationAnswersAreRefused) {
    const nlohmann::json good = {{"app_order_id", "77"}, {"order_no", "PC1"}, {"step", "webview"}, {"url", "https://pay.example.org/p/1"}};
    Call call;
    // The unchanged answer has to pass first; otherwise the refusals below could come from
    // something other than their one change.
    ASSERT_TRUE(LServer::ReadCreated(call.api, "77", good));
    const std::vector<std::pair<std::string, nlohmann::json>> wrong = {
        {"an order not asked for", {{"app_order_id", "78"}}},
        {"the order number as a list", {{"order_no", {1, 2}}}},
        {"an order number with a quote", {{"order_no", "PC\"1"}}},
        {"an order number too long", {{"order_no", std::string(300, '7')}}},
        {"a plain http payment address", {{"url", "http://pay.example.org/p/1"}}},
        {"a script address", {{"url", "javascript:alert(1)"}}},
        {"no payment address", {{"url", nullptr}}},
        {"fragments that are not texts", {{"monitor", {{"sub_string", {1}}}}}},
    };
    for (const auto& [what, change] : wrong) {
        nlohmann::json answer = good;
        // A merge patch replaces the fields it names, adds new ones such as `monitor` and removes
        // those set to null, so the `url` null case tests a missing address and not a null one.
        answer.merge_patch(change);
        EXPECT_FALSE(LServer::ReadCreated(call.api, "77", answer)) << what;
    }
}

TEST(PayCenterAnswer, QueryStatesAreReadCarefully) {
    // A state counts as text or as a number, but the whole text has to be a number that fits: "3x"
    // and the 23 digits give Unknown. An answer without order_no is accepted, while one naming PC2
    // when PC1 was asked for is Unknown even though its state says paid.
    const std::vector<std::pair<nlohmann::json, OrderStatus>> cases = {
        {{{"status", "3"}}, OrderStatus::Paid},
        {{{"status", 3}}, OrderStatus::Paid},
        {{{"status", "4"}}, OrderStatus::Refused},
        {{{"status", "1"}}, OrderStatus::Unpaid},
        {{{"status", "99999999999999999999999"}}, OrderStatus::Unknown},
        {{{"status", "3x"}}, OrderStatus::Unknown},
        {{{"status", {{"a", 1}}}}, OrderStatus::Unknown},
        {nlohmann::json::object(), OrderStatus::Unknown},
        {{{"status", "3"}, {"order_no", "PC2"}}, OrderStatus::Unknown},
    };
    for (const auto& [data, expected] : cases) EXPECT_EQ(LServer::ReadQueried("PC1", data), expected) << data.dump();
}

TEST(PayCenterTools, WholeNumbersFromAnswerFields) {
    const nlohmann::json fields = {{"text", "-12.7"}, {"real", 2.5},      {"yes", true},  {"big", 9223372036854775807LL},
                                   {"huge", 1e300},   {"word", "twelve"}, {"plus", "+3"}, {"over", "3000000000"}};
    // A text loses its fraction towards zero, -12.7 to -12, while a JSON real is rounded, 2.5 to 3
    // on the next line.
    EXPECT_EQ(LTools::GetInt(fields, "text"), -12);
    EXPECT_EQ(LTools::GetInt(fields, "real"), 3);
    EXPECT_EQ(LTools::GetInt(fields, "yes"), 1);
    EXPECT_EQ(LTools::GetLong(fields, "big"), 9223372036854775807LL);
    // The largest 64-bit value fits GetLong but not an int, and the result is empty, not a cut-off
    // number. "over" shows the same for a text: 3000000000 is above 2147483647.
    EXPECT_EQ(LTools::GetInt(fields, "big"), std::nullopt);
    EXPECT_EQ(LTools::GetLong(fields, "huge"), std::nullopt);
    EXPECT_EQ(LTools::GetInt(fields, "word"), std::nullopt);
    EXPECT_EQ(LTools::GetInt(fields, "plus"), std::nullopt);
    EXPECT_EQ(LTools::GetInt(fields, "over"), std::nullopt);
    EXPECT_EQ(LTools::GetLong(fields, "over"), 3000000000LL);
    EXPECT_EQ(LTools::GetInt(fields, "absent"), std::nullopt);
}

TEST(PayCenterTools, NumberTexts) {
    EXPECT_EQ(LTools::FormatNumber(9999), "9999");
    // Shortening starts at 10000, with one decimal kept: 10000 / 1000 gives 10.0K, while 9999
    // keeps its digits.
    EXPECT_EQ(LTools::FormatNumber(10000), "10.0K");
    EXPECT_EQ(LTools::FormatNumber(18000), "18.0K");
    EXPECT_EQ(LTools::FormatNumber(1208), "1208");
    EXPECT_EQ(LTools::FormatNumber(12'500'000), "12.5M");
    EXPECT_EQ(LTools::FormatNumber(25'000'000'000.0), "25.0B");
    EXPECT_EQ(LTools::ShortestDecimal(5), "5");
    EXPECT_EQ(LTools::ShortestDecimal(4.99), "4.99");
}

TEST(PayCenterTools, TimeStampsGoPast2038) {
    // 4102444800 is beyond 2147483647, the last second a signed 32-bit time can hold.
    platform::WallClock::SetFixed(4'102'444'800.0);  // 2100-01-01
    EXPECT_EQ(LTools::GetTimeStamp(), 4'102'444'800LL);
    // Read as a number, an order number lies above the time in milliseconds, 4102444800 x 1000, so
    // it needs 64 bits as well.
    EXPECT_GT(std::stoll(LTools::GenOneOrderNum()), 4'102'444'800'000LL);
    // The fixed time is shared by the whole process and would otherwise stay in force for later
    // tests.
    platform::WallClock::UseSystem();
}

}  // namespace
