#pragma once

#include <string>

namespace balance {

class BotHands;

/// The good player's errands in the town: hire staff while no counter is worked (or a training
/// target needs more staff than are hired), train staff for a training target, spin the wheel
/// while a target asks for spins, buy the technology upgrades the level targets ask for, buy at
/// the supermarket what a sale target is still short of once a fifth of the days are gone (it
/// costs more than it sells for, so only for a target), run an advertising campaign while a
/// sale total needs more customers than will come (and enough of the play is left to serve
/// them), and close the research results that wait.
class TownHand final {
public:
    explicit TownHand(BotHands& hands) : hands_(hands) {}

    /// True when the town has something to do for the play now.
    bool HasErrand() const;
    /// Runs the errands; the town must be shown.
    void Round();
    /// Closes the research results that wait on the town's screen (they hold the level's buttons).
    void CloseResults();
    /// Opens the staff house, picks the kind and presses its one button (hire, or train a hired one).
    void UseStaffHouse(int kind);

private:
    static std::string House(int house);
    static std::string Popup(const std::string& path);
    static bool StaffWanted();
    /// The kind of a hired staff member that a training target still needs trained, or 0.
    static int TrainingOwed();
    static bool SpinsOwed();
    /// The technology offer (its icon index) a level target asks for, or -1.
    static int UpgradeOwed();
    /// The supermarket shelf (slot) of a product a sale target is short of late in the play, or -1.
    static int ShelfToBuyFrom();
    /// The advertising medium to run now (its button), or -1: the open one bringing the most
    /// customers for its price, while none runs, it leaves a reserve and there is time to serve.
    static int MediumToRun();
    /// True while the multimedia house is open but the town was never visited to read its media.
    static bool MediaUnread();
    void HireStaff();
    void SpinWheel();
    void BuyUpgrade();
    void BuyAtSupermarket();
    void RunAdvertising();

    BotHands& hands_;
};

}  // namespace balance
