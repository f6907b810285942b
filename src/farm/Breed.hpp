#pragma once

#include <string>
#include <vector>

/// One breed of the farm's catalogue ("Farm/XMLFile/ElementFarm"): what a seed or a young herd costs,
/// how long it grows and what a harvest yields at each level of its plot group.
struct BreedData {
    int id = 0;
    int price = 0;
    int timeGrowup = 0;
    std::vector<int> yield;  ///< entry level - 1
};

/// One farm cell's crop or herd. An empty cell holds an empty record (id 0).
class Breed final {
public:
    static constexpr float kEmptyGrowTime = 10;
    static constexpr float kHealingSeconds = 5;
    static inline const std::string kNormal = "normal";
    static inline const std::string kSick = "sick";
    static inline const std::string kSickFix = "sick_fix";

    int idBreed = 0;
    std::string nameBreed;
    float timeGrowUp = 0;
    float maxtimeGrowUp = kEmptyGrowTime;
    int Yield = 0;
    std::string status = kNormal;
    int stage = 1;
    int price = 0;
    float timeHealing = kHealingSeconds;

    Breed() = default;
    explicit Breed(int id);
    /// A crop or herd standing on the farm when the mission starts: ripe, or half-grown when not
    /// ripe; sick when asked.
    Breed(int id, int level, const BreedData& data, bool sick, bool ripe);

    /// Takes price, growing time and yield (of the group level, 1-based) from the catalogue, with
    /// the bought growth items and the discounts. A level the yield list does not cover is a
    /// DataError.
    void SetData(int level, const BreedData& data);

    bool IsEmpty() const { return idBreed == 0; }
    bool IsRipe() const { return idBreed != 0 && stage == 3; }
    /// "sick" or "sick_fix".
    bool IsSick() const { return status.rfind(kSick, 0) == 0; }

    /// The kind's name, also its pictures' base name: 1 "wheat" ... 8 "fish", any other "shrimp".
    static std::string GetName(int id);
    /// The discount in percent on seeds and herds: 25 with the price-drop power-up, 10 more with
    /// the "Save Money" item.
    static int DiscountPercent();
    /// A catalogue price after the discount, truncated.
    static int DiscountedPrice(int price);
    /// What taking a crop or herd off its cell gives back: 30 % of what it cost, truncated.
    static int Refund(int price) { return price * 3 / 10; }
};
