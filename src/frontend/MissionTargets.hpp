#pragma once

#include <string>
#include <vector>

class ItemAbstract;

/// The targets of the mission read last, as the mission dialog lists them and the target list
/// follows them: one line per target whose value is set, in a fixed order (farm, factory, store,
/// town, rating, money). Each line knows its record and the view of it (count or level) it shows.
class MissionTargets final {
public:
    struct Line {
        std::string text;  // without the "- " of the dialog's rows
        ItemAbstract* record = nullptr;
        int typeShow = 0;
    };

    /// Every target line of MissionData in order, in the current language. Sets each record's
    /// typeShow as its line reads it (a record that backs two lines is left on the last one), and a
    /// negative mission length becomes 0.
    static std::vector<Line> Lines();

    // The line texts, one per kind of target.
    static std::string FieldCountText(int idField, int target);
    static std::string FieldLevelText(int idField, int target);
    static std::string BreedText(int idBreed, int target);
    static std::string HarvestText(int type, int target);
    static std::string PositionsText(int target);
    static std::string MachineLevelText(int idMachine, int target);
    static std::string MachineCountText(int idMachine, int target);
    static std::string ProductText(bool produce, int idProduct, int target);
    static std::string ProductsTotalText(int type, int target);
    static std::string TrainingText(int staff, int level);
    static std::string LotteryText(int target);
    static std::string RatingText(int target);
    static std::string MoneyText(int target);
};
