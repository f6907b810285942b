#pragma once

#include <array>
#include <vector>

#include "level/LevelState.hpp"

class MachineController;

namespace balance {

class BotHands;

/// A player with a handful of fixed rules and no plan: it reads neither the customers' demand nor
/// the targets beyond the breeds to harvest, and never goes into the store. Each round it
/// - plants every empty open cell with the breed that is short: the one furthest below what three
///   of each of the mission's products would need (growing crops count), or a breed a target still
///   asks to harvest; it leaves the cell empty when nothing of its kind is short;
/// - harvests what is ripe and treats what is sick;
/// - buys one machine of each kind the mission's products need, on the first free spot;
/// - repairs what broke and keeps every queue full, taking the mission's products in turn;
/// - hires the first staff member offered whenever no counter has staff.
class SimpleRules final {
public:
    static constexpr int kProductsAhead = 3;  ///< of each product, the materials it keeps ready

    explicit SimpleRules(BotHands& hands) : hands_(hands) {}

    /// Plays one round through the places it needs.
    void Round();

    /// How far each material's stock and crops fall below what the mission's products need.
    static std::array<int, LevelState::kMaterialCount> MaterialShortfalls();

private:
    void FarmRound();
    void PlantEmptyCells();
    /// The slot of the open frame whose breed is shortest, or -1 when nothing offered is short.
    static int ShortestSlot(int cell);
    void FactoryRound();
    void BuyOneMachineOfEachKind();
    void FillQueue(int position);
    /// The next of the mission's products, after the one queued last, that the machine can make now.
    static int NextInTurn(const MachineController& machine);
    static std::vector<int> MissionProductsOf(int machineType);
    static bool CounterStaffed();
    void HireStaff();

    BotHands& hands_;
};

}  // namespace balance
