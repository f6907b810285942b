#include "app/ExposedValues.hpp"

#include <optional>

#include "frontend/LoadingScene.hpp"
#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MissionControl.hpp"
#include "factory/FactoryValues.hpp"
#include "town/TownValues.hpp"
#include "mission/DialogShop.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/CameraController.hpp"
#include "level/IconWeatherController.hpp"
#include "level/WarningTextView.hpp"
#include "level/StorageController.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionPowerUp.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/ValueRegistry.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/VariableSystem.hpp"

using platform::ValueRegistry;

namespace {
constexpr float kMostTimeScale = 100;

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
    // Beyond 100 times real speed a frame's time step overflows the animators' frame counts.
    ValueRegistry::Expose("Time.timeScale", [] { return ValueRegistry::Format(platform::Time::timeScale); },
                          [](const std::string& text) {
                              float scale = 0;
                              if (!ValueRegistry::Parse(text, scale) || !(scale >= 0 && scale <= kMostTimeScale)) return false;
                              platform::Time::timeScale = scale;
                              return true;
                          });
    ValueRegistry::ExposeVariable("Time.frameCount", platform::Time::frameCount);
}
template <typename Container>
void ExposeCounters(const std::string& name, Container& table) {
    ValueRegistry::ExposeIndexed(
        name,
        [&table](int index) -> std::optional<std::string> {
            if (index < 0 || static_cast<size_t>(index) >= table.size()) return std::nullopt;
            return ValueRegistry::Format(table[static_cast<size_t>(index)]);
        },
        [&table](int index, const std::string& text) {
            if (index < 0 || static_cast<size_t>(index) >= table.size()) return false;
            auto value = table[static_cast<size_t>(index)];
            if (!ValueRegistry::Parse(text, value)) return false;
            table[static_cast<size_t>(index)] = value;
            return true;
        });
}

// A value of the running level controller; "(none)" outside a level.
template <typename Get>
void ExposeLevelField(const std::string& name, Get get) {
    ValueRegistry::Expose("CommonObjectScript." + name, [get] {
        CommonObjectScript* level = CommonObjectScript::Instance();
        return level ? ValueRegistry::Format(get(*level)) : std::string("(none)");
    });
}

void ExposeLevel() {
    using C = CommonObjectScript;
    ValueRegistry::ExposeVariable("CommonObjectScript.dollar", C::dollar, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.maxTimeOfMission", C::maxTimeOfMission, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.idDay", C::idDay, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.indexGuide", C::indexGuide, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.isGuide", C::isGuide, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.isChangedDollar", C::isChangedDollar, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.rewardCustomerRate", C::rewardCustomerRate, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.isEndGame", C::isEndGame, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.isLeavedFarm", C::isLeavedFarm, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.isViewComplete", C::isViewComplete, true);
    ValueRegistry::ExposeVariable("CommonObjectScript.isPlayOver", C::isPlayOver);
    ExposeCounters("CommonObjectScript.arrayMaterials", C::arrayMaterials);
    ExposeCounters("CommonObjectScript.arrayProducts", C::arrayProducts);
    ExposeCounters("StorageController.memoryMaterial", StorageController::memoryMaterial);
    ExposeCounters("StorageController.memoryProduct", StorageController::memoryProduct);
    ExposeLevelField("currentStar", [](C& c) { return c.currentStar; });
    ExposeLevelField("targetStar", [](C& c) { return c.targetStar; });
    ExposeLevelField("weatherDay", [](C& c) { return c.weatherDay; });
    ExposeLevelField("countTimeOneDay", [](C& c) { return c.countTimeOneDay; });
    ExposeLevelField("isOpennew", [](C& c) { return c.isOpennew; });
    ExposeLevelField("isOpenStorage", [](C& c) { return c.isOpenStorage; });
    ExposeLevelField("isPlayHetGio", [](C& c) { return c.isPlayHetGio; });
    ValueRegistry::ExposeVariable("IconWeatherController.isScale", IconWeatherController::isScale);
    ValueRegistry::ExposeVariable("WarningTextView.timeView", WarningTextView::timeView);
    ValueRegistry::ExposeVariable("WarningTextView.timeViewCount", WarningTextView::timeViewCount);
    ValueRegistry::ExposeVariable("WarningTextView.isDenyAdd", WarningTextView::isDenyAdd);
    ValueRegistry::ExposeVariable("WarningTextView.countAtView", WarningTextView::countAtView);
    ValueRegistry::Expose("WarningTextView.queueWarning.size", [] { return std::to_string(WarningTextView::queueWarning.size()); });
    ExposeTable("WarningTextView.queueWarning", WarningTextView::queueWarning,
                [](const WarningTextClass& w) { return std::to_string(w.type) + ":" + w.text; });
    ValueRegistry::ExposeVariable("CameraController.IDPosition", CameraController::IDPosition);
    ValueRegistry::ExposeVariable("CameraController.isDrag", CameraController::isDrag);
}

void ExposeMission() {
    auto& t = MissionData::targetCommon;
    for (auto [name, field] : {std::pair{"startMoney", &t.startMoney}, std::pair{"targetMoney", &t.targetMoney},
                               std::pair{"maxTime", &t.maxTime}, std::pair{"maxCustomer", &t.maxCustomer},
                               std::pair{"targetCustomerRate", &t.targetCustomerRate}, std::pair{"startScene", &t.startScene},
                               std::pair{"currentNumber", &t.currentNumber}, std::pair{"currentLevel", &t.currentLevel}})
        ValueRegistry::ExposeVariable(std::string("MissionData.targetCommon.") + name, *field, true);
    ValueRegistry::ExposeVariable("MissionData.starMission.twoStar", MissionData::starMission.twoStar);
    ValueRegistry::ExposeVariable("MissionData.starMission.threeStar", MissionData::starMission.threeStar);
    ExposeCounters("MissionData.starMission.reward", MissionData::starMission.reward);
    ValueRegistry::Expose("MissionData.itemsInNew.size", [] { return std::to_string(MissionData::itemsInNew.size()); });
    ValueRegistry::ExposeVariable("MissionData.tip_en", MissionData::tip_en);
    ValueRegistry::ExposeVariable("MissionData.tip_vi", MissionData::tip_vi);
    for (auto [name, flag] : {std::pair{"MoreMoney", &MissionPowerUp::MoreMoney}, std::pair{"MoreTime", &MissionPowerUp::MoreTime},
                              std::pair{"DoubleMoney", &MissionPowerUp::DoubleMoney}, std::pair{"PriceDrop", &MissionPowerUp::PriceDrop},
                              std::pair{"CustomerIncrease", &MissionPowerUp::CustomerIncrease},
                              std::pair{"FillRateMeter", &MissionPowerUp::FillRateMeter}})
        ValueRegistry::ExposeVariable(std::string("MissionPowerUp.") + name, *flag, true);
    ExposeCounters("DialogShop.BoughtItem", DialogShop::BoughtItem);
}
}  // namespace

void ExposedValues::RegisterAll() {
    ExposeProfile();
    ExposeAudio();
    ExposeFrontend();
    ExposeLevel();
    ExposeMission();
    ExposeFactoryValues();
    ExposeTownValues();
}
