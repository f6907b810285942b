/*
 * Fills and animates the centre panel of the mission dialog. ShowDialog writes what the player has
 * already earned, read from the stored record of the current mission, while SetData writes the
 * goals held in missionState and builds one row per target. SetData also calls ChangeLanguage for
 * the captions and the numbers shown beside them. Hide empties the target table, which has to
 * happen before SetData fills it again, because SetData only appends.
 */
#include "frontend/DialogMissionMid.hpp"

#include "common/DString.hpp"
#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/ItemRequireMission.hpp"
#include "frontend/MissionTargets.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Grid.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
// Missions count from 1 and the table from 0, so mission 1 reads entry 0. A number outside 1 to
// kMissionCount gives nullptr, which ShowDialog turns into no stars and a score of 0.
const MissionDataSave* StoredRecord(int mission) {
    if (mission < 1 || mission > DataCache::kMissionCount) return nullptr;
    return &profileState.tables.dataMissionCache[static_cast<std::size_t>(mission - 1)];
}
}  // namespace

void DialogMissionMid::ShowDialog(Callback callBackShowDialog) {
    const MissionDataSave* record = StoredRecord(profileState.player.mission);
    int stars = record ? record->Star : 0;
    DialogMotion::Show(GetNode(), "Star1", stars > 0);
    DialogMotion::Show(GetNode(), "Star2", stars > 1);
    DialogMotion::Show(GetNode(), "Star3", stars > 2);
    DialogMotion::SetText(GetNode(), "Score/Label", DString::ConvertString(record ? record->Score : 0));
    DialogMotion::SetText(GetNode(), "LbStar1", LanguageTables::Text(TextKey::All_target));
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogMissionMid::PlayOpening() {
    DialogMotion::PopIn(GetNode(), 0.3f, [this] { FinishShow(); });
}

// The 0.2 second shrink waits 0.2 seconds first, so FinishHide runs about 0.4 seconds after
// closing starts. When the right panel closes at the same moment, its 0.1 second shrink is over
// before this one begins.
void DialogMissionMid::PlayClosing() {
    DialogMotion::PopOut(
        GetNode(), 0.2f, [this] { FinishHide(); }, 0.2f);
}

void DialogMissionMid::SetData(int level) {
    DialogMotion::SetText(GetNode(), "LbStar2", DString::ConvertString(missionState.records.starMission.twoStar));
    DialogMotion::SetText(GetNode(), "LbStar3", DString::ConvertString(missionState.records.starMission.threeStar));
    Node* table = GetNode().FindRequired("TableRequire");
    if (!table) return;
    int count = 0;
    for (const auto& line : MissionTargets::Lines()) {
        // The display type goes into the record before the row receives that record, so it is
        // already set when the item's SetData runs.
        line.record->typeShow = line.typeShow;
        Node* row = platform::SceneLoader::Instantiate(ItemRequireMission::kTemplate, table);
        row->name = "Line" + std::to_string(++count);
        if (auto* item = row->GetComponent<ItemRequireMission>()) item->SetData(line.text, line.record);
    }
    ChangeLanguage(level);
    // Runs after the loop so that the grid lays out the complete set of rows.
    if (auto* layout = table->GetComponent<platform::Grid>()) layout->Reposition();
}

void DialogMissionMid::ChangeLanguage(int level) {
    Node& root = GetNode();
    auto text = [](const char* key) { return LanguageTables::Text(key); };
    DialogMotion::SetText(root, "BackGround/Logo/name", text(TextKey::MISSION) + " " + std::to_string(level));
    DialogMotion::SetText(root, "Day", std::to_string(missionState.records.targetCommon.maxTime) + " " + text(TextKey::Days));
    DialogMotion::SetText(root, "Money", DString::ConvertString(missionState.records.targetCommon.startMoney) + " $");
    DialogMotion::SetText(root, "BackGround/lbTimeLimit", text(TextKey::Time_limit));
    DialogMotion::SetText(root, "BackGround/lbMoney", text(TextKey::Fund));
    DialogMotion::SetText(root, "BackGround/lbRequired", text(TextKey::Require));
    DialogMotion::SetText(root, "Score", text(TextKey::Your_Score) + ": ");
    DialogMotion::SetText(root, "Start/Label", text(TextKey::START));
    DialogMotion::SetText(root, "Shop/Label", text(TextKey::ITEM));
}

void DialogMissionMid::Hide() {
    if (Node* table = GetNode().FindRequired("TableRequire"))
        for (const auto& child : table->Children()) child->Destroy();
}
