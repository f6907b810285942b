#pragma once

#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"

/// The rating prompt: asks the player to rate the game on its store page. It opens by itself on
/// the map after more than kStartsBeforeAsking started missions, and then waits as long again.
class DialogShare final : public DialogAbs {
public:
    static inline const std::string kTemplate = TemplateName::DialogShare;
    static constexpr int kStartsBeforeAsking = 6;

    /// On entering the map: opens the prompt when enough missions were started since it last asked.
    static void ShowWhenDue();

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    /// Opens the store page and closes the prompt.
    void ButtonRate();
    void ButtonNothank() { HideDialog(); }

private:
    std::string storePage_;
};
