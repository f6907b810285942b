/*
 * Buys a pack of diamonds by taps, from the title screen to the new balance, then starts the game
 * again to see that the order is not credited a second time. SetUp starts a local pay center and
 * writes its address and keys to a settings file, and Play runs the game in that same folder.
 * Since profile and settings stay there between calls, the second Play continues where the first
 * one ended.
 */
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "online/PayCenterStandIn.hpp"
#include "online/TestCertificates.hpp"
#include "support/GameProgram.hpp"
#include "support/TempDir.hpp"

namespace {

using testsupport::PayCenterStandIn;
using testsupport::TestCertificates;

constexpr const char* kKey = "K3yK3yK3yK3yK3y1";
constexpr const char* kSecret = "S3cretS3cretS3cretS3cretS3cret12";

// The real program started with --pay-center naming the stand-in pay center on 127.0.0.1 (a player
// who pays as soon as the page opens), played by taps from the title: map, diamond button, pack,
// deposit page, PayPal, Done.
class DiamondPurchaseScript : public ::testing::Test {
protected:
    void SetUp() override {
        certificates_ = TestCertificates::Make(certificateDir_.Path());
        standIn_ = std::make_unique<PayCenterStandIn>(certificates_, kKey, kSecret);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a game opens it.
        std::ofstream(dir_ / "pay-center.json") << nlohmann::json{
            {"base_url", standIn_->BaseUrl()},
            {"app_key", kKey},
            {"app_secret", kSecret},
            {"ca_file", certificates_.caFile.string()},
            {"timeout_seconds", 5}}.dump();
    }
    std::string Play(const std::string& script) {
        // The cd lets the relative name pay-center.json be found, in the folder that is also the
        // profile.
        return testsupport::RunGame("cd " + dir_.Path().string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                                    "--headless --script - --seed 7 --clock 1800000000 --assets " + std::string(COBBLEFIELD_ASSETS) +
                                        " --profile " + dir_.Path().string() + " --pay-center pay-center.json",
                                    script, false, 120)
            .output;
    }
    // The added line break ties the value to the end of its line: "pending = 1" does not match
    // "pending = 10".
    static bool Has(const std::string& output, const std::string& line) { return output.find(line + "\n") != std::string::npos; }

    testsupport::TempDir dir_;
    testsupport::TempDir certificateDir_;
    TestCertificates certificates_;
    // Declared last and so destroyed first, while the folder with its certificates still exists.
    std::unique_ptr<PayCenterStandIn> standIn_;
};

TEST_F(DiamondPurchaseScript, APackIsBoughtByTapsFromTheTitle) {
    // Set before Play, which returns only with the output of the finished run.
    standIn_->PayAtOnce(true);
    // The balance is set to 8 so that the sums are known: the pack adds 1200, giving 1208. The
    // pending order is read before Done is tapped, while it still counts 1; the second await then
    // holds the script until it has dropped to 0.
    const std::string output = Play(
        "wait 3\ntap UI Root/Menu/Title\nwait 3\n"
        "tap UI Root/Mission/Dialog/DialogDailyGift/Main/Close\nwait 1\n"
        "get PayCenter.settings\nset VariableSystem.diamond 8\n"
        "tap UI Root/Mission/Button/Diamond/Add\nwait 1\n"
        "tap AudioControl/DialogInapp/Main/3/buy\nwait 1\n"
        "print AudioControl/UIShopDetail/content/detail/new/text_num\n"
        "tap AudioControl/UIShopDetail/content/detail/method/btn_paypal\n"
        "await 10 LAPI.lastRequest payments/paypal: done\nwait 0.5\n"
        "get LGoTarget.url\nget PendingOrders.pending\nexists AudioControl/LGo/WebView/Main/Done\n"
        "tap AudioControl/LGo/WebView/Main/Done\n"
        "await 10 PendingOrders.pending 0\nwait 1\n"
        "print AudioControl/Toast/Label\nget VariableSystem.diamond\n"
        "exists AudioControl/UIShopDetail/content\n");
    EXPECT_TRUE(Has(output, "PayCenter.settings = loaded")) << output;
    EXPECT_TRUE(Has(output, "AudioControl/UIShopDetail/content/detail/new/text_num = 1208")) << output;
    EXPECT_TRUE(Has(output, "PendingOrders.pending = 1")) << output;
    EXPECT_TRUE(Has(output, "exists AudioControl/LGo/WebView/Main/Done = true")) << output;
    EXPECT_TRUE(Has(output, "AudioControl/Toast/Label = Deposit Success")) << output;
    EXPECT_TRUE(Has(output, "VariableSystem.diamond = 1208")) << output;
    EXPECT_TRUE(Has(output, "exists AudioControl/UIShopDetail/content = false")) << output;
    // Must stop here on any other count, as the next check reads the first order.
    ASSERT_EQ(standIn_->Orders().size(), 1u);
    // The page address ends in the key of that order, which shows that the page opened belongs to
    // the order the pay center holds.
    EXPECT_TRUE(Has(output, "LGoTarget.url = " + standIn_->BaseUrl() + "pay/" + standIn_->Orders().begin()->first)) << output;
    EXPECT_EQ(output.find("error"), std::string::npos) << output;

    // A second credit for the same order would show as 2408.
    const std::string again = Play("wait 3\nget VariableSystem.diamond\n");
    EXPECT_TRUE(Has(again, "VariableSystem.diamond = 1208")) << "nothing paid twice at the next start: " << again;
}

}  // namespace
