/*
 * Plays one round on the farm with taps and drags alone. The round harvests and treats first, then
 * opens cells for unmet field targets, then plants, so a cell emptied by the harvest can be
 * planted again in the same round. What to plant is decided by a score per breed, drawn from the
 * mission's targets, the product plan and the time left. The two loops over the cells fetch the
 * farm again on every pass, because the game runs on during the waits, and they end once the hands
 * have stopped.
 */
#include "FarmHand.hpp"

#include <cmath>
#include <optional>

#include "farm/FarmCenterScript.hpp"
#include "farm/PlantControlScript.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

#include "BotHands.hpp"
#include "ProductPlan.hpp"

namespace balance {

namespace {
constexpr float kFrameSeconds = 0.35f;  // the item frame opens
constexpr int kFirstUnlockMission = 8;
// Far above what a material shortfall scores: 1000 + shortfall * 10 + use would need a shortfall
// near 100000 to come level.
constexpr int kTargetBreedScore = 1000000;
// Lifts a breed the plan is short of over one grown only for the harvest total, which scores 1
// plus its material use.
constexpr int kShortScore = 1000;
constexpr float kMakeAndSellSeconds = 30;  // a product made and sold after the harvest
// How far a finger pulls the farm to bring a cell out from under the frame's buttons.
constexpr float kPullTowardsMiddle = 140;
}  // namespace

std::string FarmHand::Cell(int cell) { return "UI Root/Farm/PanelPlant/Cell" + std::to_string(cell); }

void FarmHand::TapCell(int cell) {
    if (hands_.Covered(Cell(cell))) PullIntoView(cell);
    hands_.Tap(Cell(cell));
}

void FarmHand::PullIntoView(int cell) {
    // A button of the level frame (the research result's, once it shows) may lie over a cell at the
    // farm's resting place: a player drags the farm to bring the cell towards the middle first.
    std::optional<platform::Vec2> centre = hands_.TapPoint(Cell(cell));
    // Without a tap point the distance counts as 0 and nothing is dragged. The check below also
    // keeps a cell already in the middle from dividing by almost zero.
    float distance = centre ? std::hypot(centre->x, centre->y) : 0;
    if (distance < 1) return;
    // The drag has the same length however far out the cell lies. A cell at (300, 400) is 500
    // away, so pull is 0.28 and the finger ends at (-84, -112), which is 140 from the middle.
    float pull = kPullTowardsMiddle / distance;
    hands_.Drag({0, 0}, {-centre->x * pull, -centre->y * pull});
}

void FarmHand::Round() {
    if (!FarmCenterScript::Instance() || !PlantControlScript::Instance()) return;
    HarvestAndTreat();
    OpenCellsForTargets();
    PlantEmptyCells();
}

void FarmHand::HarvestAndTreat() {
    for (int cell = 0; cell < FarmCenterScript::kCells && !hands_.Stopped(); ++cell) {
        FarmCenterScript* farm = FarmCenterScript::Instance();
        if (!farm || !farm->isOpenCells[static_cast<size_t>(cell)]) continue;
        const Breed& breed = farm->listDatas[static_cast<size_t>(cell)];
        bool sick = breed.status == Breed::kSick;
        if (!breed.IsRipe() && !sick) continue;
        TapCell(cell);
        hands_.Wait(0.1f);
    }
}

// Opens at most one cell per unmet field in a round: the inner loop passes over open cells and
// breaks after the first closed one it taps. A field two cells short therefore needs two rounds.
void FarmHand::OpenCellsForTargets() {
    if (profileState.player.mission < kFirstUnlockMission) return;
    for (const FieldFarm& field : missionState.records.farmDataMission.fieldFarms) {
        if (field.targetNumber <= field.currentNumber || field.startNumber == 0) continue;
        FarmCenterScript* farm = FarmCenterScript::Instance();
        // Checked again for every field, so an opening that uses up the last diamond ends the
        // pass.
        if (!farm || profileState.player.diamond < 1) return;
        int first = FarmCenterScript::FirstCell(field.idField);
        for (int cell = first; cell < first + FarmCenterScript::CellCount(field.idField); ++cell) {
            if (farm->isOpenCells[static_cast<size_t>(cell)]) continue;
            TapCell(cell);
            hands_.Wait(0.5f);
            if (hands_.Exists("UI Root/PopupConfirmFarm/Main/Ok")) {
                hands_.Tap("UI Root/PopupConfirmFarm/Main/Ok");
                hands_.Wait(0.5f);
            }
            break;
        }
    }
}

void FarmHand::PlantEmptyCells() {
    for (int cell = 0; cell < FarmCenterScript::kCells && !hands_.Stopped(); ++cell) {
        FarmCenterScript* farm = FarmCenterScript::Instance();
        PlantControlScript* view = PlantControlScript::Instance();
        if (!farm || !view || !farm->isOpenCells[static_cast<size_t>(cell)] || !farm->listDatas[static_cast<size_t>(cell)].IsEmpty())
            continue;
        // Built anew for each cell, because the plan counts the yield of what already grows. If 6
        // of a material are short and the cell before was planted with a yield of 4, this cell
        // sees only 2 missing.
        ProductPlan plan = ProductPlan::Now();
        // Nothing of the group is wanted: the cells stay empty (and the frame closed).
        bool anyWanted = false;
        int group = FarmCenterScript::GroupOfCell(cell);
        for (int id = 1; id <= FarmCenterScript::kBreeds; ++id)
            if (FarmCenterScript::GroupOfBreed(id) == group && BreedScore(id, group, plan) > 0) anyWanted = true;
        if (!anyWanted) continue;
        TapCell(cell);
        hands_.Wait(kFrameSeconds);
        // The frame must have opened for this very cell. If it did not, or no slot is affordable
        // and wanted, the tap goes to the background instead of an item.
        int slot = view->indexPopup == cell ? ChooseSlot(cell, plan) : -1;
        if (slot >= 0) {
            hands_.Tap("UI Root/Farm/PanelPlant/KhungItem/Item" + std::to_string(slot));
        } else {
            hands_.Tap("UI Root/Farm/PanelPlant/BG");
        }
        hands_.Wait(0.1f);
        hands_.CancelStrayPanels();
    }
}

// Takes the affordable slot with the highest score. Since the best score starts at 0 and must be
// beaten, a breed scoring 0 is never planted, and of two equal slots the earlier one wins.
int FarmHand::ChooseSlot(int cell, const ProductPlan& plan) const {
    PlantControlScript* view = PlantControlScript::Instance();
    int group = FarmCenterScript::GroupOfCell(cell);
    int best = -1, bestScore = 0;
    for (size_t slot = 0; slot < view->slotBreeds.size(); ++slot) {
        int id = view->slotBreeds[slot];
        if (id == 0 || view->slotPrices[slot] > levelState.dollar) continue;
        int score = BreedScore(id, group, plan);
        if (score > bestScore) {
            best = static_cast<int>(slot);
            bestScore = score;
        }
    }
    return best;
}

// Scores in tiers: a breed target still open, a material shortfall, a harvest total still owed,
// else 0. With a shortfall of 3 and a use of 5 the score is 1000 + 30 + 5 = 1035; with no
// shortfall but a total owed it is 6. The target tier comes before the time check, so a target's
// breed is planted however late it is.
int FarmHand::BreedScore(int idBreed, int group, const ProductPlan& plan) const {
    FarmCenterScript* farm = FarmCenterScript::Instance();
    int growing = 0;
    // Cells already growing the breed count towards its target: with a target of 5, 2 done and 3
    // growing, no further cell is planted for it.
    for (const Breed& breed : farm->listDatas) growing += breed.idBreed == idBreed ? 1 : 0;
    for (const BreedFarm& target : missionState.records.farmDataMission.breedsFarm)
        if (target.idBreed == idBreed && target.targetNumber - target.currentNumber - growing > 0) return kTargetBreedScore;
    // Late in the play a crop that cannot ripen, be made and be sold in time is money lost.
    if (!RipensInTime(idBreed)) return 0;
    // A breed's id is also the number of the material it yields, so the plan can be asked with it
    // directly.
    int shortfall = plan.MaterialShortfall(idBreed);
    if (shortfall > 0) return kShortScore + shortfall * 10 + plan.MaterialUse(idBreed);
    // A harvest total still owed: any crop of the group counts.
    if (HarvestTotalOwed(group)) return 1 + plan.MaterialUse(idBreed);
    return 0;
}

// Compares seconds: the days left, less the part of the current day already played. With 100
// seconds left, a crop must ripen in under 70 to leave the 30 for making and selling.
bool FarmHand::RipensInTime(int idBreed) {
    FarmCenterScript* farm = FarmCenterScript::Instance();
    float playLeft = levelState.maxTimeOfMission * CommonObjectScript::kSecondsPerDay;
    if (CommonObjectScript* level = CommonObjectScript::Instance()) playLeft -= level->countTimeOneDay;
    return static_cast<float>(farm->BreedDataOf(idBreed).timeGrowup) + kMakeAndSellSeconds < playLeft;
}

bool FarmHand::HarvestTotalOwed(int group) {
    // Pens and ponds count together.
    const HarverstFarm& total = group == FarmCenterScript::kPlots ? missionState.records.farmDataMission.harvestField
                                                                  : missionState.records.farmDataMission.harvestCage;
    return total.targetNumber > total.currentNumber;
}

}  // namespace balance
