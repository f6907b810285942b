#pragma once

#include "common/DialogAbs.hpp"

/// A small pop-up of the store scene: a staff member's frame or the weather-gift chooser. It opens
/// beside what it belongs to and the store goes on under it; it counts as an open panel, so the back
/// key closes it rather than pausing the level. Coming back to the application outside a guide and
/// the end of the play close it too.
class StorePopup final : public DialogAbs {
public:
    void Open() { ShowDialog(); }
    /// Plays the closing and then switches the pop-up off.
    void Close();
    bool IsOpen() const { return Show && !Closing(); }

protected:
    void Cancel() override { Close(); }
    bool ClosesNow() const override;
    bool CancelsOnResume() const override;
};
