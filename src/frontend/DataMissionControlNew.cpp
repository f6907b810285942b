/*
 * Brings the mission map in line with the stored tables. ShowStarMission hands each open record to
 * its node and totals stars and scores for two achievement counters; ShowCurrentMission places the
 * player markers and scrolls the map. Both reach nodes by a path made of panel name, "MissionItem"
 * and mission number. The remaining methods exchange progress with a score server through
 * currentMissionClient and currentMissionServer, which are clamped to the map's missions before
 * use.
 */
#include "frontend/DataMissionControlNew.hpp"

#include <algorithm>
#include <charconv>

#include "common/GameCalls.hpp"
#include "frontend/DialogLoadingFB.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemMission.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Panel.hpp"
#include "profile/DataCache.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/ProfileState.hpp"

void DataMissionControlNew::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    avatar_ = context.Text(element, "avatar", avatar_);
}

std::string DataMissionControlNew::GetParentItemMission(int level) {
    // Each pair gives the last mission of a panel. The bounds must stay ascending, since the first
    // one not below the level wins: 30 gives Background2, 31 gives Background3, and anything above
    // 86 falls through to Background8.
    static constexpr std::pair<int, const char*> kPanels[] = {
        {15, "Background1"}, {30, "Background2"}, {47, "Background3"}, {56, "Background4"},
        {66, "Background5"}, {80, "Background6"}, {86, "Background7"},
    };
    for (const auto& [last, panel] : kPanels)
        if (level <= last) return panel;
    return "Background8";
}

// Mission 16 is looked up as "Background2/MissionItem/16". The result is null when the node or its
// ItemMission is absent, so callers test it.
ItemMission* DataMissionControlNew::Node(int level) const {
    platform::Node* node = GetNode().FindRequired(GetParentItemMission(level) + "/MissionItem/" + std::to_string(level));
    return node ? node->GetComponent<ItemMission>() : nullptr;
}

void DataMissionControlNew::ShowStarMission() {
    DataCache::GetMissionDataCache();
    // Records past the map's last mission are left out of the totals as well as the nodes.
    int n = std::min(static_cast<int>(profileState.tables.dataMissionCache.size()), MAX_MISSION);
    frontendState.missionControl.max_mission = n;
    int stars = 0;
    std::int32_t scores = 0;
    for (int i = 1; i <= n; ++i) {
        const MissionDataSave& record = profileState.tables.dataMissionCache[static_cast<size_t>(i - 1)];
        // The totals are taken before the Open test, so a record that is not open still counts
        // toward them.
        stars += record.Star;
        scores += static_cast<std::int32_t>(record.Score);
        if (record.Open != 1) continue;
        // The slot decides the panel; the record names the node.
        platform::Node* panel = GetNode().FindRequired(GetParentItemMission(i) + "/MissionItem");
        platform::Node* node = panel ? panel->Find(std::to_string(record.Mission)) : nullptr;
        if (auto* item = node ? node->GetComponent<ItemMission>() : nullptr)
            item->SetData(record);
        else
            platform::Log::Error("the map \"{}\" has no node for mission {}", GetNode().SourceFile(), record.Mission);
    }
    platform::Preferences::Transaction counters;
    // The sums cover the whole table, so they replace the counters; adding them would count the
    // same stars again each time the map is shown.
    DialogAchievement::ReplaceDataAchievement(2, stars);
    DialogAchievement::ReplaceDataAchievement(19, scores);
}

void DataMissionControlNew::RemoveAllAvatar() {
    for (int level = 1; level <= MAX_MISSION; ++level)
        if (ItemMission* item = Node(level)) item->RemoveAllAvatar();
}

void DataMissionControlNew::ShowCurrentMission() {
    // Old markers go first, otherwise a second call would add each marker again beside the earlier
    // one.
    RemoveAllAvatar();
    DataCache::GetCurrentMission();
    float x = 0;
    for (const CurrentMission& entry : profileState.tables.dataCurrentMissionCache) {
        int m = 0;
        const std::string& text = entry.Mission;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), m);
        // Empty or non-numeric text sets the error code instead of throwing; such an entry is
        // logged and skipped, and the others still get their markers.
        if (error != std::errc() || m < 1 || m > MAX_MISSION) {
            platform::Log::Error("current mission \"{}\" of \"{}\" is not a mission number", text, entry.FB_id);
            continue;
        }
        ItemMission* item = Node(m);
        if (!item) continue;
        if (entry.FB_id == "Me") {
            currentMissionClient = m;
            item->AddAvatar(avatar_, "Me");
            item->SetCurrentMission();
            // The map moves against the node's offset: a node at x 500 needs a scroll position of
            // -500.
            x = -item->GetNode().position.x;
        } else {
            item->AddAvatar(avatar_, entry.FB_id);
        }
    }
    // A mission set in the profile takes precedence over the "Me" marker for the scroll position;
    // the markers stay where they are.
    if (profileState.player.mission > 0)
        if (ItemMission* item = Node(profileState.player.mission)) x = -item->GetNode().position.x;
    // The map does not scroll right of its start: a node at x -200 would ask for 200 and is held
    // at 0.
    if (x > 0) x = 0;
    platform::Node* scroll = GetNode().Parent();
    if (!scroll) return;
    scroll->position = {x, 0, 0};
    // The clip window moves by the opposite amount, so the visible area stays in place on screen
    // while the content slides beneath it.
    if (auto* panel = scroll->GetComponent<platform::Panel>()) panel->clipOffset = {-x, 0};
}

void DataMissionControlNew::Update() {
    if (!getFriendlistFinish) return;
    // Cleared before the call, so one arrival of the friend list starts one synchronisation.
    getFriendlistFinish = false;
    CheckDataMissionServer();
}

void DataMissionControlNew::CheckDataMissionServer() {
    try {
        DialogLoadingFB::ShowFBLoading();
    } catch (const std::exception& failure) {
        platform::Log::Error("------------------------------ {}", failure.what());
        DialogLoadingFB::HideFBLoading();
    }
}

std::string DataMissionControlNew::MissionSummary(std::span<const MissionDataSave> records) {
    std::string summary;
    for (const MissionDataSave& record : records) {
        if (record.Open != 1) continue;
        // The comma depends on what has been written, not on the position in the table, so skipped
        // records leave no empty entries, even at the start.
        if (!summary.empty()) summary += ",";
        summary += std::to_string(record.Mission) + "-" + std::to_string(record.Score) + "-" + std::to_string(record.Star) + "-" +
                   std::to_string(record.Open);
    }
    return summary;
}

std::string DataMissionControlNew::UpdateClientToServer() {
    GameCalls::PostMeCurrentMission(std::clamp(currentMissionClient, 1, MAX_MISSION));
    DataCache::GetMissionDataCache();
    std::string summary = MissionSummary(profileState.tables.dataMissionCache);
    DialogLoadingFB::HideFBLoading();
    DataCache::SaveAchievementCache(true);
    return summary;
}

void DataMissionControlNew::UpdateServerToClient() {
    DialogLoadingFB::ShowFBLoading();
    // A server's number is not trusted to name a mission: it is kept within the map.
    const int reached = std::clamp(currentMissionServer, 1, MAX_MISSION);
    if (reached != currentMissionServer)
        platform::Log::Warning("the server's current mission {} is kept to {}", currentMissionServer, reached);
    {
        // The pending keys go with the missions they stand for: a stop between them loses neither.
        platform::Preferences::Transaction synchronisation;
        DataCache::GetMissionDataCache();
        // Score and stars are passed as 0 because only the opening matters here. A server value of
        // 0 still opens mission 1, and 120 opens missions 1 to 100.
        for (int mission = 1; mission <= reached; ++mission) DataCache::UpdateMissionScore(0, 0, mission, 1);
        DataCache::SaveMissionDataCache(false);
        platform::Preferences::SetInt(key_update_mission_data_from_server, 0);
        platform::Preferences::SetInt(key_update_achievement_data_from_server, 0);
    }
    DialogLoadingFB::HideFBLoading();
}
