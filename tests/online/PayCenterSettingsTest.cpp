/*
 * Checks how the pay center's settings file is read and which addresses the settings then allow.
 * Load has three outcomes: nothing when there is no file, settings with defaults filled in, or a
 * PayCenterSettingsError for a file that breaks a rule. Tests write a text to a temporary file and
 * load it; the last one moves the config folder through the environment instead.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/PayCenterSettings.hpp"
#include "online/SettingsFileTest.hpp"
#include "support/TempDir.hpp"

namespace {

// Holds just the three required fields, so whatever else a test finds in the settings is a
// default.
constexpr const char* kGood =
    R"({"base_url":"https://pay.example.org/api/v1/","app_key":"K3yK3yK3yK3yK3y1","app_secret":"S3cretS3cretS3cretS3cretS3cret12"})";

class PayCenterSettingsTest : public SettingsFileTest {};

TEST_F(PayCenterSettingsTest, NoFileMeansPurchasesAreNotAvailable) {
    // A missing file is an ordinary state and gives an empty result, unlike a bad file, which
    // throws.
    EXPECT_EQ(PayCenterSettings::Load(dir_ / "pay-center.json"), std::nullopt);
}

TEST_F(PayCenterSettingsTest, AGoodFileGivesItsValuesAndTheDefaults) {
    const auto settings = PayCenterSettings::Load(Write(kGood));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->baseUrl, "https://pay.example.org/api/v1/");
    EXPECT_EQ(settings->appKey, "K3yK3yK3yK3yK3y1");
    EXPECT_EQ(settings->orderExpiryHours, 24);
    EXPECT_EQ(settings->timeoutSeconds, 30);
    EXPECT_TRUE(settings->caFile.empty());
}

TEST_F(PayCenterSettingsTest, ABadFileIsOneErrorNamingItAndNeverTheSecret) {
    // One broken rule a text: not JSON, not an object, no base_url, plain http, loopback http
    // without the loopback_http flag, no slash at the end of base_url, a space in the key,
    // characters not allowed in the secret, a CA file that doesn't exist, a negative expiry.
    const std::vector<std::string> bad = {
        "not json",
        "[1]",
        R"({"app_key":"K","app_secret":"S"})",
        R"({"base_url":"http://pay.example.org/api/v1/","app_key":"K","app_secret":"S"})",
        R"({"base_url":"http://127.0.0.1:9/api/v1/","app_key":"K","app_secret":"S"})",
        R"({"base_url":"https://pay.example.org/api/v1","app_key":"K","app_secret":"S"})",
        R"({"base_url":"https://pay.example.org/","app_key":"K y","app_secret":"S"})",
        R"({"base_url":"https://pay.example.org/","app_key":"K","app_secret":"Sec ret!"})",
        R"({"base_url":"https://pay.example.org/","app_key":"K","app_secret":"S","ca_file":"/no/such/ca.pem"})",
        R"({"base_url":"https://pay.example.org/","app_key":"K","app_secret":"S","order_expiry_hours":-1})",
    };
    for (const auto& text : bad) {
        const auto file = Write(text);
        try {
            PayCenterSettings::Load(file);
            // Reached when Load didn't throw. It notes the failure and goes on, so one run shows
            // all the texts wrongly accepted.
            ADD_FAILURE() << "accepted " << text;
        } catch (const PayCenterSettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            // This text is the secret of one entry above; for that entry the error has to describe
            // the fault without quoting the value.
            EXPECT_EQ(message.find("Sec ret!"), std::string::npos) << message;
        }
    }
}

TEST_F(PayCenterSettingsTest, PlainHttpOnlyForALoopbackStandInNamedInTheSettings) {
    const auto settings = PayCenterSettings::Load(
        Write(R"({"base_url":"http://127.0.0.1:8080/api/v1/","app_key":"K","app_secret":"S","loopback_http":true})"));
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->AllowsAddress("http://127.0.0.1:8080/pay/1"));
    EXPECT_FALSE(settings->AllowsAddress("http://pay.example.org/pay/1"));
    EXPECT_FALSE(settings->AllowsAddress("http://127.0.0.1.example.org/pay/1"));
    // The flag adds plain http for loopback and takes nothing away: https to another host is still
    // allowed.
    EXPECT_TRUE(settings->AllowsAddress("https://pay.example.org/pay/1"));
}

TEST_F(PayCenterSettingsTest, TheDefaultFileIsInTheUsersConfigFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the setenv below may make the pointer from getenv invalid. Later
    // `saved` is just compared with null.
    const std::string previous = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/config-here", 1);
    EXPECT_EQ(PayCenterSettings::DefaultFile(), "/tmp/config-here/cobblefield/pay-center.json");
    // Without the variable the path falls back to .config, as the XDG rule has it.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(PayCenterSettings::DefaultFile().string().ends_with("/.config/cobblefield/pay-center.json"));
    // The environment belongs to the process, so later tests need the old value back. The checks
    // above are EXPECTs, which don't return early and so can't skip this.
    if (saved) setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
}

}  // namespace
