#include "frontend/DataMissionControlNew.hpp"

#include <algorithm>
#include <charconv>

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
    Avatar = context.Text(element, "avatar", Avatar);
}

std::string DataMissionControlNew::GetParentItemMission(int level) {
    static constexpr std::pair<int, const char*> kPanels[] = {
        {15, "Background1"}, {30, "Background2"}, {47, "Background3"}, {56, "Background4"},
        {66, "Background5"}, {80, "Background6"}, {86, "Background7"},
    };
    for (const auto& [last, panel] : kPanels)
        if (level <= last) return panel;
    return "Background8";
}

ItemMission* DataMissionControlNew::Node(int level) const {
    platform::Node* node = GetNode().FindRequired(GetParentItemMission(level) + "/MissionItem/" + std::to_string(level));
    return node ? node->GetComponent<ItemMission>() : nullptr;
}

void DataMissionControlNew::ShowStarMission() {
    DataCache::GetMissionDataCache();
    int n = std::min(static_cast<int>(profileState.tables.dataMissionCache.size()), MAX_MISSION);
    frontendState.missionControl.max_mission = n;
    int stars = 0;
    std::int32_t scores = 0;
    for (int i = 1; i <= n; ++i) {
        const MissionDataSave& record = profileState.tables.dataMissionCache[static_cast<size_t>(i - 1)];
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
    DialogAchievement::ReplaceDataAchievement(2, stars);
    DialogAchievement::ReplaceDataAchievement(19, scores);
}

void DataMissionControlNew::RemoveAllAvatar() {
    for (int level = 1; level <= MAX_MISSION; ++level)
        if (ItemMission* item = Node(level)) item->RemoveAllAvatar();
}

void DataMissionControlNew::ShowCurrentMission() {
    RemoveAllAvatar();
    DataCache::GetCurrentMission();
    float x = 0;
    for (const CurrentMission& entry : profileState.tables.dataCurrentMissionCache) {
        int m = 0;
        const std::string& text = entry.Mission;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), m);
        if (error != std::errc() || m < 1 || m > MAX_MISSION) {
            platform::Log::Error("current mission \"{}\" of \"{}\" is not a mission number", text, entry.FB_id);
            continue;
        }
        ItemMission* item = Node(m);
        if (!item) continue;
        if (entry.FB_id == "Me") {
            currentMissionClient = m;
            item->AddAvatar(Avatar, "Me");
            item->SetCurrentMission();
            x = -item->GetNode().position.x;
        } else {
            item->AddAvatar(Avatar, entry.FB_id);
        }
    }
    if (profileState.player.mission > 0)
        if (ItemMission* item = Node(profileState.player.mission)) x = -item->GetNode().position.x;
    if (x > 0) x = 0;
    platform::Node* scroll = GetNode().Parent();
    if (!scroll) return;
    scroll->position = {x, 0, 0};
    if (auto* panel = scroll->GetComponent<platform::Panel>()) panel->clipOffset = {-x, 0};
}
