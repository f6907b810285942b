#pragma once

#include "common/DialogAbs.hpp"

/// A house's popup on the town map. The map activates it; it opens with the panel base's
/// opening, and closes through Close (its close button, the back key outside a town tutorial, the
/// end of the play, the application's return), after which the result queue may go on.
class TownPopup : public DialogAbs {
public:
    void OnEnable() final;

protected:
    /// Fills the popup each time it opens.
    virtual void Open() = 0;
    /// Plays "Click 1" and closes the popup (once; later calls do nothing).
    void Close();
    /// After the closing: what the house still does (nothing by default).
    virtual void Closed() {}
    void Cancel() override { Close(); }
    bool TakesBackKey() const override;
    bool ClosesNow() const override;
    bool CancelsOnResume() const override { return TakesBackKey(); }
};
