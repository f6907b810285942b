/*
 * Publishes front-end state under text names, so that it can be read, and in places set, from
 * outside the game code. Plain fields of the shared state structs are declared directly, while
 * values that live in a dialog go through a lambda that finds the dialog anew at each read. No
 * pointer to a dialog is therefore kept across a scene change. A missing dialog gives "(none)",
 * zero or false, and a bad index gives an empty optional.
 */
#include "frontend/MetaDialogValues.hpp"

#include <optional>

#include "common/LanguageTables.hpp"
#include "common/ProcessValues.hpp"
#include "frontend/AchievementTable.hpp"
#include "frontend/BoolArrayPref.hpp"
#include "frontend/DialogDailyGift.hpp"
#include "frontend/DialogHelp.hpp"
#include "frontend/DialogMission.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/DialogSpecialGift.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemPowerUp.hpp"
#include "frontend/ItemTask.hpp"
#include "mission/DialogShop.hpp"
#include "mission/ItemAbstract.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/ValueRegistry.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"

using platform::ValueRegistry;
using Within = ProcessValues::Within<int>;

namespace {
// Gives null for a missing list, a negative index or one past the end: with three rows, 2 is the
// last that works and 3 gives null. The sign is tested before the cast, since a negative int would
// turn into a huge size_t.
ItemTask* Row(int index) {
    DialogTask* list = DialogTask::Find();
    if (!list || index < 0) return nullptr;
    auto rows = list->Rows();
    return static_cast<std::size_t>(index) < rows.size() ? rows[static_cast<std::size_t>(index)] : nullptr;
}

// Null covers two cases, no node of that name and a node without the component T, so callers need
// a single test.
template <typename T>
T* Dialog(const char* name) {
    platform::Node* node = platform::Node::FindByName(name);
    return node ? node->GetComponent<T>() : nullptr;
}

void ExposeTargetList() {
    ProcessValues::DeclareField("DialogTask.complete", frontendState.taskList, &FrontendState::TaskList::complete);
    ProcessValues::DeclareField("DialogTask.countStar", frontendState.taskList, &FrontendState::TaskList::countStar);
    ValueRegistry::Expose("DialogTask.rows", [] {
        DialogTask* list = DialogTask::Find();
        return std::to_string(list ? list->Rows().size() : 0);
    });
    // "text|current/target|ticked" of row i, in list order.
    ValueRegistry::ExposeIndexed(
        "DialogTask.row",
        [](int index) -> std::optional<std::string> {
            ItemTask* row = Row(index);
            if (!row || !row->item) return std::nullopt;
            // Reading a row also writes to its item: typeShow is set to match the row before
            // GetCurrent and GetTarget are asked. A row reading "Corn", 2 of 5 and unfinished
            // would come out as "Corn|2/5|open".
            row->item->typeShow = row->typeShow1 ? 1 : 0;
            return row->content + "|" + std::to_string(row->item->GetCurrent()) + "/" + std::to_string(row->item->GetTarget()) + "|" +
                   (row->finish ? "ticked" : "open");
        },
        // The progress of row i's target, as the places would advance it.
        [](int index, const std::string& text) {
            ItemTask* row = Row(index);
            int value = 0;
            // The text is parsed before anything is stored, so a missing row or text that is no
            // number returns false and leaves the progress unchanged. The row's typeShow1 then
            // picks which of the two counters is written.
            if (!row || !row->item || !ValueRegistry::Parse(text, value)) return false;
            (row->typeShow1 ? row->item->currentNumber : row->item->currentLevel) = value;
            return true;
        });
    // The text "(none)" keeps a result that is not there apart from one with zero stars.
    ValueRegistry::Expose("DialogResult.star", [] {
        DialogResult* result = DialogResult::Find();
        return result ? std::to_string(result->star) : std::string("(none)");
    });
    ValueRegistry::Expose("DialogResult.reward", [] {
        DialogResult* result = DialogResult::Find();
        return result ? std::to_string(result->reward) : std::string("(none)");
    });
}

void ExposeMap() {
    ValueRegistry::Expose("DialogMission.Show", [] {
        auto* dialog = Dialog<DialogMission>("DialogMission");
        return ValueRegistry::Format(dialog && dialog->Show);
    });
    ProcessValues::DeclareField("DialogMissionRight.IdItem", frontendState, &FrontendState::missionRightPowerUp,
                                Within{0, ItemPowerUp::kCount});
    // The lower bound is 1 here, unlike the 0 used for the power-up above.
    ProcessValues::DeclareField("DialogShopPanel.IdItem", frontendState, &FrontendState::shopPanelItem, Within{1, DialogShop::kItemCount});
    ProcessValues::DeclareField("DialogDailyGift.hasGift", frontendState, &FrontendState::dailyGiftHasGift);
    ValueRegistry::Expose("DialogDailyGift.openSlots", [] {
        auto* dialog = Dialog<DialogDailyGift>("DialogDailyGift");
        return dialog ? std::to_string(dialog->openSlots) : std::string("(none)");
    });
    ValueRegistry::ExposeIndexed("DialogDailyGift.claimed", [](int index) -> std::optional<std::string> {
        // The flags are fetched from the stored preference at each read, so the answer does not
        // depend on the gift dialog being open.
        auto flags = BoolArrayPref::Get(DialogDailyGift::key_data_daily_gift);
        if (index < 0 || static_cast<std::size_t>(index) >= flags.size()) return std::nullopt;
        return ValueRegistry::Format(static_cast<bool>(flags[static_cast<std::size_t>(index)]));
    });
    ProcessValues::DeclareField("DialogSpecialGift.showGift", frontendState, &FrontendState::specialGiftShown);
    ValueRegistry::Expose("DialogSpecialGift.isAvailable", [] {
        auto* dialog = Dialog<DialogSpecialGift>("DialogSpecialGift");
        return dialog ? ValueRegistry::Format(dialog->isAvailable) : std::string("(none)");
    });
    ProcessValues::DeclareField("DialogAchievement.countachievement", profileState.achievements,
                                &ProfileState::Achievements::countachievement);
    // "level/levels value/target" of group g + 1.
    ValueRegistry::ExposeIndexed("DialogAchievement.group", [](int index) -> std::optional<std::string> {
        // The table must be read before its groups are looked at, because this value may be asked
        // for before an achievement dialog has been opened.
        AchievementTable::EnsureRead();
        const auto& groups = profileState.achievements.arrGroupAchievement;
        // The index is used on two containers, the groups of the table and the cached records, so
        // it is held against the limits of both.
        if (index < 0 || static_cast<std::size_t>(index) >= groups.size() || index >= DataCache::kAchievementGroupCount)
            return std::nullopt;
        const auto& levels = groups[static_cast<std::size_t>(index)];
        const AchievementCache& record = profileState.tables.dataAchievementCache[static_cast<std::size_t>(index)];
        // Turns the player's level into a position that exists in the table. With three levels, a
        // record at level 0 shows the first target, level 2 the second, and level 5 is held at the
        // third. The printed level itself stays unclamped.
        const std::size_t shown = std::min(static_cast<std::size_t>(std::max(record.Level, 1)), levels.size());
        return std::to_string(record.Level) + "/" + std::to_string(levels.size()) + " " + std::to_string(record.Value) + "/" +
               std::to_string(levels[shown - 1].Target);
    });
    ValueRegistry::Expose("DialogHelp.page", [] {
        auto* help = Dialog<DialogHelp>("DialogHelp");
        return help ? std::to_string(help->CentredPage()) : std::string("(none)");
    });
    ProcessValues::DeclareField("LanguageTables.version", LanguageTables::state, &LanguageTablesState::version);
    // These last fields are states and counters of the loaders, not of a dialog, so they can be
    // read with no dialog on screen.
    ProcessValues::DeclareField("AchievementTable.tableFailed", frontendState, &FrontendState::achievementTableFailed);
    ProcessValues::DeclareField("MissionData.readCount", missionState, &MissionState::readCount);
}
}  // namespace

void ExposeMetaDialogValues() {
    ExposeTargetList();
    ExposeMap();
}
