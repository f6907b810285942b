#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/SceneNames.hpp"
#include "platform/NodeRef.hpp"
#include "town/MarketResearchInfoType.hpp"
#include "town/MarketResearchItem.hpp"
#include "town/MultimediaInformation.hpp"
#include "town/Technology.hpp"

/// The town's process-wide values: the level's town data, the results waiting to be shown, the
/// village survey and the lottery's spin price. They outlive the town scene, since the research
/// timers and results run on in the other places of the level. Reset with `townState = {}`.
struct TownState {
    static constexpr int kHouses = 6;
    static constexpr int kVillageHouses = 8;

    /// The level's town data, read once per level by TownScenesController.
    struct Scenes {
        std::array<bool, kHouses> townsBusy{};
        bool isCreated = false;
        std::vector<int> ListLevelIntroduce;
        std::vector<std::string> ListTextIntroduce;
        std::vector<MultimediaInformation> ListMultimediaInformation;
        bool isHelp = false;
        /// The research forms in the player's language; both sets are kept for a switch inside a level.
        std::vector<::MarketResearchInfoType> MarketResearchInfoType;
        std::vector<::MarketResearchInfoType> MarketResearchInfoTypeEN;
        std::vector<::MarketResearchInfoType> MarketResearchInfoTypeVI;
        std::vector<MarketResearchItem> ListMarketResearchItem;
        std::vector<Technology> ListTechnologyData;
        /// Finished results, oldest first, waiting to be shown in the town.
        std::deque<platform::NodeRef> queuePopup;
        std::map<std::string, std::string> languageTowns;
        std::map<std::string, std::string> languageTownsEN;
        std::map<std::string, std::string> languageTownsVI;
        /// The language languageTowns and MarketResearchInfoType are in ("" before the first pick).
        std::string languageShown;
    };

    /// The village: its clock lives from the first village visit of a level until the mission map.
    struct Village {
        bool isCreate = false;
        /// The scene to go back to from the village.
        std::string nameScreenPre = SceneName::Town;
    };

    /// One village survey; a new market research starts a new one.
    struct Survey {
        // Houses tapped and not yet finished, in tap order (the first one talks), and every house
        // tapped in this survey.
        std::vector<int> listIDHouseSelected;
        std::vector<int> listDenyClick;
        // Houses that finished talking, in order, and the product each revealed.
        std::vector<int> iDFinishTalk;
        std::vector<int> iDProductResearch;
        int iDtalKing = -1;
    };

    /// The lottery wheel: the next paid spin's price in diamonds and the spin under way.
    struct Lottery {
        bool isCompleteSpin = false;
        bool isSpinning = false;
        int countSpin = 1;
    };

    Scenes scenes;
    Village village;
    Survey survey;
    Lottery lottery;
    /// The house pictures in use, "Town/Deco/" + folder + level.
    std::array<std::string, kHouses> arrayTextureTown;
    /// A house popup or a result popup is open; no further result is shown meanwhile.
    bool isDenyContinue = false;
};

inline TownState townState;
