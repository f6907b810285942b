/*
 * Offers the player a login and passes the choice on to the map. ShowDialog writes the texts each
 * time it opens, so a language change is picked up, and the dim is shown before the base class
 * opens the dialog. HideDialog hides the nodes only in the base class's closing callback.
 */
#include "frontend/DialogLogin.hpp"

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/MissionControl.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"

void DialogLogin::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogLogin::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    platform::Node& root = GetNode();
    DialogMotion::SetText(root, "Main/Content", LanguageTables::Text(TextKey::Login_content));
    DialogMotion::SetText(root, "Main/Logo/name", LanguageTables::Text(TextKey::CONNECT));
    DialogMotion::SetText(root, "Main/Login/Label", LanguageTables::Text(TextKey::LOGIN));
    DialogMotion::SetText(root, "Main/Nothank/Label", LanguageTables::Text(TextKey::NO_THANK));
    DialogMotion::Show(root, "BgBlack", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogLogin::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}

// Closes without a callback and asks the map for its confirmation at once, so that step does not
// wait for the closing to finish.
void DialogLogin::LoginButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    HideDialog();
    MissionControl::ShowConfirm();
}
