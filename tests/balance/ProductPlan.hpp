#pragma once

#include <array>
#include <vector>

#include "level/LevelState.hpp"

class ProductInformation;

namespace balance {

/// What a good player wants to have on the shelves right now, read from the mission's records,
/// the storage, the machines' queues and the customers waiting: the products still owed to a
/// target first, then what the customers still ask for, best paid first. From that it works out
/// which materials the farm should grow.
class ProductPlan final {
public:
    static constexpr int kFirstProduct = 7;
    static constexpr int kProducts = LevelState::kProductCount;
    static constexpr int kMaterials = LevelState::kMaterialCount;
    /// Units a shelf keeps ready for customers beyond what targets ask.
    static constexpr int kShelfBuffer = 3;
    /// Units of each product queued ahead while a production total is owed.
    static constexpr int kProductionAhead = 5;

    /// Reads the play as it stands now.
    static ProductPlan Now();

    /// Units of the product still wanted beyond stock and queues (0 when enough is coming).
    int Shortfall(int productId) const;
    /// True when a target still needs the product itself (not only customers).
    bool OwedToTarget(int productId) const;
    /// Units a sale target still needs beyond stock and queues.
    int SaleShortfall(int productId) const;
    /// The mission's products that the machine type makes, most wanted first, only those wanted.
    std::vector<int> WantedFrom(int machineType) const;
    /// Units of the material the wanted products still need beyond stock and what grows.
    int MaterialShortfall(int material) const { return materialShortfall_[static_cast<size_t>(material - 1)]; }
    /// How strongly the products of the mission use the material (0: not at all).
    int MaterialUse(int material) const { return materialUse_[static_cast<size_t>(material - 1)]; }
    /// The machine types whose products the play wants, with none of that type on the floor.
    std::vector<int> MissingMachineTypes(const std::vector<int>& typesOwned) const;

    static const ProductInformation* Recipe(int productId);
    static int MachineTypeOf(int productId);

private:
    static size_t Slot(int productId) { return static_cast<size_t>(productId - kFirstProduct); }
    void ReadTargets();
    void ReadDemand();
    void ReadComing();
    void ReadMaterials();

    std::array<int, kProducts> owed_{};    ///< units a target still needs sold
    std::array<int, kProducts> toMake_{};  ///< units a target still needs made (stock does not count)
    std::array<int, kProducts> queued_{};
    std::array<int, kProducts> wanted_{};  ///< units to hold: owed, or what customers ask
    std::array<int, kProducts> coming_{};  ///< in stock or queued
    std::array<bool, kProducts> inMission_{};
    std::array<int, kMaterials> materialShortfall_{};
    std::array<int, kMaterials> materialUse_{};
};

}  // namespace balance
