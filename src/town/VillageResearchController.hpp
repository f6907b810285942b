#pragma once

#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "town/TownState.hpp"

/// The village survey's clock: it lives from the first village visit of a level until the mission
/// map, so the houses tapped keep talking in turn (4 s each) wherever the player goes, and each
/// reveals a product the store's customers want. The survey's lists are in townState.village.
class VillageResearchController final : public platform::Component {
public:
    static inline const std::string kTemplate = "VilageResearch/VilageResearchController";
    static constexpr float kTimeTalk = 4;
    static constexpr int kHouses = TownState::kVillageHouses;

    float timeTalk = kTimeTalk;
    float countTimeTalk = 0;
    bool isRead = false;

    /// A new survey: every list is emptied.
    static void ResetVillage();
    /// A house was tapped: it joins the queue unless it was tapped before in this survey.
    static bool Select(int house);
    /// The product a house reveals: one of the town mission's supermarket products at random.
    static int DrawProduct(const std::vector<int>& itemsInShop);
    /// Makes the clock unless the level has one.
    static void CreateClock();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
