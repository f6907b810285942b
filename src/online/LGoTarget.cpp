/*
 * Shows the payment panel and the busy overlay from one kept component, and drives the pay center
 * from its frame update. OpenPaymentPage hands an order's address to the browser and stores
 * ClosePaymentPage as the close action, through which Done or Cancel reaches DepositOrders. Only
 * the instance in `share` does the frame work and clears the shared pointer; a later copy just
 * hides its own panels.
 */
#include "online/LGoTarget.hpp"

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "online/DepositOrders.hpp"
#include "online/PayCenterClient.hpp"
#include "online/PayCenterState.hpp"
#include "online/ShopDetailUICtr.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/UrlOpener.hpp"
#include "profile/AudioControl.hpp"

namespace {
// The host of the kept sound player. The copies that come with later scenes go with their
// duplicate sound player and never take its place.
LGoTarget* share = nullptr;

void ClosePaymentPage(bool paid) {
    DepositOrders* deposit = PayCenterClient::Deposit();
    if (!deposit) return;
    if (paid) {
        deposit->Done();
    } else {
        deposit->Cancel();
    }
}
}  // namespace

LGoTarget* LGoTarget::Share() { return share; }

void LGoTarget::OpenPaymentPage(const CreatedOrder& order) {
    ShopDetailUICtr::PaymentPageOpened(order);
    // Without a host no page opens, but the order is already stored as pending and stays so.
    if (share) share->OpenWebView(order.url, order.monitor, &ClosePaymentPage);
}

void LGoTarget::Awake() {
    if (!share) share = this;
    // Both flags start as false and ShowWaiting skips an unchanged state, so the nodes have to
    // start hidden to match.
    DialogMotion::Show(GetNode(), "Waiting", false);
    DialogMotion::Show(GetNode(), "WebView", false);
}

void LGoTarget::OnDestroy() {
    if (share != this) return;
    // Covers a host destroyed with its panel open, when CloseWebView has not released the hold.
    DialogAbs::Release(this);
    share = nullptr;
}

void LGoTarget::Update() {
    if (share != this) return;
    PayCenterClient::Update();
    // Read after the update, so the overlay follows answers that arrived in this frame.
    const DepositOrders* deposit = PayCenterClient::Deposit();
    ShowWaiting(deposit && deposit->PlayerWaits());
}

void LGoTarget::ShowWaiting(bool shows) {
    // Called every frame, so the nodes are touched only on a change; the label is set at each
    // showing and follows the current language.
    if (shows == waitingShows_) return;
    waitingShows_ = shows;
    if (shows) DialogMotion::SetText(GetNode(), "Waiting/Box/Label", LanguageTables::Text(TextKey::Please_wait));
    DialogMotion::Show(GetNode(), "Waiting", shows);
}

void LGoTarget::ShowTexts() {
    DialogMotion::SetText(GetNode(), "WebView/Main/Ribbon/Title", LanguageTables::Text(TextKey::Payment_title));
    DialogMotion::SetText(GetNode(), "WebView/Main/Text", LanguageTables::Text(TextKey::Payment_in_browser));
    DialogMotion::SetText(GetNode(), "WebView/Main/Done/Label", LanguageTables::Text(TextKey::Payment_done));
    DialogMotion::SetText(GetNode(), "WebView/Main/Cancel/Label", LanguageTables::Text(TextKey::Cancel));
}

void LGoTarget::OpenWebView(const std::string& url, std::vector<std::string> check, CloseAction onClose) {
    onViewClose_ = std::move(onClose);
    // While the panel shows, a second address is neither opened nor recorded, and its fragments
    // are dropped.
    if (webViewShows_) return;
    check_ = std::move(check);
    webViewShows_ = true;
    payCenterState.paymentAddress = url;
    // A browser that does not open is only logged; the panel still appears, so the player can
    // leave through Cancel.
    if (!platform::UrlOpener::Current().Open(url)) platform::Log::Warning("the payment page could not be handed to the browser");
    ShowTexts();
    DialogMotion::Show(GetNode(), "WebView", true);
    if (platform::Node* panel = GetNode().FindRequired("WebView/Main")) DialogMotion::PopIn(*panel, 0.3f);
    DialogAbs::Hold(this);
}

void LGoTarget::CloseWebView(bool paid) {
    if (!webViewShows_) {
        platform::Log::Info("web view is nil");
        return;
    }
    platform::Log::Info("web view close");
    // Lowered before the action runs, so an action that opens another page finds the panel closed.
    webViewShows_ = false;
    DialogMotion::Show(GetNode(), "WebView", false);
    DialogAbs::Release(this);
    AudioControl::DPlaySound(SoundName::Click1);
    // Done, Cancel and a second tap all close the panel; its action runs once per opening.
    CloseAction action = std::move(onViewClose_);
    // A moved-from std::function has an unspecified value, hence the explicit reset. It comes
    // before the call, so an action set by a new OpenWebView is not wiped.
    onViewClose_ = {};
    if (action) action(paid);
}
