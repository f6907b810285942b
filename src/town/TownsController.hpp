#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "town/TownState.hpp"

/// The town map: six houses, open when the mission lists them, with their pictures by the
/// highest mission reached. A tap opens the house's popup, shows the locked note, or does nothing
/// while the house's research runs.
class TownsController final : public platform::Component {
public:
    static constexpr int kHouses = TownState::kHouses;
    /// The mission that opens each house, for the locked note.
    static constexpr std::array<int, kHouses> kUnlockMission{2, 21, 18, 11, 7, 15};
    static constexpr std::array<const char*, kHouses> kFolders{"staff/",          "superMarket/", "multimedia/",
                                                               "marketResearch/", "lottery/",     "technology/"};

    /// Picks each house's picture by the highest mission reached.
    static void SetImageTown(int highestMission);
    /// The locked, open or busy state of a house, as scripts read it.
    std::string HouseState(int house) const;
    bool Locked(int house) const { return locked_[static_cast<size_t>(house)]; }

    void Start() override;
    void Update() override;

    void StaffHouse_Click() { Tap(0); }
    void Supermarket_Click() { Tap(1); }
    void Multimedia_Click() { Tap(2); }
    void MarketResearch_Click() { Tap(3); }
    void Lottery_Click() { Tap(4); }
    void Technology_Click() { Tap(5); }
    void NoteHidden();

    /// The running town map, or nullptr.
    static TownsController* Instance();

private:
    void Tap(int house);
    void CreateNote(int house, int mission);
    void WriteHouseNames();
    /// A tap during the town tutorial: only the tutorial's house at its step opens.
    platform::Node* House(int house) const;
    platform::Node* Popup(int house) const;

    float noteTime_ = 0;
    std::array<bool, kHouses> locked_{true, true, true, true, true, true};
    std::string namesLanguage_;  ///< the language the house names are written in
};
