/*
 * Turns the targets held in the mission records into readable goal lines. Lines walks the farm,
 * factory, shop, town and common records of missionState; for a target that is set, it takes the
 * wording from one of the text builders and passes text, record and view to Add, which collects
 * them. The builders work on plain numbers and share the helpers and key tables at the top, where
 * an id picks an entry by position, so table order and id numbering must change together. The
 * returned lines point into missionState and are usable only while those records stay where they
 * are.
 */
#include "frontend/MissionTargets.hpp"

#include <array>

#include "common/DString.hpp"
#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "mission/MissionState.hpp"
#include "profile/ProfileState.hpp"

namespace {
std::string T(const std::string& key) { return LanguageTables::Text(key); }

// The space is added once something has been written, so empty parts at the front leave no gap,
// while an empty part after the first word still adds its space.
std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& part : parts) out += (out.empty() ? "" : " ") + part;
    return out;
}

// Replaces one occurrence only and leaves the text as it is when the mark is missing, so a
// translation without the placeholder still gives a line.
void ReplaceFirst(std::string& text, const std::string& mark, const std::string& value) {
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
}

// Keys by number; anything outside the table takes the first entry.
template <typename Key, std::size_t kN>
const Key& Pick(const std::array<Key, kN>& keys, int id, int first) {
    // Ids count from `first`, not from 0: with first 7, id 9 gives index 2. The arithmetic stays
    // signed so that an id below `first` shows up as a negative index before the cast to size_t.
    int index = id - first;
    return index >= 0 && index < static_cast<int>(kN) ? keys[static_cast<std::size_t>(index)] : keys[0];
}

/// A counted noun's two forms: for one, and for any other count.
struct Noun {
    const char* one;
    const char* many;
};
// Exactly 1 takes the single form; 0 takes the other one, just as 2 or 5 does.
std::string Counted(int count, const Noun& noun) { return std::to_string(count) + " " + T(count == 1 ? noun.one : noun.many); }

// Read by idField counted from 1, and by HarvestText with fixed positions, which relies on fields
// being entry 0 and barns entry 1.
constexpr std::array<Noun, 3> kFieldNames{
    {{TextKey::field_one, TextKey::fields}, {TextKey::barn_one, TextKey::barns}, {TextKey::pond_one, TextKey::ponds}}};
constexpr std::array<const char*, 3> kFieldUpgrades{TextKey::Upgrade_fields, TextKey::Upgrade_barns, TextKey::Upgrade_ponds};
// What a breed target counts is harvests of the field or the animals, not the goods they give.
constexpr std::array<const char*, 9> kBreedSources{
    TextKey::wheat,      TextKey::tomato_field, TextKey::grapes_field, TextKey::strawberry_field, TextKey::Breed_chickens,
    TextKey::Breed_pigs, TextKey::Breed_cows,   TextKey::fishs,        TextKey::shrimph};
// Keeps the same machine order as kMachines, because one idMachine, counted from 1, indexes both.
constexpr std::array<const char*, 4> kMachineUpgrades{TextKey::Upgrade_bakery, TextKey::Upgrade_BBQ, TextKey::Upgrade_Fruit,
                                                      TextKey::Upgrade_Dairy};
constexpr std::array<Noun, 4> kMachines{{{TextKey::Bakery_machine_one, TextKey::Bakery_machine},
                                         {TextKey::BBQ_machine_one, TextKey::BBQ_machine},
                                         {TextKey::Fruit_machine_one, TextKey::Fruit_machine},
                                         {TextKey::Dairy_machine_one, TextKey::Dairy_machine}}};
constexpr Noun kMachineSpots{TextKey::position_put_machine_one, TextKey::position_put_machine};
constexpr Noun kTimes{TextKey::times_one, TextKey::times};
// Product ids start at 7 here, so the sixteen entries cover 7 to 22: id 7 is breads, 15 is tomato
// and 22 is cheess.
constexpr std::array<const char*, 16> kProducts{TextKey::breads,      TextKey::cookie,     TextKey::grapes_pie,    TextKey::strawberry_pie,
                                                TextKey::shirmp_cake, TextKey::fish_roast, TextKey::chicken_roast, TextKey::Humburger,
                                                TextKey::tomato,      TextKey::grapes,     TextKey::strawberry,    TextKey::strawberry_milk,
                                                TextKey::fresh_milk,  TextKey::butter,     TextKey::grapes_milk,   TextKey::cheess};

// Sets the view of the record and keeps the line.
void Add(std::vector<MissionTargets::Line>& lines, ItemAbstract& record, int typeShow, std::string text) {
    // The view goes both into the record and into the line, since a second line for the same
    // record overwrites the record's typeShow. The line keeps the record's address, so callers
    // must pass the stored record and not a copy.
    record.typeShow = typeShow;
    lines.push_back({std::move(text), &record, typeShow});
}
}  // namespace

std::string MissionTargets::FieldCountText(int idField, int target) {
    return Join({T(TextKey::Open), Counted(target, Pick(kFieldNames, idField, 1))});
}
std::string MissionTargets::FieldLevelText(int idField, int target) {
    return Join({T(Pick(kFieldUpgrades, idField, 1)), std::to_string(target)});
}
std::string MissionTargets::BreedText(int idBreed, int target) {
    // The word order comes from the translated pattern instead of from Join, and a target of 1 has
    // a pattern of its own.
    std::string text = T(target == 1 ? TextKey::Harvest_breed_once : TextKey::Harvest_breed_times);
    ReplaceFirst(text, "{what}", T(Pick(kBreedSources, idBreed, 1)));
    ReplaceFirst(text, "{}", std::to_string(target));
    return text;
}
// Type 0 counts harvests of fields; any other type counts those of barns. Ponds have no total of
// their own here.
std::string MissionTargets::HarvestText(int type, int target) {
    return Join({T(TextKey::Harvest), Counted(target, kFieldNames[type == 0 ? 0 : 1])});
}
std::string MissionTargets::PositionsText(int target) { return Join({T(TextKey::Unlock), Counted(target, kMachineSpots)}); }
std::string MissionTargets::MachineLevelText(int idMachine, int target) {
    return Join({T(Pick(kMachineUpgrades, idMachine, 1)), std::to_string(target)});
}
std::string MissionTargets::MachineCountText(int idMachine, int target) {
    return Join({T(TextKey::Buy), Counted(target, Pick(kMachines, idMachine, 1))});
}
std::string MissionTargets::ProductText(bool produce, int idProduct, int target) {
    return Join({T(produce ? TextKey::Produce : TextKey::Sell), std::to_string(target), T(Pick(kProducts, idProduct, 7))});
}
// Types 0 and 1 are the totals made and sold, and type 2 is the sales that involve the weather
// gift. Another type gives an empty text, not a fallback wording.
std::string MissionTargets::ProductsTotalText(int type, int target) {
    switch (type) {
        case 0: return Join({T(TextKey::Produce), std::to_string(target), T(TextKey::products)});
        case 1: return Join({T(TextKey::Sell), std::to_string(target), T(TextKey::products)});
        case 2: return Join({T(TextKey::Sell), std::to_string(target), T(TextKey::products_with_weather_gift)});
        default: return "";
    }
}
std::string MissionTargets::TrainingText(int staff, int level) {
    return Join({T(TextKey::Training), std::to_string(staff), T(TextKey::staffs_to_level), std::to_string(level)});
}
std::string MissionTargets::LotteryText(int target) { return Join({T(TextKey::Spin_lucky_wheel_in), Counted(target, kTimes)}); }
std::string MissionTargets::RatingText(int target) {
    return Join({T(TextKey::Customers_rate_is), DString::ConvertString(target), T(TextKey::star)});
}
// The number is placed by TextWithNumber, which is also told whether the player's language is
// Vietnamese, so this text is not built with Join.
std::string MissionTargets::MoneyText(int target) {
    return LanguageTables::TextWithNumber(LanguageTables::IsVietnamese(profileState.player.language), TextKey::Earned,
                                          DString::ConvertString(target));
}

std::vector<MissionTargets::Line> MissionTargets::Lines() {
    // The general tables must be there before the first text is built, because the builders read
    // their words from them.
    LanguageTables::EnsureGeneral();
    std::vector<Line> lines;
    auto& farm = missionState.records.farmDataMission;
    // Iterating by reference matters here and in the loops below: Add stores the address of the
    // element, and a loop copy would be gone after its turn.
    for (auto& field : farm.fieldFarms) {
        if (field.targetNumber > 0) Add(lines, field, 1, FieldCountText(field.idField, field.targetNumber));
        // A level target counts from 2, as level 1 sets no goal. A field with targetNumber 3 and
        // targetLevel 2 gives two lines, views 1 and 0, and its record ends on view 0.
        if (field.targetLevel > 1) Add(lines, field, 0, FieldLevelText(field.idField, field.targetLevel));
    }
    for (auto& breed : farm.breedsFarm)
        if (breed.targetNumber > 0) Add(lines, breed, 1, BreedText(breed.idBreed, breed.targetNumber));
    if (farm.harvestField.targetNumber > 0) Add(lines, farm.harvestField, 1, HarvestText(0, farm.harvestField.targetNumber));
    if (farm.harvestCage.targetNumber > 0) Add(lines, farm.harvestCage, 1, HarvestText(1, farm.harvestCage.targetNumber));

    auto& factory = missionState.records.factoryDataMission;
    if (factory.positionUnlock.targetPositionUnlock > 0)
        Add(lines, factory.positionUnlock, 1, PositionsText(factory.positionUnlock.targetPositionUnlock));
    for (auto& machine : factory.machinedatas) {
        // For machines the level line comes before the count line, the reverse of the fields, so a
        // machine with both ends on view 1.
        if (machine.targetLevel > 1) Add(lines, machine, 0, MachineLevelText(machine.iDMachine, machine.targetLevel));
        if (machine.targetNumber > 0) Add(lines, machine, 1, MachineCountText(machine.iDMachine, machine.targetNumber));
    }
    auto& shop = missionState.records.shopDataMission;
    // Goods to produce and goods to sell are listed in two separate passes over the same products,
    // so the production lines stay together, followed by the factory's total.
    for (auto& product : shop.listProducts)
        if (product.targetProduction > 0) Add(lines, product, 0, ProductText(true, product.idProduct, product.targetProduction));
    if (factory.targetProducts > 0) Add(lines, factory, 1, ProductsTotalText(0, factory.targetProducts));
    for (auto& product : shop.listProducts)
        if (product.targetSell > 0) Add(lines, product, 1, ProductText(false, product.idProduct, product.targetSell));
    if (shop.targetSells > 0) Add(lines, shop, 1, ProductsTotalText(1, shop.targetSells));
    // Shares the shop record with the total of sales above but uses view 0, which is how the two
    // lines are told apart.
    if (shop.targetItem > 0) Add(lines, shop, 0, ProductsTotalText(2, shop.targetItem));

    auto& town = missionState.records.townDataMission;
    auto& training = town.targetTraning;
    if (training.targetNumber > 0) {
        // The training row counts the staff trained, so it follows the record's count.
        Add(lines, training, 1, TrainingText(training.targetNumber, training.targetLevel));
    }
    if (town.targetNumberLoterry > 0) Add(lines, town, 1, LotteryText(town.targetNumberLoterry));

    auto& common = missionState.records.targetCommon;
    if (common.maxTime < 0) common.maxTime = 0;
    // Rating and money share one record as well: view 0 is the rating and view 1 the money.
    if (common.targetCustomerRate > 0) Add(lines, common, 0, RatingText(common.targetCustomerRate));
    if (common.targetMoney > 0) Add(lines, common, 1, MoneyText(common.targetMoney));
    return lines;
}
