// The achievement table through its reader.
#include "frontend/AchievementTable.hpp"

#include "FuzzTarget.hpp"

void fuzzing::ReadOne(std::string_view input) {
    auto groups = AchievementTable::Parse(std::string(input), "Fuzz/Achievement");
    // What the dialog does with a table that reads: every level of every group is there to show.
    for (const auto& levels : groups)
        for (const auto& level : levels) (void)(level.Title.size() + level.Detail_Vi.size() + level.Title_Vi.size());
}
