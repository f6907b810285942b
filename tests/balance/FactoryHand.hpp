#pragma once

#include <string>
#include <vector>

class MachineController;

namespace balance {
class BotHands;
}

namespace balance {

/// The good player's round in the factory: open the spots a target asks for, buy the machines the
/// targets and the customers need, repair what broke, and keep every queue full with the most
/// wanted products the storage can pay for.
class FactoryHand final {
public:
    explicit FactoryHand(BotHands& hands) : hands_(hands) {}

    /// Plays one round; the factory must be shown.
    void Round();

    // What every player's hand in the factory shares: the paths a finger taps, the free spot to
    // buy on, the product button of a machine's popup and whether the storage can pay a recipe.
    static int TypeOf(const MachineController& machine);
    static std::string CellPath(int position);
    static std::string MachinePath(const MachineController& machine);
    static int ButtonOfProduct(const MachineController& machine, int productId);
    static bool MaterialsInStock(int productId);
    static int FreeOpenPosition();

private:
    void UnlockSpotsForTargets();
    void BuyMachines();
    /// The mission's machine entries (their button index) that a target or a wanted product asks for.
    std::vector<int> EntriesToBuy() const;
    bool BuyOn(int entry);
    void TendMachine(int position);
    /// The wanted product the machine can make now, or 0.
    static int NextProduct(const MachineController& machine);

    BotHands& hands_;
};

}  // namespace balance
