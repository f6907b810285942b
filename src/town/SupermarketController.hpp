#pragma once

#include <vector>

#include "platform/Math.hpp"
#include "town/TownPopup.hpp"

/// The supermarket: the products the mission lists, at market price (15 % less with "15% Off"),
/// one unit per tap, flying to the storage.
class SupermarketController final : public TownPopup {
public:
    static constexpr int kSlots = 8;

    int count = 0;

    /// What a unit costs the player: the market price, or 85 % of it (truncated) with "15% Off".
    static int PriceOf(int marketPrice, bool fifteenOff);
    /// Buys one unit of a product at a price; without the money the popup closes and the exchange
    /// opens for the shortfall. True when bought.
    bool Buy(int productId, int price, platform::Vec2 from = {});

    void ButtonCloseClick() { Close(); }

private:
    void Open() override;
    void Fill();
    bool filled_ = false;
};
