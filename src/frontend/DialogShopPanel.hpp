#pragma once

#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"

/// The item shop dialog of the mission dialog: the 17 items of the shop's table (DialogShop), the
/// one selected with its picture, name, description and price, and the buy button. What is owned
/// is missionState.boughtItem.
class DialogShopPanel final : public DialogAbs {
public:
    static inline const std::string kItemShop = TemplateName::ItemShop;
    static inline const std::string kSubDiamond = TemplateName::SubDiamond;

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void BuyButton();
    /// Puts a large copy of the selected item into the detail area.
    void AddIconItem();

    int price = 0;

protected:
    void UpdateDialog() override;

private:
    bool vietnamese_ = false;
    int shown_ = 0;  // the item the texts show
};
