/*
 * Counts down to a rating prompt and shows it with or without a rate button. ShowWhenDue() checks
 * the shared counter of started missions and opens the dialog; ShowDialog() fetches the store
 * page, and ButtonRate() later opens that same stored address.
 */
#include "frontend/DialogShare.hpp"

#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/ExternalPage.hpp"
#include "frontend/FrontendState.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"

namespace {
constexpr float kNothankBesideRateX = 135;
}  // namespace

void DialogShare::ShowWhenDue() {
    // A reference, so the reset below writes to the shared counter. At 6 starts the method
    // returns; at 7 it sets the counter to 0 and opens the prompt, and seven more starts are
    // needed for the next one.
    int& started = frontendState.missionControl.countShowRate;
    if (started <= kStartsBeforeAsking) return;
    started = 0;
    if (auto* dialog = DialogMotion::FindOrMake("DialogShare", kTemplate)->GetComponent<DialogShare>()) dialog->ShowDialog();
}

void DialogShare::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogShare::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    platform::Node& root = GetNode();
    DialogMotion::SetText(root, "Main/BackGround/Logo/name", LanguageTables::Text(TextKey::RATE));
    DialogMotion::SetText(root, "Main/Content", LanguageTables::Text(TextKey::Rate_Content));
    DialogMotion::SetText(root, "Main/Rate/Label", LanguageTables::Text(TextKey::RATE_IT));
    DialogMotion::SetText(root, "Main/Nothank/Label", LanguageTables::Text(TextKey::NO_THANK));
    // Without a store page there is nothing to rate on: the prompt only says thanks for playing.
    storePage_ = GameCalls::StorePage();
    DialogMotion::Show(root, "Main/Rate", !storePage_.empty());
    // The refusing button sits at x 0 when it is alone and moves to 135 when the rate button is
    // shown beside it.
    if (platform::Node* nothank = root.FindRequired("Main/Nothank")) nothank->position.x = storePage_.empty() ? 0 : kNothankBesideRateX;
    root.SetActive(true);
    DialogMotion::Show(root, "BgBlack", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

// The panel and backdrop are hidden in the callback given to the base class, and the caller's own
// callback runs last.
void DialogShare::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}

void DialogShare::ButtonRate() {
    AudioControl::DPlaySound(SoundName::Click1);
    ExternalPage::Open(storePage_);
    HideDialog();
}
