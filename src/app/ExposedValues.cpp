#include "app/ExposedValues.hpp"

#include <optional>

#include "frontend/LoadingScene.hpp"
#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MissionControl.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/ValueRegistry.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/VariableSystem.hpp"

using platform::ValueRegistry;

namespace {
template <typename Container, typename Format>
void ExposeTable(const std::string& name, Container& table, Format format) {
    ValueRegistry::ExposeIndexed(name, [&table, format](int index) -> std::optional<std::string> {
        if (index < 0 || static_cast<size_t>(index) >= table.size()) return std::nullopt;
        return format(table[static_cast<size_t>(index)]);
    });
}

void ExposeProfile() {
    ValueRegistry::ExposeVariable("VariableSystem.language", VariableSystem::language, true);
    ValueRegistry::ExposeVariable("VariableSystem.heart", VariableSystem::heart, true);
    ValueRegistry::ExposeVariable("VariableSystem.diamond", VariableSystem::diamond, true);
    ValueRegistry::ExposeVariable("VariableSystem.mission", VariableSystem::mission, true);
    ValueRegistry::ExposeVariable("VariableSystem.user_id", VariableSystem::user_id);
    ValueRegistry::ExposeVariable("VariableSystem.isNeedUpdateValueDiamond", VariableSystem::isNeedUpdateValueDiamond);
    ValueRegistry::Expose("VariableSystem.guidedLevels", [] {
        std::string text;
        for (bool done : VariableSystem::guidedLevels) text += done ? "True;" : "False;";
        return text;
    });
    ExposeTable("DataCache.dataMissionCache", DataCache::dataMissionCache, [](const MissionDataSave& r) {
        return std::to_string(r.Mission) + "-" + std::to_string(r.Score) + "-" + std::to_string(r.Star) + "-" + std::to_string(r.Open);
    });
    ExposeTable("DataCache.dataCurrentMissionCache", DataCache::dataCurrentMissionCache,
                [](const CurrentMission& r) { return r.FB_id + "-" + r.Name + "-" + r.Mission; });
    ExposeTable("DataCache.dataAchievementCache", DataCache::dataAchievementCache, [](const AchievementCache& r) {
        return std::to_string(r.Group) + "-" + std::to_string(r.Level) + "-" + std::to_string(r.Value) + "-" + std::to_string(r.Notify);
    });
    ValueRegistry::Expose("DataCache.dataCurrentMissionCache.size",
                          [] { return std::to_string(DataCache::dataCurrentMissionCache.size()); });
}

void ExposeAudio() {
    ValueRegistry::ExposeVariable("AudioControl.soundEnable", AudioControl::soundEnable);
    ValueRegistry::ExposeVariable("AudioControl.musicEnable", AudioControl::musicEnable);
    ValueRegistry::ExposeVariable("AudioControl.time_add_heart", AudioControl::time_add_heart, true);
    ValueRegistry::ExposeVariable("AudioControl.max_time_receive_heat", AudioControl::max_time_receive_heat);
    ValueRegistry::Expose("AudioControl.key_time_add_heart", [] { return AudioControl::key_time_add_heart; });
    ValueRegistry::Expose("AudioControl.tag", [] { return AudioControl::tag; });
    ValueRegistry::Expose("AudioControl.tag_sound_playing", [] { return AudioControl::tag_sound_playing; });
    ValueRegistry::Expose("AudioControl.tag_music_playing", [] { return AudioControl::tag_music_playing; });
}

LoadingScene* Overlay() {
    platform::Node* node = platform::Node::FindByName("LoadingScene");
    return node ? node->GetComponent<LoadingScene>() : nullptr;
}

void ExposeFrontend() {
    ValueRegistry::ExposeVariable("LoadingStartMenu.showGift", LoadingStartMenu::showGift);
    ValueRegistry::ExposeVariable("LoadingStartMenu.goMenu", LoadingStartMenu::goMenu);
    ValueRegistry::ExposeVariable("MissionControl.max_mission", MissionControl::max_mission);
    ValueRegistry::ExposeVariable("MissionControl.countShowDialogLogin", MissionControl::countShowDialogLogin);
    ValueRegistry::ExposeVariable("MissionControl.countShowRate", MissionControl::countShowRate);
    ValueRegistry::ExposeVariable("MissionControl.showDialogTryAgain", MissionControl::showDialogTryAgain);
    ValueRegistry::ExposeVariable("MissionControl.IdUserFriends", MissionControl::IdUserFriends);
    ValueRegistry::Expose("MissionControl.Language", [] {
        if (!MissionControl::Language) return std::string("(none)");
        return std::string(MissionControl::Language == MissionControl::LanguageVI ? "VI" : "EN");
    });
    ValueRegistry::ExposeVariable("CommonObjectScript.isViewPoppup", CommonObjectScript::isViewPoppup, true);
    ValueRegistry::Expose("LoadingScene.show", [] { auto* o = Overlay(); return o ? ValueRegistry::Format(o->show) : "(none)"; });
    ValueRegistry::Expose("LoadingScene.scene", [] { auto* o = Overlay(); return o ? o->scene : "(none)"; });
    ValueRegistry::ExposeVariable("Time.timeScale", platform::Time::timeScale, true);
    ValueRegistry::ExposeVariable("Time.frameCount", platform::Time::frameCount);
}
}  // namespace

void ExposedValues::RegisterAll() {
    ExposeProfile();
    ExposeAudio();
    ExposeFrontend();
}
