#pragma once

#include <string>

namespace balance {

class BotHands;
class ProductPlan;

/// The good player's round on the farm: harvest what is ripe, treat the sick, open the cells a
/// target asks for, and plant every empty open cell with what the plan needs most.
class FarmHand final {
public:
    explicit FarmHand(BotHands& hands) : hands_(hands) {}

    /// Plays one round; the farm must be shown.
    void Round();
    /// Taps every ripe cell (harvest) and every sick one (treatment).
    void HarvestAndTreat();
    static std::string Cell(int cell);

private:
    /// Taps the cell where a player sees it, pulling the farm into view when something covers it.
    void TapCell(int cell);
    void PullIntoView(int cell);
    void OpenCellsForTargets();
    void PlantEmptyCells();
    /// The slot of the open frame to plant, or -1 when nothing there is worth planting.
    int ChooseSlot(int cell, const ProductPlan& plan) const;
    int BreedScore(int idBreed, int group, const ProductPlan& plan) const;
    static bool HarvestTotalOwed(int group);
    static bool RipensInTime(int idBreed);

    BotHands& hands_;
};

}  // namespace balance
