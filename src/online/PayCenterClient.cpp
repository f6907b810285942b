#include "online/PayCenterClient.hpp"

#include <memory>
#include <optional>

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "online/DepositOrders.hpp"
#include "online/LAPI.hpp"
#include "online/LGoTarget.hpp"
#include "online/PayCenterState.hpp"
#include "online/PendingOrders.hpp"
#include "online/ShopDetailUICtr.hpp"
#include "platform/Application.hpp"
#include "platform/CurlHttpService.hpp"
#include "platform/Log.hpp"
#include "profile/ProfileState.hpp"

namespace {
// Destroyed from the last member up: the purchase before the requests it made, the requests
// before the transfers under them.
struct Running {
    std::filesystem::path file;
    std::optional<PayCenterSettings> settings;
    std::unique_ptr<platform::CurlHttpService> http;
    std::unique_ptr<LAPI> api;
    std::unique_ptr<DepositOrders> deposit;
};
Running running;

void Notice(const std::string& text) { platform::Application::ShowToast(text, true); }

DepositOrders::Hooks PageHooks() {
    return {.openPaymentAddress = [](const CreatedOrder& order) { LGoTarget::OpenPaymentPage(order); },
            .notice = &Notice,
            .settled = &ShopDetailUICtr::Settled};
}

void StopClient() {
    running.deposit.reset();
    running.api.reset();
    running.http.reset();
}

void MakeClient() {
    running.http = std::make_unique<platform::CurlHttpService>();
    running.api = std::make_unique<LAPI>(*running.http, *running.settings, profileState.player.app_user_id);
    running.api->SetNotice(&Notice);
    running.deposit = std::make_unique<DepositOrders>(*running.api, PageHooks());
    PendingOrders::Recount();
}
}  // namespace

void PayCenterClient::Start(const std::filesystem::path& file) {
    ResetHidden();
    running.file = file;
    try {
        auto settings = PayCenterSettings::Load(file);
        if (!settings) return;
        StartWith(std::move(*settings));
    } catch (const PayCenterSettingsError& error) {
        payCenterState.settings = "unusable";
        platform::Log::Error("{}; purchases are off", error.what());
    }
}

void PayCenterClient::StartWith(PayCenterSettings settings) {
    // The file read (if any) stays the run's settings file.
    StopClient();
    running.settings = std::move(settings);
    payCenterState.settings = "loaded";
}

void PayCenterClient::Update() {
    // The client needs the player's id, and what it tells the player (an order left by the last
    // run credited at start) is written in the player's language.
    if (!running.settings || !profileState.player.loaded || !LanguageTables::state.general) return;
    if (!running.deposit) MakeClient();
    running.deposit->Update();
}

DepositOrders* PayCenterClient::Deposit() { return running.deposit.get(); }

const std::filesystem::path& PayCenterClient::SettingsFile() { return running.file; }

std::string PayCenterClient::WhyUnavailable() {
    if (payCenterState.settings == "unusable") return LanguageTables::Text(TextKey::Pay_center_settings_bad);
    return LanguageTables::Text(TextKey::Purchases_not_available);
}

void PayCenterClient::ResetHidden() {
    StopClient();
    running.settings.reset();
    running.file.clear();
    payCenterState.settings = "absent";
}
