#pragma once

#include <functional>

#include "platform/Component.hpp"

/// The base of the front-end dialogs: open while Show is set; opening and closing are scale
/// tweens of the main panel in real time, so they work while the game clock is stopped.
class DialogAbs : public platform::Component {
public:
    using Callback = std::function<void()>;

    virtual void ShowDialog(Callback callBackShowDialog = {}) = 0;
    virtual void HideDialog(Callback callBackHideDialog = {}) = 0;

    /// The close button of a dialog.
    void Close() { HideDialog(); }

    bool Show = false;
};
