#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "mission/CatalogueRecord.hpp"
#include "platform/Component.hpp"
#include "town/TownState.hpp"

/// The town data of one level. The first town visit of a level makes the controller from its
/// template; its set-up reads the catalogues once into townState.scenes, and every house reads
/// them from there.
class TownScenesController final : public platform::Component {
public:
    static inline const std::string kTemplate = "Town/PrefabsConmon/TownScenesController";
    static constexpr int kHouses = TownState::kHouses;
    // House indices, shared by the busy flags, the house buttons, their popups and pictures.
    static constexpr int kStaffHouse = 0;
    static constexpr int kSupermarket = 1;
    static constexpr int kMultimedia = 2;
    static constexpr int kMarketResearch = 3;
    static constexpr int kLottery = 4;
    static constexpr int kTechnology = 5;

    /// The tutorial line elements of the current mission.
    std::vector<pugi::xml_node> levelNodeListIntroduce;

    /// Reads every town catalogue for the running level. A file that cannot be read is a DataError
    /// and nothing of the set-up is taken (the next town visit tries again).
    static void SetUpLevel(TownScenesController* owner);
    /// Loads the town text tables once per process and picks the profile's language.
    static void SetLanguage();
    /// Points the town texts and research forms at the profile's language when it has changed
    /// since they were picked (a switch in the settings inside a level).
    static void FollowLanguage();
    /// The text of a key of the town table in the player's language (the key itself, logged, when
    /// it is missing).
    static std::string Text(const std::string& key);
    /// 100 above 99, else the value.
    static int SetPercent(int value);
    /// Seconds as game days and hours ("2 DAYS 2 HOURS"): one second is one game hour.
    static std::string ChangeTimeToText(float seconds);
    /// The research offer's time text of the market research house: days and hours with one blank
    /// between them, or the town text "Immediately".
    static std::string OfferTimeText(int seconds);
    /// The highest mission reached picks a picture level (1 or 2) for a house or a village spot;
    /// spots are in the order staff, lottery, marketResearch, technology, multimedia, superMarket.
    static int PictureLevel(int highestMission, int spot);

    void Awake() override;

private:
    CatalogueRecord::Introduce introduce_;
};
