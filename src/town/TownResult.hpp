#pragma once

#include "common/DialogAbs.hpp"

/// A research result: made at the end of its research (it survives scene loads) and kept out of
/// sight until the town's result queue reveals it; its close button, the back key and the end of
/// the play close it outside a town tutorial, and then Closed() says what the house does.
class TownResult : public DialogAbs {
public:
    /// The result queue shows it.
    void Reveal();
    void Close_Click();
    /// Shown (by the queue, or again from the level's result button): in the player's language of now.
    void ShowDialog(Callback callBackShowDialog = {}) override;

protected:
    virtual void Closed() = 0;
    /// A town tutorial that waits for this result to be closed lets it close.
    virtual bool TutorialWaitsForClose() const { return false; }
    /// The result's texts in the player's language.
    virtual void WriteTexts() = 0;
    void Cancel() override { Close(); }
    bool TakesBackKey() const override;
    bool ClosesNow() const override;
    bool CancelsOnResume() const override { return TakesBackKey(); }
    /// A result of a play that has ended (the mission map is shown) is never shown: it goes.
    void UpdateDialog() override;

private:
    void Close();
};
