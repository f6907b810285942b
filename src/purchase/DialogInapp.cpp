#include "purchase/DialogInapp.hpp"

#include <fmt/format.h>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "online/DepositOrders.hpp"
#include "online/PayCenterClient.hpp"
#include "online/PayCenterState.hpp"
#include "online/ShopDetailUICtr.hpp"
#include "platform/Application.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

void DialogInapp::ShowInapp() {
    if (auto* dialog = DialogMotion::FindOrMake("DialogInapp", kTemplate)->GetComponent<DialogInapp>()) dialog->ShowDialog();
}

std::string DialogInapp::PriceText(double price) { return fmt::format("$ {}", price); }

void DialogInapp::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "Black", false);
}

void DialogInapp::ShowTexts() {
    DialogMotion::SetText(GetNode(), "Main/Ribbon/Title", LanguageTables::Text(TextKey::RESOURCE));
    for (int k = 1; k <= kPacks; ++k) {
        const std::string pack = "Main/" + std::to_string(k);
        const Pack& values = kPackTable[static_cast<size_t>(k - 1)];
        DialogMotion::SetText(GetNode(), (pack + "/Name").c_str(), LanguageTables::Text(TextKey::PackNames[static_cast<size_t>(k - 1)]));
        DialogMotion::SetText(GetNode(), (pack + "/quatity").c_str(), std::to_string(values.diamonds));
        DialogMotion::SetText(GetNode(), (pack + "/buy/Label").c_str(), PriceText(values.price));
    }
}

void DialogInapp::ShowDialog(Callback callBackShowDialog) {
    // A second call while open (two places asking at once) leaves the open store as it is.
    if (Show && !Closing()) return;
    foundTimeScale_ = platform::Time::state.timeScale;
    shownPending_ = -1;
    ShowTexts();
    DialogMotion::Show(GetNode(), "Main", true);
    DialogMotion::Show(GetNode(), "Black", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogInapp::HideDialog(Callback callBackHideDialog) {
    // The store stays under its deposit page until the page is closed.
    if (ShopDetailUICtr::Shows()) return;
    DialogAbs::HideDialog([this, callBackHideDialog] {
        // The store never starts a paused play: the clock goes back to what it was when the store opened.
        platform::Time::SetScale(foundTimeScale_);
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "Black", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}

void DialogInapp::ButtonBuy(int pack) {
    if (pack < 1 || pack > kPacks) {
        platform::Log::Error("The diamond store has no pack {}", pack);
        return;
    }
    if (ShopDetailUICtr::Shows()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    if (!PayCenterClient::Deposit()) {
        // No pay center to take the payment: the player is told why, and nothing else happens.
        platform::Application::ShowToast(PayCenterClient::WhyUnavailable(), true);
        return;
    }
    const Pack& chosen = kPackTable[static_cast<size_t>(pack - 1)];
    ShopDetailUICtr::Open(pack, chosen.price, chosen.diamonds);
}

void DialogInapp::AskAgain() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (DepositOrders* deposit = PayCenterClient::Deposit()) deposit->AskAgainAll();
}

void DialogInapp::UpdateDialog() {
    // The line follows the orders as they are made, paid or given up while the store is open.
    const int pending = PayCenterClient::Deposit() ? payCenterState.pendingOrders : 0;
    if (pending == shownPending_) return;
    shownPending_ = pending;
    DialogMotion::Show(GetNode(), "Main/Pending", pending > 0);
    if (pending == 0) return;
    const bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    DialogMotion::SetText(GetNode(), "Main/Pending/Label",
                          LanguageTables::TextWithNumber(vietnamese, TextKey::Orders_waiting, std::to_string(pending)));
    DialogMotion::SetText(GetNode(), "Main/Pending/AskAgain/Label", LanguageTables::Text(TextKey::Ask_again));
}

bool DialogInapp::TakesBackKey() const { return !ShopDetailUICtr::Shows(); }

bool DialogInapp::CancelsOnResume() const { return !ShopDetailUICtr::Shows(); }
