/*
 * Runs the farm's cells for a whole play, whether or not the farm scene is shown. Awake claims the
 * one kept instance, Start copies the mission's records and places the first breeds, and Update
 * then follows the group levels and grows each open cell. Cell state lives in listDatas and
 * isOpenCells; harvests are counted back into the mission's records. Changes to a cell's look go
 * out through RequestRedraw, and warnings through QueueWarning. A copy that lost the claim sets
 * duplicate_, and its Start and Update do nothing.
 */
#include "farm/FarmCenterScript.hpp"

#include <algorithm>
#include <cmath>

#include "common/GameCalls.hpp"
#include "common/KeptOnce.hpp"
#include "common/LanguageTables.hpp"
#include "common/SceneNames.hpp"
#include "common/TextKeys.hpp"
#include "farm/FarmState.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "level/StorageController.hpp"
#include "level/WarningTextView.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
KeptOnce<FarmCenterScript> kept;

// Both tables are indexed by group, and entry 0 is not used: plots are cells 0 to 11, pens 12 to
// 17, ponds 18 to 21.
constexpr std::array<int, 4> kFirstCells{0, 0, 12, 18};
constexpr std::array<int, 4> kCellCounts{0, 12, 6, 4};

CommonObjectScript* Level() { return CommonObjectScript::Instance(); }

// The speed-up lands after its short wait, unless the crop has gone by then.
void SpeedUp(int cell) {
    // The delayed call carries only the cell number, so the farm is looked up when it runs, and
    // nothing happens if there is none.
    FarmCenterScript* farm = FarmCenterScript::Instance();
    if (!farm) return;
    Breed& breed = farm->listDatas[static_cast<size_t>(cell)];
    if (breed.IsEmpty()) return;
    if (CommonObjectScript* level = Level()) level->AddDiamond(0);
    breed.timeGrowUp = breed.maxtimeGrowUp;
    breed.status = Breed::kNormal;
    // Must be read before the stage is overwritten, or every crop would look ripe already and
    // RipenNow would never be called.
    bool wasRipe = breed.stage == 3;
    breed.stage = 3;
    // A crop harvested or already ripe by now needs no second ripening.
    if (!wasRipe) farm->RipenNow(cell);
    if (FarmCenterScript::FarmShown()) farm->RequestRedraw();
}
}  // namespace

void FarmCenterScript::ResetHidden() { kept.Reset(); }

FarmCenterScript* FarmCenterScript::Instance() { return kept.Get(); }

int FarmCenterScript::GroupOfCell(int cell) { return cell < 12 ? kPlots : cell < 18 ? kPens : kPonds; }
// Breeds 1 to 4 belong on plots, 5 to 7 in pens, 8 and 9 in ponds.
int FarmCenterScript::GroupOfBreed(int idBreed) { return idBreed < 5 ? kPlots : idBreed < 8 ? kPens : kPonds; }
// A group outside 1 to 3 is clamped rather than read past the table: 0 answers like the plots, 9
// like the ponds.
int FarmCenterScript::FirstCell(int group) { return kFirstCells[static_cast<size_t>(std::clamp(group, 1, 3))]; }
int FarmCenterScript::CellCount(int group) { return kCellCounts[static_cast<size_t>(std::clamp(group, 1, 3))]; }

bool FarmCenterScript::FarmShown() { return platform::SceneManager::LoadedSceneName() == SceneName::Farm; }

const char* FarmCenterScript::WarningKey(int type) {
    return type == kWarningSick ? TextKey::Farm_warning_sick : TextKey::Farm_warning_harvest;
}

std::string FarmCenterScript::WarningText(int type) {
    return WarningTextClass{WarningKey(type), WarningTextClass::Table::General, type}.Text();
}

std::vector<int> FarmCenterScript::MachinesOwned(const FactoryDataMission& factory) {
    std::vector<int> haved;
    for (const MachineInData& machine : factory.machinedatas) {
        if (machine.startNumber == 0 || machine.startLevel >= machine.maxLevel) continue;
        // Each piece gets its own entry: a startNumber of 2 for type 3 adds 3 twice.
        for (int n = 0; n < machine.startNumber; ++n) haved.push_back(machine.iDMachine);
    }
    return haved;
}

const BreedData& FarmCenterScript::BreedDataOf(int idBreed) const {
    // The clamp keeps the index inside the catalogue, so id 0 yields breed 1's entry. Code that
    // must tell unknown ids apart has to check first, as the loop in PlaceStartBreeds does.
    return catalogue_[static_cast<size_t>(std::clamp(idBreed, 1, kBreeds) - 1)];
}

int FarmCenterScript::OfferedCount(int group) const {
    return group == kPlots ? countElementField : group == kPens ? countElementCage1 : countElementCage2;
}

// Where a group's breeds begin in idBreedsSorted. With counts of 3, 2 and 1 the offsets are 0, 3
// and 5.
int FarmCenterScript::OfferedOffset(int group) const {
    return group == kPlots ? 0 : group == kPens ? countElementField : countElementField + countElementCage1;
}

void FarmCenterScript::Awake() {
    // One farm per play: a newly loaded scene's copy goes.
    if (!kept.Claim(*this)) {
        duplicate_ = true;
        return;
    }
    idNeedUpdate = -1;
    // Ids start at 1 and array slots at 0, here and in the rest of the class: group or breed n
    // sits at n - 1.
    for (int id = 1; id <= kGroups; ++id) fieldFarms[static_cast<size_t>(id - 1)] = FieldFarm(id, 0, 0, 1, 1, 1);
    for (int id = 1; id <= kBreeds; ++id) breedFarms[static_cast<size_t>(id - 1)] = BreedFarm(id);
    listDatas.fill(Breed());
    isOpenCells.fill(false);
}

void FarmCenterScript::Start() {
    if (duplicate_) return;
    try {
        SetUp();
        // Set only once all of SetUp has gone through; until then Update leaves the cells alone.
        setUp_ = true;
    } catch (const std::exception& error) {
        // A farm whose catalogue cannot be read stays empty and closed; the rest of the level plays.
        platform::Log::Error("the farm cannot be set up: {}", error.what());
    }
}

void FarmCenterScript::SetUp() {
    // Comes first because it can throw: nothing of the mission has been copied or placed by then.
    catalogue_ = FarmCatalogue::ReadElementFarm();
    isCansick = missionState.records.farmDataMission.isCanSick;
    countElementField = countElementCage1 = countElementCage2 = 0;
    tempField = tempCage1 = tempCage2 = 0;
    // Has to run before the cells are opened, since OpenStartCells reads the startNumber copied
    // here.
    CopyFields();
    PlaceStartBreeds();
    OpenStartCells();
    SetMachinesOwned();
    // The item overrules the mission's setting, and RandSick then returns at once. Breeds already
    // placed are not touched, so the sick crop of mission 38 stays sick.
    if (DialogShop::IsBought(ShopItem::DrX)) isCansick = false;
    // The farm view may have drawn its cells before this first frame of the farm.
    RequestRedraw();
}

void FarmCenterScript::CopyFields() {
    for (const FieldFarm& field : missionState.records.farmDataMission.fieldFarms) {
        // An id outside the groups would index past fieldFarms, so such a record is passed over.
        if (field.idField < 1 || field.idField > kGroups) continue;
        FieldFarm& local = fieldFarms[static_cast<size_t>(field.idField - 1)];
        local.startNumber = field.startNumber;
        local.targetNumber = field.targetNumber;
        local.startLevel = field.startLevel;
        local.targetLevel = field.targetLevel;
        local.maxLevel = field.maxLevel;
        local.currentNumber = field.currentNumber;
        local.currentLevel = field.currentLevel;
    }
}

void FarmCenterScript::PlaceStartBreeds() {
    const auto& breeds = missionState.records.farmDataMission.breedsFarm;
    int mission = profileState.player.mission;
    if ((mission == 4 || mission == 38) && !breeds.empty()) {
        // The guide of these missions starts on a half-grown crop (a sick one in 38).
        int id = breeds.front().idBreed;
        listDatas[0] = Breed(id, GroupLevel(GroupOfBreed(id)), BreedDataOf(id), mission == 38, false);
        // Marks cell 0 as taken, so that FillStart puts the first plot breed into cell 1 and not
        // over this one.
        tempField = 1;
    }
    idBreedsSorted.clear();
    bool placedRipe = false;
    for (const BreedFarm& breed : breeds) {
        int id = breed.idBreed;
        if (id < 1 || id > kBreeds) continue;
        idBreedsSorted.push_back(id);
        int group = GroupOfBreed(id);
        (group == kPlots ? countElementField : group == kPens ? countElementCage1 : countElementCage2) += 1;
        if (breed.startNumber > 0) {
            FillStart(group, breed.startNumber, BreedDataOf(id), false, true, id);
            placedRipe = true;
        }
        // Keeps the whole record, its index included; CountBreedHarvest uses that index to get
        // back to the mission's record.
        breedFarms[static_cast<size_t>(id - 1)] = breed;
    }
    // Since ids rise from plots to pens to ponds, sorting also puts each group's breeds side by
    // side, which OfferedOffset relies on.
    std::sort(idBreedsSorted.begin(), idBreedsSorted.end());
    // The guide's half-grown crop does not count here, so on its own it brings no harvest warning.
    if (!placedRipe) return;
    if (missionState.records.targetCommon.startScene != 1)
        if (CommonObjectScript* level = Level()) level->WarningVisible(CommonObjectScript::Farm);
    QueueWarning(kWarningHarvest);
}

void FarmCenterScript::FillStart(int group, int count, const BreedData& data, bool sick, bool ripe, int idBreed) {
    // A reference, so filling goes on across calls: two plot breeds starting with 3 and 2 take
    // cells 0 to 2, then 3 and 4.
    int& offset = group == kPlots ? tempField : group == kPens ? tempCage1 : tempCage2;
    for (int n = 0; n < count; ++n) {
        // One more breed would spill into the next group, as plot offset 12 is already the first
        // pen. The rest of this breed is dropped and logged.
        if (offset >= CellCount(group)) {
            platform::Log::Error("\"{}\" starts more breeds than group {} has cells", missionState.records.readXML.Path(), group);
            return;
        }
        listDatas[static_cast<size_t>(FirstCell(group) + offset)] = Breed(idBreed, GroupLevel(group), data, sick, ripe);
        ++offset;
    }
}

void FarmCenterScript::OpenStartCells() {
    for (int cell = 0; cell < kCells; ++cell) {
        int group = GroupOfCell(cell);
        // Cells open from the group's first one on: a startNumber of 4 for the pens opens cells 12
        // to 15 and leaves 16 and 17 closed.
        isOpenCells[static_cast<size_t>(cell)] = cell - FirstCell(group) < fieldFarms[static_cast<size_t>(group - 1)].startNumber;
    }
}

void FarmCenterScript::SetMachinesOwned() { GameCalls::SetMachinesOwned(MachinesOwned(missionState.records.factoryDataMission)); }

void FarmCenterScript::Update() {
    if (duplicate_) return;
    // The mission scene ends the play, so the kept farm removes itself here, and OnDestroy gives
    // up the claim for the next one.
    if (platform::SceneManager::LoadedSceneName() == SceneName::Mission) {
        GetNode().Destroy();
        return;
    }
    // During a guide and after the end nothing grows or heals, and isNeedWarning keeps its last
    // value.
    if (!setUp_ || levelState.isEndGame || levelState.isGuide) return;
    FollowFieldLevels();
    // Worked out anew each frame: any open cell that is ripe or sick sets it again. A cell under
    // treatment does not, as its status is no longer exactly "sick".
    farmState.isNeedWarning = false;
    float deltaTime = platform::Time::state.deltaTime;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!isOpenCells[static_cast<size_t>(cell)]) continue;
        GrowCell(cell, deltaTime);
        // Looked at after growing, because GrowCell may have harvested the cell by itself; an
        // emptied cell must not ask for a warning.
        const Breed& breed = listDatas[static_cast<size_t>(cell)];
        if (!breed.IsEmpty() && (breed.stage == 3 || breed.status == Breed::kSick)) farmState.isNeedWarning = true;
    }
}

void FarmCenterScript::FollowFieldLevels() {
    for (const FieldFarm& field : missionState.records.farmDataMission.fieldFarms) {
        if (field.idField < 1 || field.idField > kGroups) continue;
        FieldFarm& local = fieldFarms[static_cast<size_t>(field.idField - 1)];
        local.currentNumber = field.currentNumber;
        // The local level remembers what was already handled. Without this test the yields would
        // rise again every frame.
        if (field.currentLevel == local.currentLevel) continue;
        // The town's research raised the group: what stands there yields more at once.
        local.currentLevel = field.currentLevel;
        RequestRedraw();
        int first = FirstCell(field.idField);
        for (int cell = first; cell < first + CellCount(field.idField); ++cell)
            if (isOpenCells[static_cast<size_t>(cell)] && !listDatas[static_cast<size_t>(cell)].IsEmpty())
                listDatas[static_cast<size_t>(cell)].Yield += 2;
    }
}

void FarmCenterScript::GrowCell(int cell, float deltaTime) {
    Breed& breed = listDatas[static_cast<size_t>(cell)];
    // Healing takes the cell over: its own clock runs down, and growth stands still until the
    // status is normal again.
    if (breed.status == Breed::kSickFix) {
        breed.timeHealing -= deltaTime;
        if (breed.timeHealing < 0) {
            // Puts the full healing time back, in case the same crop falls sick again.
            breed.timeHealing = Breed::kHealingSeconds;
            breed.status = Breed::kNormal;
            RequestRedraw();
        }
        return;
    }
    // A sick crop stands still until it is treated, a ripe one until it is harvested.
    if (breed.IsEmpty() || breed.stage == 3 || breed.status == Breed::kSick) return;
    breed.timeGrowUp += deltaTime;
    // Half a frame on either side makes a window one frame wide, so normally a single frame hits
    // it at any frame rate. With a maximum of 40 and frames of 0.1 seconds, the first window runs
    // from 9.95 to 10.05.
    float half = deltaTime / 2;
    float max = breed.maxtimeGrowUp, t = breed.timeGrowUp;
    if (std::abs(0.25f * max - t) <= half || std::abs(0.75f * max - t) <= half) {
        RandSick(cell);
    } else if (t < max) {
        // Half-way, at 20 of 40, the crop changes its stage and illness is drawn once more besides
        // the two windows above. Asking for stage 1 makes this happen only once per crop.
        if (t / max >= 0.5f && breed.stage == 1) {
            breed.stage = 2;
            RandSick(cell);
            RequestRedraw();
        }
    } else {
        // Must be set before RipenNow, which may call Harvest, and Harvest refuses a crop that is
        // not ripe.
        breed.stage = 3;
        RipenNow(cell);
    }
}

void FarmCenterScript::RipenNow(int cell) {
    if (!DialogShop::IsBought(ShopItem::Automatic)) {
        RequestRedraw();
        RaiseWarning(kWarningHarvest);
        return;
    }
    // "Automatic" harvests by itself: in the farm while the cell is drawn, elsewhere at once.
    if (FarmShown())
        RequestRedraw();
    else
        Harvest(cell);
}

void FarmCenterScript::RaiseWarning(int type) {
    // The level's farm mark is raised only from another scene; the warning text is queued in
    // either case.
    if (!FarmShown())
        if (CommonObjectScript* level = Level()) level->WarningVisible(CommonObjectScript::Farm);
    QueueWarning(type);
}

void FarmCenterScript::QueueWarning(int type) {
    const WarningTextClass warning{WarningKey(type), WarningTextClass::Table::General, type};
    textHarvest = warning.Text();
    WarningTextView::AddWarning(warning);
}

void FarmCenterScript::RandSick(int cell) {
    if (!isCansick) return;
    // The remainder lies between 0 and 99, so kSickChance reads as roughly a percentage.
    randValue = platform::Random::Range(0, 1249) % 100;
    if (randValue >= kSickChance) return;
    // Only the status changes. The time already grown is kept, and growth goes on from there after
    // the treatment.
    listDatas[static_cast<size_t>(cell)].status = Breed::kSick;
    RaiseWarning(kWarningSick);
    RequestRedraw();
}

void FarmCenterScript::GrowUp(int cell) {
    if (!IsCell(cell)) return;
    // On the game clock, like growth: a pause holds the speed-up too.
    platform::Tween::DelayedCall(GetNode(), kSpeedUpDelay, [cell] { SpeedUp(cell); });
}

// The caller must pass a valid cell that is free: neither is checked, and what stood there is
// replaced. The new breed starts at stage 1 with no time grown, and no money is taken here.
void FarmCenterScript::Plant(int cell, int idBreed) {
    Breed breed(idBreed);
    breed.SetData(GroupLevel(GroupOfCell(cell)), BreedDataOf(idBreed));
    listDatas[static_cast<size_t>(cell)] = breed;
}

// Answers true only when a treatment begins. A healthy, empty or already treated cell gives false
// and stays as it is.
bool FarmCenterScript::Treat(int cell) {
    Breed& breed = listDatas[static_cast<size_t>(cell)];
    if (breed.status != Breed::kSick) return false;
    breed.status = Breed::kSickFix;
    WarningTextView::RemoveWarning(kWarningSick);
    return true;
}

int FarmCenterScript::Harvest(int cell) {
    // Harvest empties the cell below, so a second call for the same crop ends here with 0 and is
    // not counted twice.
    if (!IsCell(cell) || !listDatas[static_cast<size_t>(cell)].IsRipe()) return 0;
    Breed& breed = listDatas[static_cast<size_t>(cell)];
    // Id and yield are copied out because breed refers to the cell itself, which is overwritten
    // before the yield is returned.
    int id = breed.idBreed;
    int yield = breed.Yield;
    // Every harvest is listed in the storage panel, also one "Automatic" made unseen.
    AddMaterial(levelState, id, yield);
    CountBreedHarvest(id);
    auto& farm = missionState.records.farmDataMission;
    (id < 5 ? farm.harvestField : farm.harvestCage).currentNumber += 1;
    breed = Breed();
    return yield;
}

void FarmCenterScript::CountBreedHarvest(int idBreed) {
    auto& records = missionState.records.farmDataMission.breedsFarm;
    // The record placed for this breed at the start; a record of another breed is never counted.
    auto index = static_cast<size_t>(breedFarms[static_cast<size_t>(idBreed - 1)].index);
    // A negative index would turn into a huge size_t and fail the bounds test, leaving the search
    // below to find the record.
    if (index < records.size() && records[index].idBreed == idBreed) {
        records[index].currentNumber += 1;
        return;
    }
    // The remembered place does not hold this breed, so the first record with its id is counted
    // instead.
    auto found = std::find_if(records.begin(), records.end(), [idBreed](const BreedFarm& b) { return b.idBreed == idBreed; });
    if (found != records.end())
        found->currentNumber += 1;
    else
        platform::Log::Warning("farm: breed {} is no breed of this mission; its harvest counts for no target", idBreed);
}

void FarmCenterScript::OnDestroy() {
    // Only the farm that holds the claim gives it up. A copy going away must not clear the running
    // farm's warning flag.
    if (duplicate_ || kept.Get() != this) return;
    kept.Release(*this);
    farmState.isNeedWarning = false;
}
