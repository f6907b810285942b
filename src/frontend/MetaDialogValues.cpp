#include "frontend/MetaDialogValues.hpp"

#include <optional>

#include "common/LanguageTables.hpp"
#include "common/ProcessValues.hpp"
#include "frontend/AchievementTable.hpp"
#include "frontend/BoolArrayPref.hpp"
#include "frontend/DialogDailyGift.hpp"
#include "frontend/DialogHelp.hpp"
#include "frontend/DialogMission.hpp"
#include "frontend/DialogMissionRight.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/DialogShopPanel.hpp"
#include "frontend/DialogSpecialGift.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/ItemPowerUp.hpp"
#include "frontend/ItemTask.hpp"
#include "mission/DialogShop.hpp"
#include "mission/ItemAbstract.hpp"
#include "mission/MissionData.hpp"
#include "platform/Node.hpp"
#include "platform/ValueRegistry.hpp"
#include "profile/DataCache.hpp"
#include "profile/DialogAchievement.hpp"

using platform::ValueRegistry;
using Within = ProcessValues::Within<int>;

namespace {
ItemTask* Row(int index) {
    DialogTask* list = DialogTask::Find();
    if (!list || index < 0) return nullptr;
    auto rows = list->Rows();
    return static_cast<std::size_t>(index) < rows.size() ? rows[static_cast<std::size_t>(index)] : nullptr;
}

template <typename T>
T* Dialog(const char* name) {
    platform::Node* node = platform::Node::FindByName(name);
    return node ? node->GetComponent<T>() : nullptr;
}

void ExposeTargetList() {
    ProcessValues::Declare("DialogTask.complete", DialogTask::complete, false);
    ProcessValues::Declare("DialogTask.countStar", DialogTask::countStar, 0);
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
            row->item->typeShow = row->typeShow1 ? 1 : 0;
            return row->content + "|" + std::to_string(row->item->getCurrent()) + "/" + std::to_string(row->item->getTarget()) + "|" +
                   (row->finish ? "ticked" : "open");
        },
        // The progress of row i's target, as the places would advance it.
        [](int index, const std::string& text) {
            ItemTask* row = Row(index);
            int value = 0;
            if (!row || !row->item || !ValueRegistry::Parse(text, value)) return false;
            (row->typeShow1 ? row->item->currentNumber : row->item->currentLevel) = value;
            return true;
        });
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
    ProcessValues::Declare("DialogMissionRight.IdItem", DialogMissionRight::IdItem, 0, Within{0, ItemPowerUp::kCount});
    ProcessValues::Declare("DialogShopPanel.IdItem", DialogShopPanel::IdItem, 1, Within{1, DialogShop::kItemCount});
    ProcessValues::Declare("DialogDailyGift.hasGift", DialogDailyGift::hasGift, false);
    ValueRegistry::Expose("DialogDailyGift.openSlots", [] {
        auto* dialog = Dialog<DialogDailyGift>("DialogDailyGift");
        return dialog ? std::to_string(dialog->openSlots) : std::string("(none)");
    });
    ValueRegistry::ExposeIndexed("DialogDailyGift.claimed", [](int index) -> std::optional<std::string> {
        auto flags = BoolArrayPref::Get(DialogDailyGift::key_data_daily_gift);
        if (index < 0 || static_cast<std::size_t>(index) >= flags.size()) return std::nullopt;
        return ValueRegistry::Format(static_cast<bool>(flags[static_cast<std::size_t>(index)]));
    });
    ProcessValues::Declare("DialogSpecialGift.showGift", DialogSpecialGift::showGift, false);
    ValueRegistry::Expose("DialogSpecialGift.isAvailable", [] {
        auto* dialog = Dialog<DialogSpecialGift>("DialogSpecialGift");
        return dialog ? ValueRegistry::Format(dialog->isAvailable) : std::string("(none)");
    });
    ProcessValues::Declare("DialogAchievement.countachievement", DialogAchievement::countachievement, 0);
    // "level/levels value/target" of group g + 1.
    ValueRegistry::ExposeIndexed("DialogAchievement.group", [](int index) -> std::optional<std::string> {
        AchievementTable::EnsureRead();
        const auto& groups = DialogAchievement::arrGroupAchievement;
        if (index < 0 || static_cast<std::size_t>(index) >= groups.size() || index >= DataCache::kAchievementGroupCount)
            return std::nullopt;
        const auto& levels = groups[static_cast<std::size_t>(index)];
        const AchievementCache& record = DataCache::dataAchievementCache[static_cast<std::size_t>(index)];
        const std::size_t shown = std::min(static_cast<std::size_t>(std::max(record.Level, 1)), levels.size());
        return std::to_string(record.Level) + "/" + std::to_string(levels.size()) + " " + std::to_string(record.Value) + "/" +
               std::to_string(levels[shown - 1].Target);
    });
    ValueRegistry::Expose("DialogHelp.page", [] {
        auto* help = Dialog<DialogHelp>("DialogHelp");
        return help ? std::to_string(help->centredPage()) : std::string("(none)");
    });
    ProcessValues::DeclareField("LanguageTables.version", LanguageTables::state, &LanguageTablesState::version);
    ProcessValues::ResetOnly("DialogAchievement.announced", [] { DialogAchievement::announced.clear(); });
    ProcessValues::Declare("AchievementTable.tableFailed", AchievementTable::tableFailed, false);
    ProcessValues::Declare("MissionData.readCount", MissionData::readCount, 0);
}
}  // namespace

void ExposeMetaDialogValues() {
    ExposeTargetList();
    ExposeMap();
}
