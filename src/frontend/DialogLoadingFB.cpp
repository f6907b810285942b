/*
 * Blocks the map's input while a server answer is awaited and lets go by itself after a time
 * limit. The static calls look up the scene's indicator by name each time, so callers hold no
 * pointer to it. Show and hide both go through SetBlocking, which keeps the Show flag and the
 * background in step.
 */
#include "frontend/DialogLoadingFB.hpp"

#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"

namespace {
DialogLoadingFB* Indicator() {
    platform::Node* node = platform::Node::FindByName("DialogLoadingFB");
    return node ? node->GetComponent<DialogLoadingFB>() : nullptr;
}
}  // namespace

void DialogLoadingFB::ShowFBLoading() {
    if (DialogLoadingFB* indicator = Indicator()) indicator->ShowDialog();
}

void DialogLoadingFB::HideFBLoading() {
    if (DialogLoadingFB* indicator = Indicator()) indicator->HideDialog();
}

void DialogLoadingFB::ShowDialog(Callback callBackShowDialog) {
    // Each showing gets the full five seconds, even if the indicator was already up.
    shownFor_ = 0;
    SetBlocking(true);
    if (callBackShowDialog) callBackShowDialog();
}

void DialogLoadingFB::HideDialog(Callback callBackHideDialog) {
    SetBlocking(false);
    if (callBackHideDialog) callBackHideDialog();
}

void DialogLoadingFB::UpdateDialog() {
    if (!Show) return;
    // Unscaled time, so the limit also runs out while the game clock is stopped.
    shownFor_ += platform::Time::state.unscaledDeltaTime;
    if (shownFor_ < kTimeOutSeconds) return;
    platform::Log::Warning("the server synchronisation gave no answer in {} s: the map is free again", kTimeOutSeconds);
    HideDialog();
}

void DialogLoadingFB::SetBlocking(bool blocking) {
    Show = blocking;
    if (platform::Node* background = GetNode().FindRequired("BackGround")) background->SetActive(blocking);
}
