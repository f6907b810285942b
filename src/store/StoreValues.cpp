/*
 * Publishes the store's state under text names that scripts can read and, for some values, set.
 * Values of the running play go through getters and setters that look the store up at each use, so
 * a name registered once works across plays. Reads without a store give "(none)" or no value, and
 * writes are refused. The arrival counts and the warning flag live in storeState instead and need
 * no running store. Numbers that can be set carry a range, which is used both to check the text
 * and to describe what is accepted.
 */
#include "store/StoreValues.hpp"

#include <optional>
#include <string>

#include "common/ProcessValues.hpp"
#include "platform/ValueRegistry.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/StoreState.hpp"

using platform::ValueRegistry;
using Shop = ShopCenterScript;
constexpr auto Settable = ProcessValues::Access::Settable;
// Far beyond any mission's customers, and small enough that the store's sums over them do not wrap.
constexpr ProcessValues::Within<int> kCustomers{0, 100'000};
// A staff member's attributes and chance of falling sick are shown and drawn out of 100.
constexpr ProcessValues::Within<int> kOutOfHundred{0, 100};

namespace {
// A value of the running store; "(none)" outside a play.
template <typename Get>
void ExposeShop(const std::string& name, Get get) {
    // Only the getter is captured, never the shop, because the shop may not exist yet or may be
    // another one by the time the name is read.
    ValueRegistry::Expose("ShopCenterScript." + name, [get] {
        Shop* shop = Shop::Instance();
        return shop ? ValueRegistry::Format(get(*shop)) : std::string("(none)");
    });
}

// Like ExposeShop, but also settable. The pointer to member names a field without tying it to one
// shop, so the same registration serves whichever store runs.
template <typename T>
void ExposeShopVariable(const std::string& name, T Shop::*field, ProcessValues::Within<T> range) {
    ValueRegistry::Expose(
        "ShopCenterScript." + name,
        [field] {
            Shop* shop = Shop::Instance();
            return shop ? ValueRegistry::Format(shop->*field) : std::string("(none)");
        },
        [field, range](const std::string& text) {
            Shop* shop = Shop::Instance();
            // Reports false when no store runs; otherwise the result is that of the range check on
            // the text.
            return shop && ProcessValues::SetWithin(text, shop->*field, range);
        },
        ProcessValues::Accepts(range));
}

// Gives nullptr without a store or for a counter outside 0 to kCounters - 1. A counter where
// nobody works still gives its entry, so callers that need a real staff member must check
// IsHired() themselves.
Staff* StaffAt(int counter) {
    Shop* shop = Shop::Instance();
    if (!shop || counter < 0 || counter >= Shop::kCounters) return nullptr;
    return &shop->staffDatas[static_cast<size_t>(counter)];
}

// "Counter[i].field": the staff member of counter i (kind 0 when nobody works there).
template <typename Get>
void ExposeCounter(const std::string& field, Get get, ValueRegistry::IndexedSetter set = {}, std::string accepts = {}) {
    // A missing store or a bad index gives no value here, not the "(none)" text of the single
    // values. The getter also receives the counter, for values such as the queue length that are
    // not kept in Staff.
    ValueRegistry::ExposeIndexed(
        "Counter." + field,
        [get](int counter) -> std::optional<std::string> {
            Staff* staff = StaffAt(counter);
            if (!staff) return std::nullopt;
            return ValueRegistry::Format(get(*staff, counter));
        },
        std::move(set), std::move(accepts));
}

// "Counter[i].field" of a number a script may set within its range.
void ExposeStaffNumber(const std::string& name, int Staff::*field, ProcessValues::Within<int> range) {
    ExposeCounter(
        name, [field](Staff& s, int) { return s.*field; },
        [field, range](int counter, const std::string& text) {
            Staff* staff = StaffAt(counter);
            return staff && ProcessValues::SetWithin(text, staff->*field, range);
        },
        range.Text());
}

void ExposeCounters() {
    ExposeCounter("staff", [](Staff& s, int) { return s.typeStaff; });
    // An unstaffed counter reads as an empty name, so GetName() is asked only for someone hired.
    ExposeCounter("name", [](Staff& s, int) { return s.IsHired() ? s.GetName() : std::string(); });
    ExposeCounter("level", [](Staff& s, int) { return s.levelStaff; });
    ExposeCounter(
        "state", [](Staff& s, int) { return s.statement; },
        [](int counter, const std::string& text) {
            Staff* staff = StaffAt(counter);
            // Unlike the numbers, a state needs a hired staff member to belong to. The text itself
            // is stored as given, without a check against known states.
            if (!staff || !staff->IsHired()) return false;
            staff->statement = text;
            // Instance() needs no check here: StaffAt found the staff member through it just
            // above.
            Shop::Instance()->changeStaffs[static_cast<size_t>(counter)] = true;  // the figure shows it
            return true;
        });
    ExposeCounter("timeService", [](Staff& s, int) { return s.timeService; });
    ExposeCounter("curtimeService", [](Staff& s, int) { return s.curtimeService; });
    // The loop works because all four fields are plain int members, so the pairs share one type; a
    // field of another type needs its own line.
    for (auto [name, field] : {std::pair{"percentSick", &Staff::percentSick}, std::pair{"speed", &Staff::speed},
                               std::pair{"health", &Staff::health}, std::pair{"mental", &Staff::mental}})
        ExposeStaffNumber(name, field, kOutOfHundred);
    // The store looks at a staff member's health every fourth service.
    ExposeStaffNumber("countToCheck", &Staff::countToCheck, {0, 3});
    ExposeCounter("countTimeHealing", [](Staff& s, int) { return s.countTimeHealing; });
    // QueueLength is reached only after ExposeCounter's getter has found the staff entry, so a
    // store is certain to exist here.
    ExposeCounter("queue", [](Staff&, int counter) { return Shop::Instance()->QueueLength(counter); });
}

// A customer waits at most as long as the radio's music keeps the patience up.
constexpr ProcessValues::Within<float> kPatience{0, Customer::kPatienceRadio};

// Checks the store and the counter but not the place: callers must pass a place from 0 to kPlaces
// - 1, as the loop in ExposeCustomer does.
Customer* CustomerAt(int counter, int place) {
    Shop* shop = Shop::Instance();
    if (!shop || counter < 0 || counter >= Shop::kCounters) return nullptr;
    return &shop->cusDatas[static_cast<size_t>(counter)][static_cast<size_t>(place)];
}

// "Customer[i][j].field", the customer at place j of counter i: one indexed name per place, the
// registry taking the first index as the counter.
template <typename Get>
void ExposeCustomer(const std::string& field, Get get, bool settable = false) {
    // For place 2 this registers "Customer[2].timeWait"; a script's "Customer[1][2].timeWait" then
    // reaches it with 1 as the counter.
    for (int place = 0; place < Shop::kPlaces; ++place) {
        // Made anew for each place, because it captures that place and is moved into the registry
        // at the end of the pass.
        ValueRegistry::IndexedSetter set;
        if (settable)
            set = [place](int counter, const std::string& text) {
                Customer* customer = CustomerAt(counter, place);
                // The setter writes timeWait whatever the field is called, so settable may be true
                // for "timeWait" alone. An empty place refuses the write, as there is nobody to
                // wait.
                return customer && !customer->IsEmpty() && ProcessValues::SetWithin(text, customer->timeWait, kPatience);
            };
        ValueRegistry::ExposeIndexed(
            "Customer[" + std::to_string(place) + "]." + field,
            [get, place](int counter) -> std::optional<std::string> {
                Customer* customer = CustomerAt(counter, place);
                if (!customer) return std::nullopt;
                return ValueRegistry::Format(get(*customer));
            },
            std::move(set), settable ? kPatience.Text() : "");
    }
}

void ExposeCustomers() {
    ExposeCustomer(
        "timeWait", [](Customer& c) { return c.timeWait; }, true);
    // The stored index counts from 0 while the published number starts at 7: index 0 reads as 7
    // and index 3 as 10. A negative index, meaning no product, reads as -1.
    ExposeCustomer("product", [](Customer& c) { return c.indexProduct < 0 ? -1 : c.indexProduct + 7; });
    // An empty place reads as -1, so it cannot be mistaken for a customer of kind 0.
    ExposeCustomer("kind", [](Customer& c) { return c.IsEmpty() ? -1 : c.typeCustomer; });
    ExposeCustomer("name", [](Customer& c) { return c.IsEmpty() ? std::string() : c.Name(); });
    ExposeCustomer("star", [](Customer& c) { return c.star; });
}

void ExposeState() {
    // The reset assigns into the same global object, so the fields declared below keep their
    // addresses.
    ProcessValues::ResetOnly("StoreState", [] { storeState = {}; });
    using Arrivals = StoreState::Arrivals;
    ProcessValues::DeclareField("ShopCenterScript.bonusCustomer", storeState.arrivals, &Arrivals::bonusCustomer, kCustomers);
    ProcessValues::DeclareField("ShopCenterScript.maxCustomer", storeState.arrivals, &Arrivals::maxCustomer, kCustomers);
    ProcessValues::DeclareField("ShopCenterScript.isAddCustomer", storeState.arrivals, &Arrivals::isAddCustomer, Settable);
    ProcessValues::DeclareField("ShopCenterScript.isNeedWarning", storeState, &StoreState::isNeedWarning, Settable);
    ProcessValues::ResetOnly("ShopCenterScript.hidden", &Shop::ResetHidden);
    ExposeShop("numberOfStaff", [](Shop& s) { return s.numberOfStaff; });
    // Setting this above zero also makes GameCalls::StaffTrainingRuns answer true, and setting it
    // to 0 makes it answer false, since that call looks at nothing else.
    ExposeShopVariable("countTimeTraining", &Shop::countTimeTraining, {0, Shop::kTrainingSeconds});
    ExposeShop("indexTraining", [](Shop& s) { return s.indexTraining; });
    ExposeShopVariable("isCanSick", &Shop::isCanSick, {});
    ExposeShop("isUsingItemWeather", [](Shop& s) { return s.isUsingItemWeather; });
    ExposeShop("countTime", [](Shop& s) { return s.countTime; });
    ExposeShop("countTimeBonusCus", [](Shop& s) { return s.countTimeBonusCus; });
    ExposeShop("maxTimeOfMission", [](Shop& s) { return s.maxTimeOfMission; });
    ExposeShop("valpercent", [](Shop& s) { return s.valpercent; });
    ExposeShop("textStaff", [](Shop& s) { return s.textStaff; });
    ValueRegistry::ExposeIndexed("ShopCenterScript.listStaffsinShop", [](int kind) -> std::optional<std::string> {
        Shop* shop = Shop::Instance();
        // Kinds count from 1 up to and including kStaffKinds, unlike counters and slots, which
        // start at 0.
        if (!shop || kind < 1 || kind > Shop::kStaffKinds) return std::nullopt;
        const StaffData& record = shop->StaffRecord(kind);
        // Joins id, level and hired flag with dashes: id 2 at level 3 reads "2-3-" followed by the
        // flag.
        return std::to_string(record.idStaff) + "-" + std::to_string(record.currentLevel) + "-" + ValueRegistry::Format(record.isHired);
    });
    ValueRegistry::ExposeIndexed("ShopCenterScript.priceCakes", [](int slot) -> std::optional<std::string> {
        // The prices are a static table, so this works outside a play too; only the slot is
        // checked.
        if (slot < 0 || slot >= Shop::kSlots) return std::nullopt;
        return std::to_string(Shop::kPrices[static_cast<size_t>(slot)]);
    });
}
}  // namespace

void ExposeStoreValues() {
    ExposeState();
    ExposeCounters();
    ExposeCustomers();
}
