// Every item of the mission item shop, bought in the mission dialog's shop (or claimed from the gift
// calendar where a day gives it), and its effect where the player meets it in the play: each case
// plays the same mission once without the item and once with it, and compares what it measures.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "farm/FarmCenterScript.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/DialogDailyGift.hpp"
#include "frontend/GiftCalendar.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneManager.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "store/Customer.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/StoreState.hpp"
#include "support/GameFixture.hpp"
#include "support/StartScene.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"

namespace {

constexpr const char* kDialog = "UI Root/Mission/Dialog/DialogMission";
constexpr const char* kShop = "UI Root/Mission/Dialog/DialogShop";
constexpr const char* kDaily = "UI Root/Mission/Dialog/DialogDailyGift";
constexpr float kAnimation = 0.8f;

class ShopItemEffectsTest;
using Measure = std::function<double(ShopItemEffectsTest&)>;
using Effect = std::function<void(double without, double with)>;

struct ItemCase {
    const char* name;  // the test's name
    ShopItem item;
    const char* shownName;  // as the shop shows it
    int mission;
    int giftDay;  // the calendar day that gives the item, 0 when none does
    Measure measure;
    Effect effect;
};

std::ostream& operator<<(std::ostream& out, const ItemCase& c) { return out << c.name; }

class ShopItemEffectsTest : public testsupport::GameFixture, public ::testing::WithParamInterface<ItemCase> {
public:
    using GameFixture::Exists;
    using GameFixture::Step;
    using GameFixture::StepSeconds;
    using GameFixture::Tap;

    enum class Source { None, Shop, Gift };

    /// Opens the mission from its node on the map, gets the item (or not) and starts the play.
    void Start(const ItemCase& c, Source source) {
        if (source == Source::Gift) OpenTheCalendar(c.giftDay);
        GoToMenu();
        DataCache::GetCurrentMission();
        DataCache::SetMeCurrentMission(c.mission);  // the map opens on the mission's node
        DataCache::SaveMissionDataCache(false);
        Tap("UI Root/Menu/Title");
        ASSERT_TRUE(WaitForScene("Mission"));
        Step(2);
        if (source == Source::Gift) {
            StepSeconds(0.5f);
            Tap(std::string(kDaily) + "/Main/Scroll View/Grid/" + std::to_string(c.giftDay) + "/ButtonGet");
            Step(2);
        }
        CloseGifts();
        profileState.player.diamond = 20;
        profileState.player.guidedLevels.assign(100, true);
        Tap("UI Root/Mission/ScrollPanel/MapBuilder/" + DataMissionControlNew::GetParentItemMission(c.mission) + "/MissionItem/" +
            std::to_string(c.mission) + "/Button");
        StepSeconds(kAnimation);
        if (source == Source::Shop) Buy(c.item, c.shownName);
        Tap(std::string(kDialog) + "/DialogMid/Start");
        ASSERT_TRUE(WaitForScene(testsupport::MissionStartScene()));
        if (Exists("CommonObject/NewItemsPopup/Main/Ok")) {
            Tap("CommonObject/NewItemsPopup/Main/Ok");
            StepSeconds(0.5f);
        }
        Step(2);
    }
    void Buy(ShopItem item, const std::string& shownName) {
        const int number = static_cast<int>(item);
        Tap(std::string(kDialog) + "/DialogMid/Shop");
        StepSeconds(kAnimation);
        Tap(std::string(kShop) + "/Main/Scroll View/Grid/" + std::to_string(number));
        Step(2);
        ASSERT_EQ(Label(std::string(kShop) + "/Main/BgRight/Name"), shownName);
        const int diamonds = profileState.player.diamond;
        Tap(std::string(kShop) + "/Main/Buy");
        Step(2);
        ASSERT_EQ(profileState.player.diamond, diamonds - DialogShop::kPrices[static_cast<std::size_t>(number - 1)]);
        Tap(std::string(kShop) + "/Main/Close");
        StepSeconds(kAnimation);
    }
    /// The first run was long enough ago for the calendar to have opened the day.
    void OpenTheCalendar(int day) {
        RestartWith([day] {
            const std::tm today = GiftCalendar::Today();
            platform::Preferences::SetInt(DialogDailyGift::key_start_day, today.tm_yday + 1 - (day - 1));
            platform::Preferences::SetInt(DialogDailyGift::key_start_year, today.tm_year + 1900);
        });
    }

    void GoTo(const std::string& button, const std::string& scene) {
        if (Scene() == scene) return;
        Tap("CommonObject/" + button);
        ASSERT_TRUE(WaitForScene(scene)) << scene;
        Step(2);
    }

    // The farm.
    FarmCenterScript& Farm() { return *FarmCenterScript::Instance(); }
    Breed& CellBreed(int cell) { return Farm().listDatas[static_cast<std::size_t>(cell)]; }
    /// Plants the first breed of the cell's frame with two taps, as a player does.
    void PlantOn(int cell) {
        GoTo("Btn_Farm", "Farm");
        Tap("UI Root/Farm/PanelPlant/Cell" + std::to_string(cell));
        Step(20);
        Tap("UI Root/Farm/PanelPlant/KhungItem/Item0");
        Step(20);
    }

    // The store.
    ShopCenterScript& Store() { return *ShopCenterScript::Instance(); }
    /// No more arrivals, so that only the customer a case places comes.
    void QuietStore() {
        GoTo("Btn_Shop", "Store");
        storeState.arrivals.maxCustomer = 0;
        storeState.arrivals.bonusCustomer = 0;
    }
    /// A customer asks counter 0 for the product (7..22), which is in stock; the sale follows.
    void SellOne(int product) {
        levelState.arrayProducts[static_cast<std::size_t>(product - 7)] = 1;
        Customer customer(0);
        customer.indexProduct = product - 7;
        customer.indexRow = 0;
        Store().cusDatas[0][static_cast<std::size_t>(Store().QueueLength(0))] = customer;
        StepSeconds(5.1f);
    }

    // The town.
    void OpenHouse(int house) {
        GoTo("Btn_City", "Town");
        Tap("UI Root/Town/Houses/House" + std::to_string(house));
        StepSeconds(0.5f);
    }
};

double Ratio(double without, double with) { return without == 0 ? -1 : with / without; }

Effect Times(double factor) {
    return [factor](double without, double with) { EXPECT_NEAR(Ratio(without, with), factor, 1e-3) << without << " -> " << with; };
}
/// A price with a discount, cut to whole money.
Effect Discounted(double factor) {
    return [factor](double without, double with) {
        EXPECT_GT(without, 0);
        EXPECT_DOUBLE_EQ(with, std::floor(without * factor + 1e-9)) << without << " -> " << with;
    };
}
/// Measured in frames of play: within two frames of each value.
Effect FromAbout(double before, double after) {
    return [before, after](double without, double with) {
        EXPECT_NEAR(without, before, 2 * platform::ScriptDriver::kStep);
        EXPECT_NEAR(with, after, 2 * platform::ScriptDriver::kStep);
    };
}
Effect Plus(double amount) {
    return [amount](double without, double with) { EXPECT_DOUBLE_EQ(with, without + amount) << without << " -> " << with; };
}
Effect FromTo(double before, double after) {
    return [before, after](double without, double with) {
        EXPECT_DOUBLE_EQ(without, before);
        EXPECT_DOUBLE_EQ(with, after);
    };
}
Effect Unchanged() {
    return [](double without, double with) { EXPECT_DOUBLE_EQ(with, without); };
}
/// Something happens without the item and never with it.
Effect Prevents() {
    return [](double without, double with) {
        EXPECT_GT(without, 0) << "the case must show the trouble without the item";
        EXPECT_EQ(with, 0);
    };
}

// The growth time of the first crop of a plot (cell 0) or of the first herd of a pen (cell 12).
double GrowthTime(ShopItemEffectsTest& t, int cell) {
    t.PlantOn(cell);
    return t.CellBreed(cell).maxtimeGrowUp;
}

double PlantingCost(ShopItemEffectsTest& t) {
    t.GoTo("Btn_Farm", "Farm");
    const int money = levelState.dollar;
    t.PlantOn(0);
    return money - levelState.dollar;
}

// A ripe crop while the player is in the store: harvested into storage, or left waiting for a tap.
double HarvestedWhileAway(ShopItemEffectsTest& t) {
    t.PlantOn(0);
    const float growth = t.CellBreed(0).maxtimeGrowUp;
    const int stock = levelState.arrayMaterials[0];
    t.GoTo("Btn_Shop", "Store");
    t.StepSeconds(growth + 2);
    return levelState.arrayMaterials[0] - stock;
}

// Crops that fall sick while growing, one planted on every empty open plot (mission 38's own
// crop starts sick and is not counted).
double PlotsFallenSick(ShopItemEffectsTest& t) {
    std::vector<int> planted;
    for (int cell = 0; cell < 12; ++cell)
        if (t.Farm().isOpenCells[static_cast<std::size_t>(cell)] && t.CellBreed(cell).IsEmpty()) {
            t.PlantOn(cell);
            planted.push_back(cell);
        }
    EXPECT_FALSE(planted.empty());
    t.StepSeconds(t.CellBreed(planted.front()).maxtimeGrowUp + 2);
    return static_cast<double>(
        std::count_if(planted.begin(), planted.end(), [&t](int cell) { return t.CellBreed(cell).status.rfind("sick", 0) == 0; }));
}

double BreadProductionTime(ShopItemEffectsTest& t) {
    t.GoTo("Btn_Factory", "Factory");
    return factoryState.listProductInformation[0].productionTime;
}

double FirstMachinePrice(ShopItemEffectsTest& t) {
    t.GoTo("Btn_Factory", "Factory");
    return factoryState.listMachineInformation[0].machineCost;
}

// Machines that break down in a minute of work when each is all but sure to.
double BrokenMachines(ShopItemEffectsTest& t) {
    t.GoTo("Btn_Factory", "Factory");
    for (int position = 1; position <= 6; ++position)
        if (MachineController* machine = FactoryScenesController::MachineAt(position)) machine->ratioFail = 98;
    t.StepSeconds(61);
    int broken = 0;
    for (int position = 1; position <= 6; ++position)
        if (MachineController* machine = FactoryScenesController::MachineAt(position); machine && machine->isFail) ++broken;
    return broken;
}

// Seconds from a customer's arrival at the counter to the product leaving the shelf.
double ServiceSeconds(ShopItemEffectsTest& t) {
    t.QuietStore();
    levelState.arrayProducts[0] = 1;
    Customer customer(0);
    customer.indexProduct = 0;
    customer.indexRow = 0;
    t.Store().cusDatas[0][0] = customer;
    float seconds = 0;
    while (levelState.arrayProducts[0] > 0 && seconds < 10) {
        t.Step(1);
        seconds += platform::ScriptDriver::kStep;
    }
    return seconds;
}

double PatienceOfANewCustomer(ShopItemEffectsTest& t) {
    t.QuietStore();
    EXPECT_TRUE(t.Store().CreateCustomer(0));
    return t.Store().cusDatas[0][0].timeWait;
}

double StarsOfOneSale(ShopItemEffectsTest& t) {
    t.QuietStore();
    const int stars = CommonObjectScript::Instance()->currentStar;
    t.SellOne(7);
    return CommonObjectScript::Instance()->currentStar - stars;
}

// Staff problems after one sale by a member bound to fall ill, lazy or asleep.
double StaffProblems(ShopItemEffectsTest& t) {
    t.QuietStore();
    t.Store().staffDatas[0].percentSick = 100;
    t.Store().staffDatas[0].countToCheck = 2;
    t.SellOne(7);
    return t.Store().staffDatas[0].HasProblem() ? 1 : 0;
}

// A sale on the sunny first day of mission 9 with the ice cream given away.
double MoneyOfASaleWithAWeatherGift(ShopItemEffectsTest& t) {
    t.QuietStore();
    t.Store().isCanSick = false;
    CommonObjectScript::Instance()->itemSelected = "Kem";
    const int money = levelState.dollar;
    t.SellOne(8);
    return levelState.dollar - money;
}

// 1 when the upgrade's result is shown at once, 0 while it still takes its time.
double UpgradeDoneAtOnce(ShopItemEffectsTest& t) {
    t.OpenHouse(5);
    t.Tap("UI Root/Town/Popups/PopupTechnology/Main/Details/Upgrade");
    t.StepSeconds(1.5f);
    return t.Exists("UI Root/Results/TechnogyResult") ? 1 : 0;
}

double AdvertisingReachFrom(ShopItemEffectsTest& t) {
    t.GoTo("Btn_City", "Town");
    return townState.scenes.ListMultimediaInformation[0].minRation;
}

double ResearchPrecisionFrom(ShopItemEffectsTest& t) {
    t.GoTo("Btn_City", "Town");
    return townState.scenes.ListMarketResearchItem[0].precisionMin;
}

double SupermarketCostOfTheFirstProduct(ShopItemEffectsTest& t) {
    t.OpenHouse(1);
    levelState.dollar = 100000;
    t.Tap("UI Root/Town/Popups/PopupSupermarket/Main/Shelf/Slot0");
    return 100000 - levelState.dollar;
}

TEST_P(ShopItemEffectsTest, BoughtInTheShopItDoesWhatItSays) {
    const ItemCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(c, Source::None));
    const double without = c.measure(*this);
    Restart();
    ASSERT_NO_FATAL_FAILURE(Start(c, Source::Shop));
    const double with = c.measure(*this);
    c.effect(without, with);
    if (c.giftDay == 0) return;
    Restart();
    ASSERT_NO_FATAL_FAILURE(Start(c, Source::Gift));
    SCOPED_TRACE("claimed from the gift calendar");
    c.effect(without, c.measure(*this));
}

// Mission 21 opens every place; mission 19's machines break and its staff fall ill; mission 38's
// crops fall sick; mission 9 gives weather gifts.
const ItemCase kItems[] = {
    {"SuperSeeds", ShopItem::SuperSeeds, "Super Seeds", 21, 2, [](auto& t) { return GrowthTime(t, 0); }, Times(0.8)},
    {"GrownFaster", ShopItem::GrownFaster, "Grown Faster", 21, 0, [](auto& t) { return GrowthTime(t, 12); }, Times(0.8)},
    {"AmazingMachine", ShopItem::AmazingMachine, "Amazing Machine", 21, 3, BreadProductionTime, Times(0.9)},
    {"SuperHands", ShopItem::SuperHands, "Super Hands", 21, 7, ServiceSeconds, FromAbout(5, 3)},
    {"Radio", ShopItem::Radio, "Radio", 21, 5, PatienceOfANewCustomer, Times(1.2)},
    {"SaveMoney", ShopItem::SaveMoney, "Save Money", 21, 6, PlantingCost, Discounted(0.9)},
    {"SaleOff", ShopItem::SaleOff, "Sale-off", 21, 0, FirstMachinePrice, Discounted(0.9)},
    {"Automatic", ShopItem::Automatic, "Automatic", 21, 0, HarvestedWhileAway,
     [](double without, double with) {
         EXPECT_EQ(without, 0) << "a ripe crop waits for its tap";
         EXPECT_GT(with, 0) << "harvested into storage";
     }},
    {"MachineGuide", ShopItem::MachineGuide, "Machine Guide", 21, 0, UpgradeDoneAtOnce, FromTo(0, 1)},
    {"StarBonus", ShopItem::StarBonus, "Star Bonus", 21, 0, StarsOfOneSale, Plus(1)},
    {"DrX", ShopItem::DrX, "Dr. X", 38, 0, PlotsFallenSick, Prevents()},
    {"Mechanic", ShopItem::Mechanic, "Mechanic", 19, 0, BrokenMachines, Prevents()},
    {"TakeCare", ShopItem::TakeCare, "Take Care", 19, 0, StaffProblems, Prevents()},
    {"BestAds", ShopItem::BestAds, "Best Ads", 21, 0, AdvertisingReachFrom, Plus(10)},
    {"PercentPlus", ShopItem::PercentPlus, "Percent +", 21, 0, ResearchPrecisionFrom, Plus(10)},
    {"FifteenOff", ShopItem::FifteenOff, "15% Off", 21, 0, SupermarketCostOfTheFirstProduct, Discounted(0.85)},
    {"WeatherGifts", ShopItem::WeatherGifts, "Weather Gifts", 9, 0, MoneyOfASaleWithAWeatherGift, Unchanged()},
    // An item does nothing beyond what it says: in particular not what its neighbour in the shop does.
    {"AmazingMachineLeavesTheServiceAlone", ShopItem::AmazingMachine, "Amazing Machine", 21, 3, ServiceSeconds, Unchanged()},
    {"SuperHandsLeavesThePatienceAlone", ShopItem::SuperHands, "Super Hands", 21, 7, PatienceOfANewCustomer, Unchanged()},
    {"MachineGuideLeavesTheStarsAlone", ShopItem::MachineGuide, "Machine Guide", 21, 0, StarsOfOneSale, Unchanged()},
    {"MechanicLeavesTheStaffAlone", ShopItem::Mechanic, "Mechanic", 19, 0, StaffProblems, FromTo(1, 1)},
};

INSTANTIATE_TEST_SUITE_P(Items, ShopItemEffectsTest, ::testing::ValuesIn(kItems),
                         [](const ::testing::TestParamInfo<ItemCase>& instance) { return std::string(instance.param.name); });

}  // namespace
