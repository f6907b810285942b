/*
 * Runs the store's play, also while another scene is shown: customers join the queues, staff serve
 * them, fall ill or train, and sales are paid. Awake claims the single kept instance and fills the
 * counters, Start sets stock and limits, and Update then runs arrivals, training and each counter
 * in that order. The same index in staffDatas and cusDatas means the same counter, and place 0 of
 * a queue is the customer being served. Staff changes reach the screen through the changeStaffs
 * flags, which EmployeeScript clears, and customer changes through direct calls to the
 * CustomerScript that View finds. Loading the mission scene ends this object.
 */
#include "store/ShopCenterScript.hpp"

#include <algorithm>
#include <vector>

#include "common/KeptOnce.hpp"
#include "common/LanguageTables.hpp"
#include "common/SceneNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "level/WarningTextView.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/ProfileState.hpp"
#include "store/CustomerScript.hpp"
#include "store/StoreText.hpp"
#include "store/StoreTextKeys.hpp"

namespace {
// Claimed in Awake and released in OnDestroy; an instance that fails to claim it marks itself as a
// duplicate and stays idle.
KeptOnce<ShopCenterScript> kept;

constexpr int kTutorialStoreMission = 2;
constexpr int kTutorialProblemsMission = 6;

// Achievement groups counted by a sale of a product slot.
int SlotAchievement(int slot) {
    switch (slot) {
        case 0: return 7;
        case 5: return 16;
        case 6: return 10;
        case 7: return 17;
        case 9: return 18;
        case 11: return 9;
        case 12: return 8;
        // Zero stands for no group, and GetAchievement then counts only the general sale.
        default: return 0;
    }
}

// Slots index priceCakes, so every product id from the mission data passes this check before use.
bool CheckSlot(int slot) { return slot >= 0 && slot < ShopCenterScript::kSlots; }

// The file of the mission being played, for the data errors its store records can raise.
std::string MissionFile() { return "Mission/DataMission" + std::to_string(profileState.player.mission); }
}  // namespace

void ShopCenterScript::ResetHidden() { kept.Reset(); }

ShopCenterScript* ShopCenterScript::Instance() { return kept.Get(); }

void ShopCenterScript::Awake() {
    GetNode().tag = "ShopObject";
    if (!kept.Claim(*this)) {
        duplicate_ = true;
        // The new name keeps a search for "ShopCenter", as EmployeeScript does in Start, from
        // finding the duplicate.
        GetNode().name = "ShopCenter (duplicate)";
        return;
    }
    storeState.isNeedWarning = false;
    catalogue_ = StaffCatalogue::Read();
    // Zeroed before SetUpCounters, which adds one for each staff member hired at the start.
    numberOfStaff = 0;
    SetUpCounters();
    // Problems can arise only when the mission allows them and the TakeCare item was not bought.
    isCanSick = missionState.records.townDataMission.isCanSick && !DialogShop::IsBought(ShopItem::TakeCare);
    isUsingItemWeather = missionState.records.shopDataMission.isUsingItem;
}

// Hired records take the counters from the left in the order of the mission data. Records not
// hired only mark their kind as open.
void ShopCenterScript::SetUpCounters() {
    for (int kind = 1; kind <= kStaffKinds; ++kind) defaultRecords_[static_cast<size_t>(kind - 1)] = StaffData(kind, 1, 4, -1, false);
    staffDatas.fill(Staff());
    for (auto& queue : cusDatas) queue.fill(Customer());
    isOpenStaffs.fill(false);
    int counter = 0;
    for (const StaffData& record : missionState.records.townDataMission.staffsData) {
        int kind = record.idStaff;
        // Tested before the kind is used as an index below.
        if (kind < 1 || kind > kStaffKinds)
            throw platform::DataError(MissionFile(), "City/Building/Staff", "id", "no staff kind " + std::to_string(kind));
        isOpenStaffs[static_cast<size_t>(kind - 1)] = true;
        if (!record.isHired) continue;
        // Stops a fourth hired record before it could be written past the last counter.
        if (counter == kCounters)
            throw platform::DataError(MissionFile(), "City/Building/Staff", "startNumber", "more than three staff hired at start");
        int level = record.startLevel;
        staffDatas[static_cast<size_t>(counter)].SetData(level, GetValue(kind, "speed", level), GetValue(kind, "health", level),
                                                         GetValue(kind, "mental", level), GetValue(kind, "percent", level), kind);
        ++counter;
        ++numberOfStaff;
    }
}

void ShopCenterScript::Start() {
    if (duplicate_) return;
    storeState.arrivals.maxCustomer = missionState.records.targetCommon.maxCustomer;
    SetUpProducts();
    // The full length in days, kept as the base for the share still to play; levelState has its
    // own field for the days left.
    maxTimeOfMission = static_cast<float>(missionState.records.targetCommon.maxTime);
    // The customer power-up of the mission dialog: half as many customers again, spread over the play.
    if (missionState.powerUps.CustomerIncrease) storeState.arrivals.bonusCustomer = storeState.arrivals.maxCustomer / 2;
    // In this guided mission each counter starts with a different problem, and the flags make the
    // staff view draw it.
    if (levelState.isGuide && profileState.player.mission == kTutorialProblemsMission) {
        const char* problems[] = {"sick", "sleep", "lazy"};
        for (int c = 0; c < kCounters; ++c) {
            staffDatas[static_cast<size_t>(c)].statement = problems[c];
            changeStaffs[static_cast<size_t>(c)] = true;
        }
    }
}

void ShopCenterScript::SetUpProducts() {
    for (const ProductData& product : missionState.records.shopDataMission.listProducts) {
        // Product ids start at kFirstProduct while slots start at 0; stock calls take the id,
        // customers and prices use the slot.
        int slot = product.idProduct - ProductData::kFirstProduct;
        if (!CheckSlot(slot))
            throw platform::DataError(MissionFile(), "Shop/Product", "id", "no product " + std::to_string(product.idProduct));
        SetProductStock(levelState, product.idProduct, product.startNumber);
    }
}

// Returns a pointer into the mission's own list, so a change made through it is a change to the
// record. Null means the mission does not sell that slot.
ProductData* ShopCenterScript::ProductInSlot(int slot) {
    for (ProductData& product : missionState.records.shopDataMission.listProducts)
        if (product.idProduct - ProductData::kFirstProduct == slot) return &product;
    return nullptr;
}

// Returns the mission's record by reference, or the default one for that kind, so Fire, AddStaff
// and Upgrade can write without asking whether a record exists.
StaffData& ShopCenterScript::StaffRecord(int kind) {
    if (kind < 1 || kind > kStaffKinds) throw platform::DataError(StaffCatalogue::kPath, "", "id", "no staff kind " + std::to_string(kind));
    for (StaffData& record : missionState.records.townDataMission.staffsData)
        if (record.idStaff == kind) return record;
    return defaultRecords_[static_cast<size_t>(kind - 1)];
}

void ShopCenterScript::Update() {
    if (duplicate_) return;
    if (platform::SceneManager::LoadedSceneName() == SceneName::Mission) {
        // The arrivals live in storeState, not in this object, so they are cleared by hand before
        // it goes.
        storeState.arrivals = {};
        GetNode().Destroy();
        return;
    }
    // During the guide no one arrives by the clock, no training advances and no counter is served
    // here; only the tutorial's own customer is made.
    if (levelState.isGuide) {
        RunTutorial();
    } else if (!levelState.isEndGame) {
        // Once the result is shown the play is over: no one arrives, is served or falls sick behind it.
        RunArrivals();
        RunTraining();
        for (int c = 0; c < kCounters; ++c) RunCounter(c);
    }
    // A wanted warning is held back while the player is looking at the store and dropped after one
    // attempt elsewhere.
    if (storeState.isNeedWarning && !StoreShown()) {
        if (auto* level = CommonObjectScript::Instance()) level->WarningVisible(CommonObjectScript::Shop);
        storeState.isNeedWarning = false;
    }
}

void ShopCenterScript::OnDestroy() { kept.Release(*this); }

void ShopCenterScript::RunTutorial() {
    // With one staff member hired, a customer is made whenever the first counter has nobody
    // waiting.
    if (profileState.player.mission == kTutorialStoreMission && numberOfStaff == 1 && cusDatas[0][0].IsEmpty()) CreateCustomer(0);
}

// ---------- arrivals ----------

void ShopCenterScript::RunArrivals() {
    RunBonusArrivals();
    RunRegularArrivals();
}

void ShopCenterScript::RunBonusArrivals() {
    if (storeState.arrivals.isAddCustomer) {
        // Taken back first, so one request gives one burst. The burst ends at kBurstLimit or when
        // no queue has room, and whoever is left stays in bonusCustomer for the slow arrivals
        // below.
        storeState.arrivals.isAddCustomer = false;
        for (int made = 0; made < kBurstLimit && storeState.arrivals.bonusCustomer >= 1; ++made) {
            if (!CreateCustomer(-1)) break;
            --storeState.arrivals.bonusCustomer;
        }
        return;
    }
    if (storeState.arrivals.bonusCustomer < 1) return;
    // With 90 seconds left and 2 customers pending, the next is due at 90 / 3 = 30 seconds. If the
    // queues are full the timer keeps its value, so the attempt is repeated each frame until a
    // place opens.
    countTimeBonusCus += platform::Time::state.deltaTime;
    // The rest drip in evenly over the play still to come.
    if (countTimeBonusCus >= SecondsOfPlayLeft() / static_cast<float>(storeState.arrivals.bonusCustomer + 1) && CreateCustomer(-1)) {
        --storeState.arrivals.bonusCustomer;
        countTimeBonusCus = 0;
    }
}

// Gives the seconds between two customers for the present phase, or -1 for no arrivals. The phases
// are tested from the start of the mission, where valpercent is near 1, down to its end.
float ShopCenterScript::RegularInterval() const {
    // The four phases bring about 15 %, 20 %, 30 % and 35 % of the mission's customers.
    float customers = static_cast<float>(storeState.arrivals.maxCustomer);
    // Keeps zero out of the divisions below.
    if (customers <= 0 || maxTimeOfMission <= 0) return -1;
    // With a mission of 10 days and 20 customers this is 48 / 3 = 16 seconds.
    if (valpercent > 0.8f) return maxTimeOfMission * 4.8f / (customers * 0.15f);
    if (valpercent > 0.6f) return maxTimeOfMission * 4.8f / (customers * 0.2f);
    if (valpercent > 0.4f) return maxTimeOfMission * 4.8f / (customers * 0.3f);
    if (valpercent > 0.05f) return maxTimeOfMission * 8.4f / (customers * 0.35f);
    // In the last twentieth of the mission no regular customer comes.
    return -1;
}

void ShopCenterScript::RunRegularArrivals() {
    countTime += platform::Time::state.deltaTime;
    // The share of the mission still to play.
    valpercent = maxTimeOfMission > 0 ? SecondsOfPlayLeft() / (maxTimeOfMission * CommonObjectScript::kSecondsPerDay) : 0;
    float interval = RegularInterval();
    if (interval < 0 || countTime < interval) return;
    // A customer who finds no room is not lost but joins the bonus customers, who try again later.
    // The timer restarts either way.
    if (!CreateCustomer(-1)) ++storeState.arrivals.bonusCustomer;
    countTime = 0;
}

float ShopCenterScript::SecondsOfPlayLeft() {
    // The days left count today in full, so today's elapsed part comes off.
    float dayClock = 0;
    if (auto* level = CommonObjectScript::Instance()) dayClock = level->countTimeOneDay;
    // Uses the days left from levelState, not this object's full length. The floor at 0 keeps the
    // waiting times worked out from it from turning negative.
    return std::max(0.0f, levelState.maxTimeOfMission * CommonObjectScript::kSecondsPerDay - dayClock);
}

bool ShopCenterScript::CreateCustomer(int kind) {
    // Queues have no gaps, so an empty last place means there is room. Counters without staff take
    // no customers.
    std::vector<int> open;
    for (int c = 0; c < kCounters; ++c)
        if (staffDatas[static_cast<size_t>(c)].IsHired() && cusDatas[static_cast<size_t>(c)][kPlaces - 1].IsEmpty()) open.push_back(c);
    if (open.empty()) return false;
    // The remainder turns the draw into an index: a draw of 7 with two open counters picks the
    // second.
    int counter = open[static_cast<size_t>(platform::Random::Range(0, 1249)) % open.size()];
    Customer customer(kind);
    // Drawn only once a counter is found, because RandomProduct uses up a request.
    customer.indexProduct = RandomProduct();
    customer.indexRow = counter;
    auto& queue = cusDatas[static_cast<size_t>(counter)];
    // Always a valid place, since only counters with an empty last place were collected.
    int place = QueueLength(counter);
    queue[static_cast<size_t>(place)] = customer;
    if (CustomerScript* view = View()) view->CreateCustomer(counter, place, customer.typeCustomer, customer.indexProduct, true);
    return true;
}

// The index of the first empty place, or kPlaces for a full queue. It relies on customers standing
// without gaps, which the shift in IsCompleteService preserves.
int ShopCenterScript::QueueLength(int counter) const {
    const auto& queue = cusDatas[static_cast<size_t>(counter)];
    return static_cast<int>(std::find_if(queue.begin(), queue.end(), [](const Customer& c) { return c.IsEmpty(); }) - queue.begin());
}

// Draws a product weighted by its open requests and takes one request off. With requests 2, 1 and
// 3 the total is 6; a draw of 2 passes the first product (sum 2) and stops at the second (sum 3).
int ShopCenterScript::RandomProduct() {
    auto& products = missionState.records.shopDataMission.listProducts;
    if (products.empty()) throw platform::DataError(MissionFile(), "Shop", "", "the store sells no product");
    int total = 0;
    for (const ProductData& product : products)
        if (product.numberRequest >= 1) total += product.numberRequest;
    ProductData* chosen = nullptr;
    if (total > 0) {
        int r = platform::Random::Range(0, 1249) % total;
        int sum = 0;
        for (ProductData& product : products) {
            if (product.numberRequest < 1) continue;
            sum += product.numberRequest;
            if (sum > r) {
                chosen = &product;
                --product.numberRequest;
                break;
            }
        }
    } else {
        // Once all requests are used up, the choice is among the products whose count is exactly
        // 0; a negative count keeps a product out. If none is at 0, the first product is taken.
        std::vector<ProductData*> spent;
        for (ProductData& product : products)
            if (product.numberRequest == 0) spent.push_back(&product);
        chosen = spent.empty() ? &products.front() : spent[static_cast<size_t>(platform::Random::Range(0, 1249)) % spent.size()];
    }
    int slot = chosen->idProduct - ProductData::kFirstProduct;
    if (!CheckSlot(slot)) throw platform::DataError(MissionFile(), "Shop/Product", "id", "no product " + std::to_string(chosen->idProduct));
    return slot;
}

// ---------- counters ----------

void ShopCenterScript::RunTraining() {
    // Zero or less means no training is running; Fire relies on this to cancel one.
    if (countTimeTraining <= 0) return;
    countTimeTraining -= platform::Time::state.deltaTime;
    if (countTimeTraining <= 0) Upgrade();
}

// One frame of a counter: care first, then service, then the patience of the first customer. Care
// comes before the test for an empty queue, so it also goes on when nobody waits.
void ShopCenterScript::RunCounter(int counter) {
    auto c = static_cast<size_t>(counter);
    Staff& staff = staffDatas[c];
    if (!staff.IsHired()) return;
    float dt = platform::Time::state.deltaTime;
    if (staff.IsBeingCaredFor()) {
        staff.countTimeHealing -= dt;
        if (staff.countTimeHealing < 0) {
            // The time is set back to the full length for the next care.
            staff.countTimeHealing = Staff::kCareSeconds;
            staff.statement = "stand";
            changeStaffs[c] = true;
            // The warning goes when the care is finished, not when it starts.
            WarningTextView::RemoveWarning(kProblemWarningType);
        }
    }
    if (cusDatas[c][0].IsEmpty()) return;
    if (staff.IsServing()) {
        staff.curtimeService += dt;
        if (staff.curtimeService >= staff.timeService) CompleteService(counter);
    } else if (IsAvailableService(counter) && HasProduct(levelState, cusDatas[c][0].indexProduct + ProductData::kFirstProduct)) {
        // Serving keeps the training visible in the state: "training_stand" turns into "training",
        // every other state into "sell".
        staff.statement = staff.statement == "training_stand" ? "training" : "sell";
        changeStaffs[c] = true;
    }
    // Read again because CompleteService may have moved the queue; place 0 can now be the next
    // customer or nobody.
    Customer& first = cusDatas[c][0];
    if (first.IsEmpty()) return;
    // Only the first customer loses patience; those behind keep their full time until they move
    // up.
    first.timeWait -= dt;
    if (first.timeWait < 0) CustomerLeaves(counter);
}

void ShopCenterScript::CustomerLeaves(int counter) {
    auto c = static_cast<size_t>(counter);
    // Zero stars mark a departure without payment, yet the queue moves up just as after a sale.
    IsCompleteService(counter, 0, 0, false);
    Staff& staff = staffDatas[c];
    staff.curtimeService = 0;
    // The service ends with its customer; the next one is served only when there is stock for it.
    if (staff.IsServing()) {
        staff.statement = staff.IdleState();
        changeStaffs[c] = true;
    }
}

// The sale happens only if a product can be taken from stock at this moment; payment, counts and
// the roll for a problem all come after that.
void ShopCenterScript::CompleteService(int counter) {
    auto c = static_cast<size_t>(counter);
    Staff& staff = staffDatas[c];
    staff.curtimeService = 0;
    // A copy, because IsCompleteService moves the queue and place 0 then holds someone else.
    const Customer served = cusDatas[c][0];
    int slot = served.indexProduct;
    // Another counter may have sold the last one meanwhile: nothing is sold from an empty shelf,
    // and the customer waits on.
    if (!TakeProduct(levelState, slot + ProductData::kFirstProduct)) {
        // Back to idle: RunCounter starts the service again when the product is in stock.
        staff.statement = staff.IdleState();
        changeStaffs[c] = true;
        return;
    }
    if (ProductData* product = ProductInSlot(slot)) ++product->currentNumber;
    ++missionState.records.shopDataMission.currentNumber;
    GetAchievement(slot);
    bool bonus = isUsingItemWeather && CheckBonusFromWeatherItem();
    if (bonus) {
        ++missionState.records.shopDataMission.currentLevel;
        DialogAchievement::AddDataAchievement(15, 1);
    }
    IsCompleteService(counter, served.star, priceCakes[static_cast<size_t>(slot)], bonus);
    // Counts 1, 2, 3, 0 and round again; GetStatementAvailable rolls for a problem only at 3, so
    // once in four sales.
    staff.countToCheck = (staff.countToCheck + 1) % 4;
    std::string before = staff.statement;
    std::string after = GetStatementAvailable(counter);
    // An unchanged state is the sign that no problem came up.
    if (after != before) {
        staff.statement = after;
        changeStaffs[c] = true;
        textStaff = StoreText(StoreTextKey::Staff_problem, LanguageTables::IsVietnamese(profileState.player.language));
        WarningTextView::AddWarning({StoreTextKey::Staff_problem, WarningTextClass::Table::General, kProblemWarningType});
    } else {
        // The staff member goes idle even with customers waiting, so each service starts through
        // the stock test in RunCounter.
        staff.statement = staff.IdleState();
        changeStaffs[c] = true;
    }
}

bool ShopCenterScript::IsAvailableService(int counter) const { return staffDatas[static_cast<size_t>(counter)].CanServe(); }

std::string ShopCenterScript::GetStatementAvailable(int counter) {
    const Staff& staff = staffDatas[static_cast<size_t>(counter)];
    if (staff.countToCheck != 3 || !isCanSick) return staff.statement;
    // With percentSick at 30, draws whose remainder is 0 to 29 bring a problem and the other 70 do
    // not.
    if (platform::Random::Range(0, 9999) % 100 >= staff.percentSick) return staff.statement;
    RaiseStoreWarning();
    int sum = staff.speed + staff.health + staff.mental;
    int s = platform::Random::Range(0, 9999);
    // Each problem weighs as much as one of the staff member's values. Speed 3, health 5 and
    // mental 2 make a sum of 10: rolls 0 to 2 give "sleep", 3 to 7 "sick", 8 and 9 "lazy". A sum
    // of 0 skips the remainder, which would divide by zero, and ends at "lazy".
    int roll = sum == 0 ? s : s % sum;
    if (roll < staff.speed) return "sleep";
    if (roll < staff.speed + staff.health) return "sick";
    return "lazy";
}

// No warning is shown to a player who already has the store in view.
void ShopCenterScript::RaiseStoreWarning() {
    if (StoreShown()) return;
    if (auto* level = CommonObjectScript::Instance()) level->WarningVisible(CommonObjectScript::Shop);
}

bool ShopCenterScript::Care(int counter) {
    if (counter < 0 || counter >= kCounters) return false;
    Staff& staff = staffDatas[static_cast<size_t>(counter)];
    if (!staff.HasProblem()) return false;
    // "sick" becomes "fix_sick"; the rest of the word still tells the staff view which problem is
    // being treated.
    staff.statement = "fix_" + staff.statement;
    staff.countTimeHealing = Staff::kCareSeconds;
    changeStaffs[static_cast<size_t>(counter)] = true;
    return true;
}

void ShopCenterScript::Fire(int counter) {
    if (counter < 0 || counter >= kCounters) return;
    auto c = static_cast<size_t>(counter);
    if (!staffDatas[c].IsHired()) return;
    // Otherwise the training would run out later and upgrade a counter that is empty or has
    // someone new.
    if (indexTraining == counter) {
        countTimeTraining = 0;
        indexTraining = -1;
    }
    // Must come before staffDatas[c] is cleared, since the kind is read from it.
    StaffRecord(staffDatas[c].typeStaff).isHired = false;
    cusDatas[c].fill(Customer());
    if (CustomerScript* view = View()) view->DeleteColumn(counter);
    --numberOfStaff;
    staffDatas[c] = Staff();
    changeStaffs[c] = true;
}

// ---------- staff house ----------

void ShopCenterScript::AddStaff(int level, int speed2, int health2, int mental2, int percent2, int type) {
    // The leftmost free counter is taken. Firing does not move the others along, so a gap can be
    // anywhere.
    auto empty = std::find_if(staffDatas.begin(), staffDatas.end(), [](const Staff& s) { return !s.IsHired(); });
    if (empty == staffDatas.end()) {
        platform::Log::Warning("Maximum staff ! Why do you add me?");
    } else {
        empty->SetData(level, speed2, health2, mental2, percent2, type);
        changeStaffs[static_cast<size_t>(empty - staffDatas.begin())] = true;
    }
    ++numberOfStaff;
    StaffRecord(type).isHired = true;
}

void ShopCenterScript::Training(int type, int speed2, int health2, int mental2, int percent2) {
    auto found = std::find_if(staffDatas.begin(), staffDatas.end(), [type](const Staff& s) { return s.IsHired() && s.typeStaff == type; });
    if (found == staffDatas.end()) {
        platform::Log::Warning("---------------------no staff of kind {} to train----------------------", type);
        return;
    }
    found->Training();
    // The new values wait here while the staff member works on with the old ones; Upgrade applies
    // them. There is one set of these fields, so one training is tracked at a time.
    speed = speed2;
    health = health2;
    mental = mental2;
    percent = percent2;
    countTimeTraining = kTrainingSeconds;
    indexTraining = static_cast<int>(found - staffDatas.begin());
    changeStaffs[static_cast<size_t>(indexTraining)] = true;
}

void ShopCenterScript::Upgrade() {
    if (indexTraining < 0) {
        countTimeTraining = 0;
        return;
    }
    auto c = static_cast<size_t>(indexTraining);
    Staff& staff = staffDatas[c];
    StaffData& record = StaffRecord(staff.typeStaff);
    ++record.currentLevel;
    auto& target = missionState.records.townDataMission.targetTraning;
    // Counts at the moment the level equals the target, so rising beyond it does not count again.
    if (profileState.player.mission != 0 && record.currentLevel == target.targetLevel) ++target.currentNumber;
    staff.SetData(staff.levelStaff + 1, speed, health, mental, percent, -1);
    // The reverse of the step in RunCounter: a service under way goes on as "sell" after the
    // training.
    staff.statement = staff.statement == "training" ? "sell" : "stand";
    countTimeTraining = 0;
    indexTraining = -1;
    changeStaffs[c] = true;
}

// ---------- payment ----------

void ShopCenterScript::IsCompleteService(int counter, int star, int money, bool isBonus) {
    auto& queue = cusDatas[static_cast<size_t>(counter)];
    // Everyone moves up one place and the last is emptied; without that the last customer of a
    // full queue would stand there twice.
    std::move(queue.begin() + 1, queue.end(), queue.begin());
    queue.back() = Customer();
    int doubled = money * (missionState.powerUps.DoubleMoney ? 2 : 1);
    int starsEarned = star;
    if (star != 0) {
        // A price of 15 with the weather bonus gives 22.5, cut to 22; doubled first by the
        // power-up it gives 45.
        int earned = static_cast<int>(doubled * (isBonus ? 1.5 : 1.0));
        starsEarned = star + (DialogShop::IsBought(ShopItem::StarBonus) ? 1 : 0);
        if (auto* level = CommonObjectScript::Instance()) {
            level->AddDollar(earned);
            level->AddStar(starsEarned);
        } else {
            // Without a level object the money is still booked, but no stars are added here.
            CommonObjectScript::AddDollarStatic(earned);
        }
    }
    // Called after the queue has moved. The amount passed leaves out the bonus half; isBonus tells
    // the view about it separately.
    if (CustomerScript* view = View()) view->UpdatedRow(counter, starsEarned, star != 0 ? doubled : 0, isBonus);
}

bool ShopCenterScript::CheckBonusFromWeatherItem() const {
    auto* level = CommonObjectScript::Instance();
    if (!level) return false;
    const std::string& gift = level->itemSelected;
    const std::string& weather = level->weatherDay;
    // Each gift suits one weather. The codes must match the chooser's node names, which become
    // itemSelected, and the values of weatherDay.
    return (gift == "Kem" && weather == "nang") || (gift == "O" && weather == "mua") || (gift == "Gangtay" && weather == "tuyet");
}

void ShopCenterScript::GetAchievement(int slot) {
    DialogAchievement::AddDataAchievement(11, 1);
    if (int group = SlotAchievement(slot)) DialogAchievement::AddDataAchievement(group, 1);
}

int ShopCenterScript::GetNumberCustomer() { return Customer::KindsInMission(profileState.player.mission); }

void ShopCenterScript::GetBonusResearch(int percent2) {
    // With 50 customers and 15 percent this is 7.5, cut to 7 extra customers. The flag below lets
    // the next RunBonusArrivals bring the first of them at once.
    storeState.arrivals.bonusCustomer += static_cast<int>(storeState.arrivals.maxCustomer * percent2 / 100.0);
    storeState.arrivals.isAddCustomer = true;
}

// ---------- the store scene ----------

bool ShopCenterScript::StoreShown() { return platform::SceneManager::LoadedSceneName() == SceneName::Store; }

// Null unless the store scene is loaded and settled. Callers store a change before they ask for
// the view and skip the call on null, so the queues stay right while nobody is watching.
CustomerScript* ShopCenterScript::View() const {
    if (!StoreShown() || platform::SceneManager::IsLoading()) return nullptr;
    platform::Node* panel = platform::SceneManager::FindPath("UI Root/PanelCustomer");
    return panel ? panel->GetComponent<CustomerScript>() : nullptr;
}
