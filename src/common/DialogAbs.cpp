/*
 * Runs a panel from opening to closing. ShowDialog marks it open and starts the opening, which
 * ends in FinishShow; HideDialog passes the close guard and starts the closing, which ends in
 * FinishHide. All panels share one set of open holders, keyed by address, and isViewPoppup is
 * worked out again after each change to it.
 */
#include "common/DialogAbs.hpp"

#include <set>
#include <utility>

#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"

namespace {
constexpr float kTweenSeconds = 0.4f;

void Count() { DialogAbs::state.isViewPoppup = !DialogAbs::state.open.empty(); }

void RunOnce(DialogAbs::Callback& callback) {
    // The slot is emptied before the call, so a callback that shows or hides the same panel again
    // can store a new one without losing it.
    DialogAbs::Callback taken = std::exchange(callback, {});
    if (taken) taken();
}
}  // namespace

int DialogAbs::OpenPanels() { return static_cast<int>(state.open.size()); }

void DialogAbs::Hold(const void* owner) {
    state.open.insert(owner);
    Count();
}

void DialogAbs::Release(const void* owner) {
    state.open.erase(owner);
    Count();
}

void DialogAbs::ResetHidden() { state = {}; }

void DialogAbs::ShowDialog(Callback callBackShowDialog) {
    shown_ = std::move(callBackShowDialog);
    MarkOpen();
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
    PlayOpening();
}

void DialogAbs::HideDialog(Callback callBackHideDialog) {
    // A second request during the closing stops here, and its callback is dropped; the first one's
    // stays.
    if (!BeginClosing()) return;
    hidden_ = std::move(callBackHideDialog);
    PlayClosing();
}

void DialogAbs::PlayOpening() {
    platform::Node* main = GetNode().Find("Main");
    if (!main) return FinishShow();
    main->SetActive(true);
    main->scale = {0, 0};
    platform::Tween::ScaleTo(*main, {1, 1}, kTweenSeconds).SetEase(platform::Ease::OutBack).Unscaled().OnComplete([this] { FinishShow(); });
}

void DialogAbs::PlayClosing() {
    platform::Node* main = GetNode().Find("Main");
    if (!main) return FinishHide();
    platform::Tween::ScaleTo(*main, {0, 0}, kTweenSeconds).SetEase(platform::Ease::InBack).Unscaled().OnComplete([this] { FinishHide(); });
}

void DialogAbs::Update() {
    // Cancelling wins when back and Enter arrive in the same frame. ClosesNow works even while the
    // back key is held off.
    if (Show && !closing_ && ((TakesBackKey() && platform::Input::BackPressed()) || ClosesNow()))
        Cancel();
    else if (Show && !closing_ && TakesBackKey() && platform::Input::ConfirmPressed())
        Confirm();
    UpdateDialog();
}

void DialogAbs::OnApplicationPause(bool paused) {
    if (!paused && Show && !closing_ && CancelsOnResume()) Cancel();
}

// A panel switched off or destroyed from outside (its scene goes) is no longer open.
void DialogAbs::OnDisable() { MarkClosed(); }

void DialogAbs::OnDestroy() { MarkClosed(); }

void DialogAbs::MarkOpen() {
    Show = true;
    closing_ = false;
    if (IsModal() && CountsWhileOpening()) Hold(this);
}

bool DialogAbs::BeginClosing() {
    if (!Show || closing_) return false;
    closing_ = true;
    return true;
}

void DialogAbs::MarkClosed() {
    Show = false;
    closing_ = false;
    Release(this);
}

void DialogAbs::FinishShow() {
    // Here a panel that does not count while opening is counted at last; for others the set
    // ignores the repeat. Show is tested because the panel may have been closed meanwhile.
    if (IsModal() && Show) Hold(this);
    RunOnce(shown_);
}

void DialogAbs::FinishHide() {
    // Closed first, so the callback finds the panel uncounted and may open it again.
    MarkClosed();
    RunOnce(hidden_);
}
