/*
 * Turns the pages of the help book by sliding one wide scroll view towards a target page. The
 * arrows and finished swipes only set target_; UpdateDialog then moves the view a share of the way
 * each frame and lights the indicator of the page that is really in the middle. Position is always
 * read back from the view through Offset and CentredPage, so dragging and sliding share one
 * source. OpenAnywhere finds or makes the dialog and stores a callback that HideDialog runs once
 * after closing.
 */
#include "frontend/DialogHelp.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/ScrollView.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
constexpr float kSnapShare = 0.25f;  // of the distance left, each frame
}

void DialogHelp::OpenAnywhere(Callback whenClosed) {
    auto* dialog = DialogMotion::FindOrMake("DialogHelp", kTemplate)->GetComponent<DialogHelp>();
    // A call while the book is already open changes nothing, and its whenClosed is dropped.
    if (!dialog || dialog->Show) return;
    dialog->whenClosed_ = std::move(whenClosed);
    dialog->ShowDialog();
}

void DialogHelp::Awake() {
    ShowLanguage();
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogHelp::ShowLanguage() {
    const bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    for (int k = 1; k <= kPages; ++k)
        if (Node* page = GetNode().FindRequired("Main/Scroll View/" + std::to_string(k))) {
            DialogMotion::Show(*page, "En", !vietnamese);
            DialogMotion::Show(*page, "Vi", vietnamese);
        }
}

// How far the view has moved from its rest position: 0 on page 1, and negative further on, such as
// -1520 on page 3. It also gives 0 when the view is absent.
float DialogHelp::Offset() const {
    Node* view = GetNode().Find("Main/Scroll View");
    auto* scroll = view ? view->GetComponent<platform::ScrollView>() : nullptr;
    return scroll ? view->position.x - scroll->restPosition.x : 0;
}

// At an offset of -1600 the view stands at 2.105 pages, which rounds to 2 and gives page 3.
// Exactly halfway between two pages, or more than half a page outside the book, the answer is 0.
int DialogHelp::CentredPage() const {
    const float pages = -Offset() / kPageWidth;
    const int nearest = static_cast<int>(std::lround(pages)) + 1;
    if (nearest < 1 || nearest > kPages || std::fabs(pages - static_cast<float>(nearest - 1)) >= 0.5f) return 0;
    return nearest;
}

bool DialogHelp::Swiped() {
    return std::fabs(platform::Input::PointerPosition().x - platform::Input::PointerPressPosition().x) > kSwipeDistance;
}

// The clamp keeps the target on a real page: Next on page 16 asks for 17 and stays at 16.
void DialogHelp::TurnTo(int page) { target_ = std::clamp(page, 1, kPages); }

void DialogHelp::UpdateDialog() {
    if (!Show) return;
    Node* view = GetNode().Find("Main/Scroll View");
    auto* scroll = view ? view->GetComponent<platform::ScrollView>() : nullptr;
    // While the pointer is held the finger moves the view; pulling it towards the target then
    // would work against the drag.
    if (scroll && !platform::Input::PointerHeld()) {
        // A swipe that ended between pages settles on the page nearest to it; the arrows pick one.
        if (platform::Input::PointerReleasedThisFrame() && Swiped() && CentredPage() != 0) target_ = CentredPage();
        const float goal = -static_cast<float>(target_ - 1) * kPageWidth;
        const float left = goal - Offset();
        // From a full page away the first step is 190 of 760, the next 142.5 of 570, so the slide
        // slows as it arrives. The last stretch under 2 is taken in one step, as shares alone
        // would never quite get there.
        if (std::fabs(left) > 0.5f) scroll->MoveBy({std::fabs(left) < 2 ? left : left * kSnapShare, 0});
    }
    const int centred = CentredPage();
    for (int k = 1; k <= kPages; ++k) DialogMotion::Show(GetNode(), ("Main/Page/" + std::to_string(k) + "/On").c_str(), k == centred);
    // An arrow that could not turn the page is not offered: none before the first page, none after the last.
    DialogMotion::Show(GetNode(), "Main/Previous", target_ > 1);
    DialogMotion::Show(GetNode(), "Main/Next", target_ < kPages);
}

void DialogHelp::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    platform::Log::Info("contact us");
    ShowLanguage();
    DialogMotion::SetText(GetNode(), "Main/Logo/Title", LanguageTables::Text(TextKey::HELP));
    target_ = 1;
    DialogMotion::Show(GetNode(), "BgBlack", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogHelp::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "BgBlack", false);
        DialogMotion::Show(GetNode(), "Main", false);
        // The clock runs again unless a panel beneath (the level's pause) still holds it.
        if (!DialogAbs::state.isViewPoppup) platform::Time::SetScale(1);
        if (callBackHideDialog) callBackHideDialog();
        // The member is emptied before the call, so the callback runs once and may open the book
        // again with a new one.
        if (Callback whenClosed = std::exchange(whenClosed_, {})) whenClosed();
    });
}
