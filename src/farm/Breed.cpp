/*
 * Builds the record of one crop or herd from its id, its group's level and its catalogue entry.
 * The long constructor names the breed first, then SetData fills in yield, growing time and price;
 * only after that is the growth clock set, because it is a share of the final maxtimeGrowUp.
 */
#include "farm/Breed.hpp"

#include <array>
#include <string_view>

#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"

namespace {
constexpr float kFasterGrowth = 0.8f;

constexpr std::array<std::string_view, 8> kNames{"wheat", "tomato", "grapes", "strawberry", "chicken", "pig", "cow", "fish"};
}  // namespace

Breed::Breed(int id) : idBreed(id), nameBreed(GetName(id)) {}

Breed::Breed(int id, int level, const BreedData& data, bool sick, bool ripe) : Breed(id) {
    SetData(level, data);
    timeGrowUp = maxtimeGrowUp;
    stage = 3;
    status = sick ? kSick : kNormal;
    if (!ripe) {
        stage = 2;
        timeGrowUp = maxtimeGrowUp * 0.5f;
    }
}

void Breed::SetData(int level, const BreedData& data) {
    if (level < 1 || level > static_cast<int>(data.yield.size()))
        throw platform::DataError("Farm/XMLFile/ElementFarm", "id=" + std::to_string(data.id), "yield",
                                  "no yield for group level " + std::to_string(level));
    Yield = data.yield[static_cast<size_t>(level - 1)];
    maxtimeGrowUp = static_cast<float>(data.timeGrowup);
    price = data.price;
    bool crop = idBreed < 5;
    // Ids below 5 look at one shop item, the higher ids at the other, so one purchase never speeds
    // up both kinds. A growing time of 50 seconds becomes 40.
    if ((crop && DialogShop::IsBought(ShopItem::SuperSeeds)) || (!crop && DialogShop::IsBought(ShopItem::GrownFaster)))
        maxtimeGrowUp *= kFasterGrowth;
    price = DiscountedPrice(price);
}

std::string Breed::GetName(int id) {
    if (id >= 1 && id <= static_cast<int>(kNames.size())) return std::string(kNames[static_cast<size_t>(id - 1)]);
    return "shrimp";
}

// The two discounts add up rather than multiply: both together give 35, neither gives 0.
int Breed::DiscountPercent() { return (missionState.powerUps.PriceDrop ? 25 : 0) + (DialogShop::IsBought(ShopItem::SaveMoney) ? 10 : 0); }

// Whole-number arithmetic: 100 at 35 % off is 65, never 64.99 truncated to 64.
int Breed::DiscountedPrice(int price) { return price * (100 - DiscountPercent()) / 100; }
