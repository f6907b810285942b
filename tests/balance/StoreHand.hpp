#pragma once

#include <string>

namespace balance {

class BotHands;

/// The good player's time in the store: care for every staff member with a problem at once, and
/// hand out the weather gift that matches today's weather where the mission has the gift box.
class StoreHand final {
public:
    explicit StoreHand(BotHands& hands) : hands_(hands) {}

    /// Stays in the store (which must be shown) for the given seconds of game time.
    void Round(float seconds);

    /// The gift that matches the weather ("Kem" for sun, "O" for rain, "Gangtay" for snow), or "".
    static std::string GiftFor(const std::string& weather);

private:
    void CareForStaff();
    void MatchWeatherGift();

    BotHands& hands_;
};

}  // namespace balance
