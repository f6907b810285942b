#pragma once

#include <array>
#include <string>
#include <vector>

#include "farm/Breed.hpp"
#include "farm/FarmCatalogue.hpp"
#include "mission/BreedFarm.hpp"
#include "mission/FactoryDataMission.hpp"
#include "mission/FieldFarm.hpp"
#include "platform/Component.hpp"

/// The farm of one play: its 22 cells (12 crop plots, 6 animal pens, 4 ponds) and what grows on
/// them. Every place scene carries a copy of its template; the first one of a play is kept across
/// scene loads and the later copies destroy themselves, so crops keep growing while the player is
/// in the factory, the store or the town. The mission map ends it.
class FarmCenterScript final : public platform::Component {
public:
    static inline const std::string kTag = "FarmObject";
    static constexpr int kCells = 22;
    static constexpr int kGroups = 3;
    static constexpr int kBreeds = FarmCatalogue::kBreeds;
    static constexpr int kPlots = 1, kPens = 2, kPonds = 3;  ///< group numbers (idField)
    /// Warning-ticker types of the farm: a disease, a harvest waiting.
    static constexpr int kWarningSick = 5;
    static constexpr int kWarningHarvest = 8;
    static constexpr int kSickChance = 7;  ///< in a hundred, per roll
    static constexpr float kSpeedUpDelay = 0.5f;

    std::array<Breed, kCells> listDatas{};
    std::array<bool, kCells> isOpenCells{};
    std::array<FieldFarm, kGroups> fieldFarms{FieldFarm(1), FieldFarm(2), FieldFarm(3)};
    std::array<BreedFarm, kBreeds> breedFarms{BreedFarm(1), BreedFarm(2), BreedFarm(3), BreedFarm(4), BreedFarm(5),
                                              BreedFarm(6), BreedFarm(7), BreedFarm(8), BreedFarm(9)};
    std::vector<int> idBreedsSorted;
    int countElementField = 0;
    int countElementCage1 = 0;
    int countElementCage2 = 0;
    int tempField = 0;
    int tempCage1 = 0;
    int tempCage2 = 0;
    /// -1, or anything else to ask the farm view to redraw every cell.
    int idNeedUpdate = -1;
    bool isCansick = false;
    int randValue = 0;
    std::string textHarvest;

    /// Forgets the kept farm (its plain values are declared in the value table).
    static void ResetHidden();
    /// The farm of the running play, or nullptr.
    static FarmCenterScript* Instance();

    // Cells and groups.
    static int GroupOfCell(int cell);      ///< 1 plots (0-11), 2 pens (12-17), 3 ponds (18-21)
    static int GroupOfBreed(int idBreed);  ///< 1 for ids below 5, 2 below 8, else 3
    static int FirstCell(int group);
    static int CellCount(int group);
    static bool IsCell(int cell) { return cell >= 0 && cell < kCells; }
    /// The machine types the mission gives that can still be upgraded, one entry per machine.
    static std::vector<int> MachinesOwned(const FactoryDataMission& factory);
    /// Whether the farm scene is the one shown.
    static bool FarmShown();
    /// "Harvest farm !" or "Disease in farm !" in the player's language (Vietnamese unless English).
    static std::string WarningText(int type);
    /// The text key of a farm warning type.
    static const char* WarningKey(int type);

    const BreedData& BreedDataOf(int idBreed) const;
    /// The breeds a group offers, ascending, and where they start in idBreedsSorted.
    int OfferedCount(int group) const;
    int OfferedOffset(int group) const;
    int GroupLevel(int group) const { return fieldFarms[static_cast<size_t>(group - 1)].currentLevel; }

    /// One sickness roll for a cell.
    void RandSick(int cell);
    /// Ripens a cell's crop at once for the speed-up, after a short wait.
    void GrowUp(int cell);
    /// Fills the factory's list of machines that can still be upgraded with the given machines.
    void SetMachinesOwned();
    /// Plants a breed on an open empty cell at its group's level.
    void Plant(int cell, int idBreed);
    /// Treats a sick cell: it heals after its treatment time. False when it is not sick.
    bool Treat(int cell);
    /// Takes a ripe cell's harvest into storage and the mission's counters and empties the cell.
    /// Returns the yield (0 when the cell holds nothing ripe).
    int Harvest(int cell);
    /// A crop has just ripened: the harvest warning, or with "Automatic" the harvest itself.
    void RipenNow(int cell);
    /// Asks the farm view to redraw every cell.
    void RequestRedraw() { idNeedUpdate = 0; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUp();
    void CopyFields();
    void PlaceStartBreeds();
    void FillStart(int group, int count, const BreedData& data, bool sick, bool ripe, int idBreed);
    void OpenStartCells();
    void FollowFieldLevels();
    void GrowCell(int cell, float deltaTime);
    void RaiseWarning(int type);
    /// Puts a farm warning in the ticker's queue (once a type) and keeps its text as textHarvest.
    void QueueWarning(int type);
    void CountBreedHarvest(int idBreed);

    std::array<BreedData, kBreeds> catalogue_{};
    bool duplicate_ = false;
    bool setUp_ = false;
};
