#pragma once

#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"

/// The help book: sixteen pages side by side in a scroll view, swiped or turned with the arrows,
/// one indicator per page lit for the page in the middle; each page in both languages.
class DialogHelp final : public DialogAbs {
public:
    static inline const std::string kTemplate = TemplateName::DialogHelp;
    static constexpr int kPages = 16;
    static constexpr float kPageWidth = 760;

    /// Opens the book; whenClosed runs once it has closed (the settings it was opened from come back).
    static void OpenAnywhere(Callback whenClosed = {});

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void NextButton() { TurnTo(CentredPage() + 1); }
    void PreviousButton() { TurnTo(CentredPage() - 1); }

    /// The page in the middle of the view (1..16), or 0 while none is.
    int CentredPage() const;

protected:
    void UpdateDialog() override;

private:
    static constexpr float kSwipeDistance = 10;  // a release further than this from its press ends a swipe
    static bool Swiped();
    float Offset() const;
    void TurnTo(int page);
    void ShowLanguage();

    int target_ = 1;
    Callback whenClosed_;
};
