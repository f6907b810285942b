#pragma once

#include <array>
#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// One of the six power-ups of the mission dialog's right panel, bought for diamonds for the next
/// play only. Its node is named "Item" and its number.
class ItemPowerUp final : public platform::Component {
public:
    static constexpr int kCount = 6;
    static constexpr std::array<int, kCount> kPrices{7, 5, 7, 5, 7, 7};
    static inline const std::string kSubDiamond = TemplateName::SubDiamond;

    /// The flag of power-up id (1..6) in missionState.powerUps.
    static bool& Flag(int id);
    /// The text key of power-up id's description (1..6).
    static const char* DescriptionKey(int id);

    void Awake() override;
    void Update() override;

    void ButtonSelect();
    void SetBuy();
    void CheckItemBuy();

    int Id = 1;
    int Price = 0;
    bool isBought = false;
};
