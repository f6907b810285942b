#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

/// The supermarket: the products the mission lists, at market price (15 % less with "15% Off"),
/// one unit per tap, flying to the storage.
class MaketController final : public platform::Component {
public:
    static constexpr int kSlots = 8;

    int count = 0;

    /// What a unit costs the player: the market price, or 85 % of it (truncated) with "15% Off".
    static int PriceOf(int marketPrice, bool fifteenOff);
    /// Buys one unit of a product at a price; without the money the popup closes and the exchange
    /// opens for the shortfall. True when bought.
    bool Buy(int productId, int price, platform::Vec2 from = {});

    void OnEnable() override;
    void Update() override;
    void ButtonCloseClick();
    /// The end of the closing animation.
    void Invisible();

private:
    void Fill();
    bool filled_ = false;
    bool closing_ = false;
};
