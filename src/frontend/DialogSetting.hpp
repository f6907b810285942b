#pragma once

#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"

namespace platform {
class Toggle;
}

/// The settings dialog: sound, music and language switches (the language changes every open
/// screen at once), and the ways to the help book, the info page and the login notice.
class DialogSetting final : public DialogAbs {
public:
    static inline const std::string kTemplate = TemplateName::DialogSetting;

    /// The settings of the screen shown (the map's, or a copy made for the level's pause panel).
    static void OpenAnywhere();

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;

    void ShowDialogSetting() { ShowDialog(); }
    void HideDialogSetting() { HideDialog(); }
    void ChangeLanguage();
    void LanguageButton();
    void MusicButton();
    void SoundButton();
    /// Writes to the help address with the player's id (hidden when this copy has none).
    void ButtonHelp();
    /// Opens the help book.
    void ButtonBook();
    void ButtonInfo();
    void ButtonFB();

protected:
    void UpdateDialog() override;

private:
    platform::Toggle* SwitchAt(const char* path) const;
    void ShowSwitch(const char* name, bool on);

    int languageSeen_ = -1;
};
