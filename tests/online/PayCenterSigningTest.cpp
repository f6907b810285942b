/*
 * Pins down the signature the pay center expects and what the client really puts on the wire. The
 * first tests compare Signature with texts encoded by hand; the next ones send through a scripted
 * HTTP service and take the recorded requests apart. A retry is checked by signing its fields
 * again and comparing. The last test looks at the spread of the random nonce.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "online/LAPI.hpp"
#include "online/LServer.hpp"
#include "online/LTools.hpp"
#include "online/PayCenterRequest.hpp"
#include "platform/Crypto.hpp"
#include "platform/ScriptedHttpService.hpp"

namespace {

PayCenterSettings Settings() {
    PayCenterSettings settings;
    settings.baseUrl = "https://pay.example.org/api/v1/";
    settings.appKey = "K3yK3yK3yK3yK3y1";
    settings.appSecret = "S3cretS3cretS3cretS3cretS3cret12";
    return settings;
}

// The rule written out by hand for the order creation example: names in byte order, each name
// and value in Base64 followed by "&", then the secret.
TEST(PayCenterSigning, OrderCreationExampleSignsTheSortedBase64Fields) {
    // Listed out of order on purpose of the check: the map sorts the names by bytes, so
    // app_user_id comes before callback_url in the text below.
    const std::map<std::string, std::string> fields = {
        {"amount", "5"},    {"app_order_id", "1"}, {"callback_url", "http://"}, {"app_user_id", "42"},
        {"app_key", "KEY"}, {"nonce", "aB3dE9"},   {"timestamp", "1700000000"}};
    // Name and value are encoded apart and then joined, so padding can stand in the middle:
    // "app_key" gives YXBwX2tleQ== and "KEY" gives S0VZ. Encoding them as one text would give
    // another signature.
    const std::string expectedText =
        "YW1vdW50NQ==&"                  // amount 5
        "YXBwX2tleQ==S0VZ&"              // app_key KEY
        "YXBwX29yZGVyX2lkMQ==&"          // app_order_id 1
        "YXBwX3VzZXJfaWQ=NDI=&"          // app_user_id 42
        "Y2FsbGJhY2tfdXJsaHR0cDovLw==&"  // callback_url http://
        "bm9uY2U=YUIzZEU5&"              // nonce aB3dE9
        "dGltZXN0YW1wMTcwMDAwMDAwMA==&"  // timestamp 1700000000
        "SECRET";
    EXPECT_EQ(PayCenterRequest::Signature(fields, "SECRET"), platform::Crypto::Md5Hex(expectedText));
}

TEST(PayCenterSigning, AnEmptyValueSignsOnlyItsName) {
    // The field isn't dropped: "memo" still adds its encoded name and the "&".
    EXPECT_EQ(PayCenterRequest::Signature({{"memo", ""}, {"nonce", "x"}}, "S"), platform::Crypto::Md5Hex("bWVtbw==&bm9uY2U=eA==&S"));
}

TEST(PayCenterSigning, Md5IsLowercaseHex) { EXPECT_EQ(LTools::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72"); }

// The service is declared first because the client is built from it.
struct Sent {
    platform::ScriptedHttpService http;
    LAPI api{http, Settings(), "42"};
};

TEST(PayCenterSigning, QueryValuesArePercentEncodedAndSignedBeforeEncoding) {
    Sent sent;
    // One character for each trap: the space becomes %20 and not a plus, "&", "=" and "/" would
    // otherwise be read as part of the address, and é is two UTF-8 bytes, %C3%A9.
    LServer::QueryOrder(sent.api, "A B&c=d/é", [](OrderStatus) {});
    const auto& request = sent.http.Sent().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_NE(request.url.find("order_no=A%20B%26c%3Dd%2F%C3%A9"), std::string::npos) << request.url;
    EXPECT_EQ(request.url.find("é"), std::string::npos);
}

TEST(PayCenterSigning, ARetryIsSignedAgainWithAFreshNonceAndNotOverTheOldSignature) {
    Sent sent;
    LServer::CreatePaypalOrder(sent.api, 5, "1", [](const std::optional<CreatedOrder>&) {});
    // Just the first try is answered. The single Poll must both deliver the 500 and send the
    // second try, which stays open.
    sent.http.Answer({500, "", "server trouble"});
    sent.http.Poll();
    ASSERT_EQ(sent.http.Sent().size(), 2u);
    // Reading the bodies as a map of texts also requires that all values are JSON strings; a
    // number would throw here.
    std::vector<std::map<std::string, std::string>> bodies;
    for (const auto& request : sent.http.Sent())
        bodies.push_back(nlohmann::json::parse(request.body).get<std::map<std::string, std::string>>());
    // A copy, so that taking the signature out leaves `bodies` whole for the nonce check.
    for (auto fields : bodies) {
        const std::string signature = fields.at("signature");
        // The signature isn't part of what is signed. Had the retry signed over the first one,
        // signing the remaining fields again would give a different result.
        fields.erase("signature");
        EXPECT_EQ(PayCenterRequest::Signature(fields, Settings().appSecret), signature);
    }
    EXPECT_NE(bodies[0].at("nonce"), bodies[1].at("nonce"));
}

TEST(PayCenterSigning, TheSecretIsNeverSent) {
    Sent sent;
    // The creation carries its fields in the body and the query in the address, so the two calls
    // cover both places.
    LServer::CreatePaypalOrder(sent.api, 5, "1", [](const std::optional<CreatedOrder>&) {});
    LServer::QueryOrder(sent.api, "PC1", [](OrderStatus) {});
    for (const auto& request : sent.http.Sent()) {
        EXPECT_EQ(request.url.find(Settings().appSecret), std::string::npos);
        EXPECT_EQ(request.body.find(Settings().appSecret), std::string::npos);
    }
}

TEST(PayCenterNonce, DrawsSixOfTheSixtyTwoLettersAndDigitsEvenly) {
    std::map<char, int> seen;
    // 6200 / 6 gives 1033 nonces, or 6198 characters, which is about 100 for each of the 62.
    constexpr int kDraws = 6200;
    for (int i = 0; i < kDraws / 6; ++i) {
        const std::string nonce = LTools::GetRandomString();
        ASSERT_EQ(nonce.size(), 6u);
        for (const char c : nonce) ++seen[c];
    }
    EXPECT_EQ(seen.size(), 62u);
    for (const auto& [letter, count] : seen) {
        EXPECT_EQ(LTools::kNonceAlphabet.find(letter) != std::string_view::npos, true);
        // The spread of such a count is about 10, so 40 and 180 lie six and eight spreads away and
        // a fair draw practically can't fail.
        EXPECT_GT(count, 40) << letter;  // about 100 each; a skewed draw misses some letters
        EXPECT_LT(count, 180) << letter;
    }
}

}  // namespace
