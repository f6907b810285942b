/*
 * Loads the achievement table from XML into the profile state as groups of levels. EnsureRead is
 * the guarded entry: it calls Read, which hands the resource text to Parse, and Parse builds each
 * level through ReadLevel. Any rule broken in the data rejects the whole table, with the offending
 * element named in the error. A failed load is remembered in the frontend state, so later calls do
 * not repeat it unless forced.
 */
#include "frontend/AchievementTable.hpp"

#include <pugixml.hpp>

#include "frontend/FrontendState.hpp"
#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/XmlText.hpp"
#include "profile/AchievementLevels.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"

namespace {
// Names an element for error messages, counting from 1: (2, 3) gives "Group[2]/Level[3]", while
// level 0 means the group itself, "Group[2]".
std::string Place(int group, int level) {
    std::string place = "Group[" + std::to_string(group) + "]";
    return level > 0 ? place + "/Level[" + std::to_string(level) + "]" : place;
}

// Both group and position count from 1, but the stored ids count from 0: the third level of group
// 2 gets GroupId 1 and LevelId 2.
Achievement ReadLevel(pugi::xml_node node, int group, int position) {
    Achievement level;
    level.GroupId = group - 1;
    int number = XmlValue::RequiredInt16(node, "level");
    // Numbers must follow file order so that LevelId equals the level's index in its group's
    // vector.
    if (number != position) throw XmlValue::Error(Place(group, position), "level", "levels must be numbered 1, 2, 3 ... in order");
    level.LevelId = number - 1;
    level.Title = XmlValue::RequiredText(node, "title");
    // The second title is optional and falls back to the first; both details are required.
    level.Title_Vi = node.attribute("title2").as_string(level.Title.c_str());
    level.Detail = XmlValue::RequiredText(node, "detail1");
    level.Detail_Vi = XmlValue::RequiredText(node, "detail2");
    level.Reward = XmlValue::RequiredInt32(node, "reward");
    level.Target = XmlValue::RequiredInt32(node, "target");
    if (level.Reward < 0) throw XmlValue::Error(Place(group, position), "reward", "a reward cannot be negative");
    if (level.Target < 1) throw XmlValue::Error(Place(group, position), "target", "a target must be at least 1");
    return level;
}
}  // namespace

std::vector<std::vector<Achievement>> AchievementTable::Parse(const std::string& text, const std::string& resource) {
    pugi::xml_document document;
    platform::XmlText::Parse(document, resource, text);
    std::vector<std::vector<Achievement>> groups;
    try {
        int group = 0;
        for (pugi::xml_node node : document.document_element().children()) {
            // Comments and other non-element nodes are skipped before counting, so they do not
            // shift the group numbers.
            if (node.type() != pugi::node_element) continue;
            ++group;
            if (XmlValue::RequiredInt16(node, "level") != group)
                throw XmlValue::Error(Place(group, 0), "level", "groups must be numbered 1, 2, 3 ... in order");
            std::vector<Achievement> levels;
            for (pugi::xml_node child : node.children())
                if (child.type() == pugi::node_element) levels.push_back(ReadLevel(child, group, static_cast<int>(levels.size()) + 1));
            if (levels.empty()) throw XmlValue::Error(Place(group, 0), "", "a group needs at least one level");
            groups.push_back(std::move(levels));
        }
    } catch (const XmlValue::Error& error) {
        // ReadLevel does not know which resource it reads, so the resource name is added here, in
        // the error type EnsureRead catches.
        throw platform::DataError(resource, error.Element(), error.Attribute(), error.Problem());
    }
    return groups;
}

std::vector<std::vector<Achievement>> AchievementTable::Read(const std::string& path) {
    return Parse(platform::Resources::RequireText(path), path);
}

void AchievementTable::EnsureRead(bool force) {
    auto& groups = profileState.achievements.arrGroupAchievement;
    if (force) frontendState.achievementTableFailed = false;
    // A filled table or an earlier failure ends the call here; force gets past both, having just
    // cleared the failure flag.
    if ((!groups.empty() && !force) || frontendState.achievementTableFailed) return;
    try {
        groups = Read();
    } catch (const platform::DataError& error) {
        platform::Log::Error("achievements: {}", error.what());
        // A forced reload that fails also drops the table loaded before, leaving it empty.
        groups.clear();
        frontendState.achievementTableFailed = true;
        return;
    }
    // A differing group count is only logged; the table stays in use.
    if (groups.size() != static_cast<std::size_t>(DataCache::kAchievementGroupCount))
        platform::Log::Error("achievements: \"{}\" has {} groups, the profile keeps {}", kPath, groups.size(),
                             DataCache::kAchievementGroupCount);
    // Reached only after a fresh, successful read, since it must work with the new table.
    AchievementLevels::Repair();
}
