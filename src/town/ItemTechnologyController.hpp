#pragma once

#include "platform/Component.hpp"

/// One object icon of the technology popup.
class ItemTechnologyController final : public platform::Component {
public:
    int iDButton = 0;
    int levelObject = 0;
    int maxLevel = 0;
    void BtnItem_Click();
};
