#pragma once

#include "common/DialogAbs.hpp"

/// The login dialog of the map: what connecting with friends gives, Log in and No thanks (the map's
/// HideLoginDialog). Without a social network, Log in says that no connection could be made.
class DialogLogin final : public DialogAbs {
public:
    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void LoginButton();
};
