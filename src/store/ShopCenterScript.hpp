#pragma once

#include <array>
#include <string>
#include <string_view>

#include "mission/ProductData.hpp"
#include "mission/StaffData.hpp"
#include "platform/Component.hpp"
#include "store/Customer.hpp"
#include "store/Staff.hpp"
#include "store/StaffCatalogue.hpp"
#include "store/StoreState.hpp"

class CustomerScript;

/// The store of one play: its three counters with their staff, the customers' queues, arrivals,
/// service, payment and the training timer. It lives on the kept object "ShopCenter" (tag
/// "ShopObject") from the first place of the play until the mission map, and runs in every place:
/// customers come, are served and pay while the player is on the farm. A later copy brought by a
/// newly loaded scene destroys itself. The store scene draws what it holds (EmployeeScript,
/// CustomerScript, ShowItemScript).
class ShopCenterScript final : public platform::Component {
public:
    static constexpr int kCounters = 3;
    static constexpr int kPlaces = 5;
    static constexpr int kSlots = 16;
    static constexpr int kStaffKinds = 4;
    static constexpr float kTrainingSeconds = 48;  // two in-game days
    static constexpr int kProblemWarningType = 3;
    static constexpr int kBurstLimit = 15;
    /// Selling price by product slot (product number - 7).
    static constexpr std::array<int, kSlots> kPrices{75, 80, 82, 83, 83, 70, 70, 82, 70, 72, 71, 76, 70, 75, 74, 77};

    /// Forgets the kept store (a new run, or a test's fresh game).
    static void ResetHidden();
    /// The running play's store, or nullptr.
    static ShopCenterScript* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Staff.
    /// Puts a staff member hired in the staff house on the first empty counter.
    void AddStaff(int level, int speed2, int health2, int mental2, int percent2, int type);
    /// Starts training the staff member of that kind towards the given attributes.
    void Training(int type, int speed2, int health2, int mental2, int percent2);
    /// Finishes the training now.
    void Upgrade();
    int GetValue(int kind, std::string_view attribute, int level) const { return catalogue_.GetValue(kind, attribute, level); }
    bool IsAvailableService(int counter) const;
    /// The state after a service: a problem drawn on every fourth service (the third first).
    std::string GetStatementAvailable(int counter);
    /// The player taps a staff member with a problem: care starts (3 s). False when there is none.
    bool Care(int counter);
    /// The player fires the staff member of a counter: training stops, the queue leaves unpaid.
    void Fire(int counter);
    /// The mission's record of a staff kind (1..4).
    StaffData& StaffRecord(int kind);

    // Customers.
    /// One more customer at a random counter with staff and room; false when no queue has room.
    bool CreateCustomer(int kind);
    /// The product slot a new customer asks for, by the products' remaining demand.
    int RandomProduct();
    /// The first customer of the counter leaves, paying money and stars unless star is 0.
    void IsCompleteService(int counter, int star, int money, bool isBonus);
    bool CheckBonusFromWeatherItem() const;
    static void GetAchievement(int slot);
    static int GetNumberCustomer();
    /// Advertising brings percent of the mission's customers at once.
    static void GetBonusResearch(int percent);
    /// The mission's product in a store slot, or nullptr for a slot the mission does not sell.
    static ProductData* ProductInSlot(int slot);
    /// The number of customers waiting in a counter's queue.
    int QueueLength(int counter) const;

    int numberOfStaff = 0;
    std::array<Staff, kCounters> staffDatas;
    std::array<bool, kStaffKinds> isOpenStaffs{};
    std::array<std::array<Customer, kPlaces>, kCounters> cusDatas;
    std::array<int, kSlots> priceCakes = kPrices;
    std::array<bool, kCounters> changeStaffs{};
    float countTimeTraining = 0;
    int indexTraining = -1;
    int speed = 0;
    int health = 0;
    int mental = 0;
    int percent = 0;
    bool isCanSick = false;
    bool isUsingItemWeather = false;
    float countTime = 0;
    float countTimeBonusCus = 0;
    float maxTimeOfMission = 10;
    float valpercent = 1;
    std::string textStaff;

private:
    void SetUpCounters();
    void SetUpProducts();
    void RunArrivals();
    void RunBonusArrivals();
    void RunRegularArrivals();
    float RegularInterval() const;
    static float SecondsOfPlayLeft();
    void RunTraining();
    void RunCounter(int counter);
    void CompleteService(int counter);
    void CustomerLeaves(int counter);
    void RaiseStoreWarning();
    void RunTutorial();
    CustomerScript* View() const;
    static bool StoreShown();

    StaffCatalogue catalogue_;
    std::array<StaffData, kStaffKinds> defaultRecords_;
    bool duplicate_ = false;
};
