/*
 * Keeps the settings switches, their On and Off pictures and the dialog's texts in step with the
 * stored preferences and the player's language. ShowDialog() loads the switches and then calls
 * ChangeLanguage(), which writes the texts and redraws the pictures from the switch values. The
 * button handlers read the new value from the Toggle itself and pass it on to the audio or
 * language code. The book and info pages replace this dialog and are given a callback that opens
 * the settings again.
 */
#include "frontend/DialogSetting.hpp"

#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/DialogHelp.hpp"
#include "frontend/DialogInfo.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/ExternalPage.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Toggle.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

void DialogSetting::OpenAnywhere() {
    if (auto* dialog = DialogMotion::FindOrMake("DialogSetting", kTemplate)->GetComponent<DialogSetting>()) dialog->ShowDialog();
}

// Null when the node or its Toggle is absent; the callers then leave that switch alone.
platform::Toggle* DialogSetting::SwitchAt(const char* path) const {
    Node* node = GetNode().FindRequired(path);
    return node ? node->GetComponent<platform::Toggle>() : nullptr;
}

// These are only starting values: ShowDialog() sets both switches again from the preferences at
// each opening.
void DialogSetting::Awake() {
    if (auto* sound = SwitchAt("Main/Sound")) sound->SetValue(profileState.audio.soundEnable, false);
    if (auto* music = SwitchAt("Main/Music")) music->SetValue(profileState.audio.musicEnable, false);
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

// Compares version numbers each time it runs, so a language change made elsewhere rewrites the
// texts of an open dialog. A hidden one can skip this because ShowDialog() calls ChangeLanguage()
// anyway.
void DialogSetting::UpdateDialog() {
    if (!Show) return;
    if (languageSeen_ != LanguageTables::state.version) ChangeLanguage();
}

// The switches have to be set before ChangeLanguage(), which ends by copying their values to the
// On and Off pictures. A preference that was not stored yet reads as 1, so music and sound start
// switched on.
void DialogSetting::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    GetNode().SetActive(true);
    DialogMotion::Show(GetNode(), "BgBlack", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
    if (auto* language = SwitchAt("Main/Language")) language->SetValue(LanguageTables::IsVietnamese(profileState.player.language), false);
    // The stored switches are the truth, whatever a screen changed meanwhile.
    if (auto* music = SwitchAt("Main/Music")) music->SetValue(platform::Preferences::GetInt("music_enable", 1) == 1, false);
    if (auto* sound = SwitchAt("Main/Sound")) sound->SetValue(platform::Preferences::GetInt("sound_enable", 1) == 1, false);
    ChangeLanguage();
    // The button is hidden when there is no address for this player, since ButtonHelp() opens
    // whatever HelpMail() returns.
    DialogMotion::Show(GetNode(), "Main/Help", !GameCalls::HelpMail(profileState.player.user_id).empty());
}

void DialogSetting::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}

// Exactly one of the two pictures is shown, and a switch whose node is missing is passed over.
void DialogSetting::ShowSwitch(const char* name, bool on) {
    Node* toggle = GetNode().Find(std::string("Main/") + name);
    if (!toggle) return;
    DialogMotion::Show(*toggle, "On", on);
    DialogMotion::Show(*toggle, "Off", !on);
}

void DialogSetting::ChangeLanguage() {
    LanguageTables::EnsureGeneral();
    LanguageTables::Select(profileState.player.language);
    // Noted after Select(), so that a version raised by the selection itself does not make
    // UpdateDialog() run this method again.
    languageSeen_ = LanguageTables::state.version;
    Node& root = GetNode();
    auto text = [](const char* key) { return LanguageTables::Text(key); };
    DialogMotion::SetText(root, "Main/Logo/Name", text(TextKey::SETTING));
    DialogMotion::SetText(root, "Main/Music/Name", text(TextKey::Music));
    DialogMotion::SetText(root, "Main/Sound/Name", text(TextKey::Sound));
    DialogMotion::SetText(root, "Main/Language/Name", text(TextKey::Language_setting));
    DialogMotion::SetText(root, "Main/Help/Label", text(TextKey::Contact_us));
    DialogMotion::SetText(root, "Main/Book/Label", text(TextKey::HELP));
    DialogMotion::SetText(root, "Main/Info/Label", text(TextKey::INFO));
    DialogMotion::SetText(root, "Main/FB/Label", text(TextKey::LOGIN));
    for (const char* name : {"Music", "Sound"}) {
        DialogMotion::SetText(root, (std::string("Main/") + name + "/On/Label").c_str(), text(TextKey::ON));
        DialogMotion::SetText(root, (std::string("Main/") + name + "/Off/Label").c_str(), text(TextKey::OFF));
    }
    // The language switch gets its picture here but no On and Off labels above, where only music
    // and sound are named.
    for (const char* name : {"Music", "Sound", "Language"})
        if (auto* toggle = SwitchAt((std::string("Main/") + name).c_str())) ShowSwitch(name, toggle->Value());
}

// A switch that is on means Vietnamese, off means English. The choice is stored first because
// ChangeLanguage() takes the language from the profile, not from the switch.
void DialogSetting::LanguageButton() {
    auto* language = SwitchAt("Main/Language");
    if (!language) return;
    AudioControl::DPlaySound(SoundName::Click1);
    VariableSystem::SetLanguage(language->Value() ? "Vietnamese" : "English");
    ChangeLanguage();
}

void DialogSetting::MusicButton() {
    auto* music = SwitchAt("Main/Music");
    if (!music) return;
    if (music->Value())
        AudioControl::ResumeAllMusic();
    else
        AudioControl::StopAllMusic();
    ShowSwitch("Music", music->Value());
}

// The click is requested after the switch has taken effect, so it falls under the new setting
// rather than the old one.
void DialogSetting::SoundButton() {
    auto* sound = SwitchAt("Main/Sound");
    if (!sound) return;
    if (sound->Value())
        AudioControl::ResumeAllSound();
    else
        AudioControl::StopAllSound();
    ShowSwitch("Sound", sound->Value());
    AudioControl::DPlaySound(SoundName::Click1);
}

void DialogSetting::ButtonHelp() {
    AudioControl::DPlaySound(SoundName::Click1);
    ExternalPage::Open(GameCalls::HelpMail(profileState.player.user_id));
}

void DialogSetting::ButtonBook() {
    AudioControl::DPlaySound(SoundName::Click1);
    // The next page opens only from the hide callback, so the two dialogs do not overlap. The
    // inner lambdas capture nothing and look the settings dialog up again, so they do not depend
    // on this object still existing.
    HideDialog([] { DialogHelp::OpenAnywhere([] { DialogSetting::OpenAnywhere(); }); });
}

void DialogSetting::ButtonInfo() {
    AudioControl::DPlaySound(SoundName::Click1);
    platform::Log::Info("Show ButtonInfo");
    // Closing the page comes back to the settings, where the player opened it.
    HideDialog([] { DialogInfo::OpenAnywhere([] { DialogSetting::OpenAnywhere(); }); });
}

void DialogSetting::ButtonFB() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (DialogConfirm* notice = DialogConfirm::Create())
        notice->ShowDialogHideCancel(LanguageTables::Text(TextKey::Login), LanguageTables::Text(TextKey::Check_Network), {}, {});
    ChangeLanguage();
}
