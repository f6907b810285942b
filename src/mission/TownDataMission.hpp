#pragma once

#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"
#include "mission/StaffData.hpp"
#include "mission/TargetTraining.hpp"

class XmlAttributes;

// The town's open buildings, staff, research and advertising offers and targets (element "City").
// currentNumber counts the lucky-wheel spins.
class TownDataMission final : public ItemAbstract {
public:
    // Building numbers, the "id" of each child of "City" (also the town map's house indices).
    static constexpr int kStaffHouse = 0;
    static constexpr int kSupermarket = 1;
    static constexpr int kMultimedia = 2;
    static constexpr int kMarketResearch = 3;
    static constexpr int kLottery = 4;
    static constexpr int kTechnology = 5;

    std::vector<int> buildingsOpen;
    std::vector<StaffData> staffsData;
    TargetTraining targetTraning;
    bool isCanSick = false;  // staff can fall sick
    int targetNumberLoterry = 0;
    std::vector<int> itemsInShop;    // product numbers of the town supermarket
    std::vector<int> typesMedia;     // advertising methods offered
    std::vector<int> typesResearch;  // research forms offered
    int countIndex = 0;              // running staff index while reading

    // Replaces the whole record; every child is one open building, read by its "id".
    void GetDataFromXML(pugi::xml_node node);

    int GetTarget() const override { return typeShow != 0 ? targetNumberLoterry : 0; }
    int GetType() const override { return 0; }

private:
    void ReadStaffHouse(const XmlAttributes& attributes);
    static void ReadIds(pugi::xml_node building, std::vector<int>& ids, int first, int last, std::string_view what);
};
