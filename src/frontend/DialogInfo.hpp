#pragma once

#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"

/// The information page: who made the game and how to reach us, in the player's language, with
/// two side panels sliding in.
class DialogInfo final : public DialogAbs {
public:
    static inline const std::string kTemplate = TemplateName::DialogInfo;
    /// Opens the page; whenClosed runs once it has closed (the settings it was opened from come back).
    static void OpenAnywhere(Callback whenClosed = {});

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;

private:
    Callback whenClosed_;
};
