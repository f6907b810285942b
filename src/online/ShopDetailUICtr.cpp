/*
 * Runs the deposit page of one diamond pack, from filling in its texts to closing once its order
 * is settled. The static entry points reach the page through `share`, which Awake sets and
 * OnDestroy clears. ShowDeposit must fill the pack fields before ShowTexts reads them. GoPayPal
 * starts the purchase, PaymentPageOpened then tells the page which order is its own, and Settled
 * closes the page for that order alone.
 */
#include "online/ShopDetailUICtr.hpp"

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "online/LGoTarget.hpp"
#include "online/LTools.hpp"
#include "online/PayCenterClient.hpp"
#include "online/PayCenterState.hpp"
#include "platform/Application.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"

namespace {
constexpr float kMotionSeconds = 0.3f;
ShopDetailUICtr* share = nullptr;
}  // namespace

void ShopDetailUICtr::Open(int pack, double cash, int earn) {
    if (auto* page = DialogMotion::FindOrMake("UIShopDetail", kTemplate)->GetComponent<ShopDetailUICtr>())
        page->ShowDeposit(pack, cash, earn);
}

bool ShopDetailUICtr::Shows() { return share && share->Show; }

// Has to run before Settled for the same order, because Settled compares against the appOrderId_
// stored here.
void ShopDetailUICtr::PaymentPageOpened(const CreatedOrder& order) {
    if (!share) return;
    share->appOrderId_ = order.appOrderId;
    payCenterState.pageOrder = order.orderNo;
}

// Shows() is tested first because it also proves `share` is not null. An order from an earlier
// page, or one settled with the page shut, closes nothing here.
void ShopDetailUICtr::Settled(const std::string& appOrderId, DepositOrders::Settlement) {
    // Whatever the pay center said, the page has done its part: the notice tells the player.
    if (!Shows() || appOrderId != share->appOrderId_) return;
    share->HideDialog();
    // Credited by a query of its own while the player was still paying: the waiting panel has
    // nothing left to wait for (its Done finds the order credited and asks nothing).
    if (LGoTarget* host = LGoTarget::Share(); host && host->WebViewShows()) host->CloseWebView(true);
}

// The first instance to wake becomes `share`. Both parts start hidden, so nothing is seen until
// ShowDeposit.
void ShopDetailUICtr::Awake() {
    if (!share) share = this;
    DialogMotion::Show(GetNode(), "Black", false);
    DialogMotion::Show(GetNode(), "content", false);
}

void ShopDetailUICtr::OnDestroy() {
    // Only the instance that holds `share` clears it, so destroying a second one leaves the
    // working page reachable.
    if (share == this) share = nullptr;
    DialogAbs::OnDestroy();
}

void ShopDetailUICtr::ShowDeposit(int pack, double cash, int earn) {
    // An open page keeps its pack and order; a page that is already closing may be taken over by
    // the new pack.
    if (Show && !Closing()) return;
    pack_ = pack;
    cash_ = cash;
    earn_ = earn;
    // The previous order is forgotten here, so its late settlement cannot close the page now
    // opening.
    appOrderId_.clear();
    payCenterState.pageOrder.clear();
    ShowTexts();
    DialogMotion::Show(GetNode(), "Black", true);
    ShowDialog();
}

int ShopDetailUICtr::After() const { return profileState.player.diamond + earn_; }

void ShopDetailUICtr::ShowTexts() {
    DialogMotion::SetText(GetNode(), "content/Ribbon/Title", LanguageTables::Text(TextKey::Deposit_title));
    DialogMotion::SetText(GetNode(), "content/detail/amount/Name", LanguageTables::Text(TextKey::Deposit_amount));
    DialogMotion::SetText(GetNode(), "content/detail/earn/Name", LanguageTables::Text(TextKey::Deposit_earn));
    DialogMotion::SetText(GetNode(), "content/detail/new/Name", LanguageTables::Text(TextKey::Deposit_after));
    DialogMotion::SetText(GetNode(), "content/detail/method/btn_paypal/Label", LanguageTables::Text(TextKey::Pay_with_paypal));
    DialogMotion::SetText(GetNode(), "content/detail/amount/text_num", "$" + LTools::ShortestDecimal(cash_));
    DialogMotion::SetText(GetNode(), "content/detail/earn/text_num", LTools::FormatNumber(earn_));
    // No total of zero or more equals -1, so UpdateDialog writes the label even when the total
    // matches the last one shown.
    shownAfter_ = -1;
    UpdateDialog();
}

void ShopDetailUICtr::UpdateDialog() {
    // The total follows the diamonds held, so a credit or a spend while the page is open shows.
    if (After() == shownAfter_) return;
    // With 120 held and a pack of 500 this is 620; spending 20 makes the next call write 600.
    shownAfter_ = After();
    DialogMotion::SetText(GetNode(), "content/detail/new/text_num", LTools::FormatNumber(shownAfter_));
}

void ShopDetailUICtr::GoPayPal() {
    AudioControl::DPlaySound(SoundName::Click1);
    DepositOrders* deposit = PayCenterClient::Deposit();
    if (!deposit) {
        platform::Application::ShowToast(PayCenterClient::WhyUnavailable(), true);
        return;
    }
    deposit->Buy(pack_, cash_, earn_);
}

// The back key is refused while the web view or the waiting panel is up, so it cannot close the
// page beneath them.
bool ShopDetailUICtr::TakesBackKey() const {
    const LGoTarget* host = LGoTarget::Share();
    return !host || (!host->WebViewShows() && !host->WaitingShows());
}

void ShopDetailUICtr::PlayOpening() {
    platform::Node* content = GetNode().FindRequired("content");
    // Without the node there is no motion to call back, so the show is finished at once.
    if (!content) return FinishShow();
    DialogMotion::PopIn(*content, kMotionSeconds, [this] { FinishShow(); });
}

void ShopDetailUICtr::PlayClosing() {
    platform::Node* content = GetNode().FindRequired("content");
    if (!content) return FinishHide();
    DialogMotion::PopOut(*content, kMotionSeconds, [this] {
        // Both parts are hidden only after the motion has played, and before FinishHide ends the
        // dialog.
        DialogMotion::Show(GetNode(), "content", false);
        DialogMotion::Show(GetNode(), "Black", false);
        FinishHide();
    });
}
