/*
 * Drives the dialog that sells a full set of hearts for diamonds or passes the player on to the
 * friend list. While it is open, UpdateDialog compares the player's hearts with the number last
 * drawn and repaints on a difference. ButtonRefill closes the dialog and leaves the decision to a
 * confirmation, whose yes runs the static Refill; a false from Refill opens the diamond store.
 */
#include "frontend/DialogRefill.hpp"

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/MissionControl.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

void DialogRefill::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogRefill::ShowDialog(Callback callBackShowDialog) {
    DialogMotion::SetText(GetNode(), "Main/Bg1/Texture/Title", LanguageTables::Text(TextKey::REFILL));
    DialogMotion::Show(GetNode(), "BgBlack", true);
    DialogMotion::SetText(GetNode(), "Main/Refill/Label", LanguageTables::Text(TextKey::Refill));
    DialogMotion::SetText(GetNode(), "Main/AskFriends/Label", LanguageTables::Text(TextKey::Ask_friends));
    DialogMotion::SetText(GetNode(), "Main/Price/Label", std::to_string(kRefillPrice));
    ShowHearts();
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogRefill::ShowHearts() {
    // The count is kept so that UpdateDialog repaints only after a change. With 2 hearts, H1 and
    // H2 are drawn full and H3 to H5 empty.
    shownHearts_ = profileState.player.heart;
    // The hearts the refill would bring back show empty.
    for (int k = 1; k <= kFullHearts; ++k)
        if (Node* heart = GetNode().FindRequired(("Main/Hearts/H" + std::to_string(k)).c_str()))
            if (auto* picture = heart->GetComponent<platform::Sprite>())
                picture->SetImage(k <= shownHearts_ ? "Common/icons/heart" : "Common/icons/heart_empty");
}

void DialogRefill::UpdateDialog() {
    // A heart may come back on its timer while the dialog is open.
    if (Show && profileState.player.heart != shownHearts_) ShowHearts();
}

// The caller's callback is wrapped so that it runs last, after the panel and the black cover are
// off; ButtonAskFriends relies on this order to open the friend list on a free screen.
void DialogRefill::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}

bool DialogRefill::Refill() {
    // Hearts that filled on their own while the question was open cost nothing.
    if (profileState.player.heart >= kFullHearts) return true;
    if (profileState.player.diamond < kRefillPrice) return false;
    // The diamonds and the hearts they buy are one change.
    platform::Preferences::Transaction purchase;
    // With 2 hearts and 7 diamonds this takes 3 diamonds, leaving 4, and adds 5 - 2 = 3 hearts.
    VariableSystem::AddDiamond(-kRefillPrice);
    AudioControl::AddHeart(kFullHearts - profileState.player.heart);
    return true;
}

void DialogRefill::ButtonRefill() {
    AudioControl::DPlaySound(SoundName::Click1);
    DialogConfirm* question = DialogConfirm::Create();
    HideDialog();
    if (!question) return;
    // The answer comes after this dialog has begun to close, so the callback captures nothing and
    // works only through static calls.
    question->ShowDialog(LanguageTables::Text(TextKey::Refill), LanguageTables::Text(TextKey::refill_heart),
                         [] {
                             if (!Refill()) DiamondStoreLink::OpenStore();
                         },
                         {});
}

void DialogRefill::ButtonAskFriends() {
    AudioControl::DPlaySound(SoundName::Click1);
    // The friend list opens once the refill has made room for it.
    HideDialog([] {
        if (MissionControl* map = MissionControl::Instance()) map->ShowAskForFriend();
    });
}
