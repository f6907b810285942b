#include "app/ExposedValues.hpp"

#include <optional>
#include <tuple>
#include <type_traits>

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/NotYetBuilt.hpp"
#include "common/ProcessValues.hpp"
#include "factory/FactoryValues.hpp"
#include "farm/FarmValues.hpp"
#include "frontend/AudioMenuScript.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MetaDialogValues.hpp"
#include "frontend/MissionControl.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionPowerUp.hpp"
#include "platform/Application.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/ValueRegistry.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/SaveFailureNotice.hpp"
#include "profile/VariableSystem.hpp"
#include "store/StoreValues.hpp"
#include "town/TownValues.hpp"

using platform::ValueRegistry;

namespace {
constexpr auto Settable = ProcessValues::Access::Settable;
template <typename T>
using Within = ProcessValues::Within<T>;

// What scripts may set numbers to: far beyond any play, and far enough below the 32-bit limit that
// the game's own sums (a reward, MoreMoney's half again, four times the customers) never wrap.
constexpr int kMostMoney = 999'999'999;
constexpr int kMostDiamonds = 999'999'999;
constexpr int kMostGoods = 999'999;
constexpr int kMostDays = 999;
constexpr int kMostCustomers = 100'000;
constexpr int kMostRewardDiamonds = 1'000;
// Beyond 100 times real speed a frame's time step overflows the animators' frame counts.
constexpr float kMostTimeScale = 100;
// A heart deadline is a wall-clock second; the clock runs to the end of year 9999.
constexpr std::int64_t kLatestDeadline = 253'402'300'799;

template <typename T, typename Access = ProcessValues::Access, typename... Shown>
void Declare(const std::string& name, T& variable, std::type_identity_t<T> initial, Access access = ProcessValues::Access::ReadOnly,
             Shown... shown) {
    ProcessValues::Declare(name, variable, std::move(initial), access, shown...);
}
}  // namespace

namespace {
template <typename Container, typename Format>
void ExposeTable(const std::string& name, Container& table, Format format) {
    ValueRegistry::ExposeIndexed(name, [&table, format](int index) -> std::optional<std::string> {
        if (index < 0 || static_cast<size_t>(index) >= table.size()) return std::nullopt;
        return format(table[static_cast<size_t>(index)]);
    });
}

void ExposeProfile() {
    Declare("VariableSystem.language", VariableSystem::language, std::string("English"), Settable);
    Declare("VariableSystem.heart", VariableSystem::heart, 5, Within<int>{0, VariableSystem::kMaxHearts});
    Declare("VariableSystem.diamond", VariableSystem::diamond, 8, Within<int>{0, kMostDiamonds},
            [] { VariableSystem::isNeedUpdateValueDiamond = true; });
    Declare("VariableSystem.mission", VariableSystem::mission, 0, Within<int>{0, DataCache::kMissionCount});
    Declare("VariableSystem.user_id", VariableSystem::user_id, 0);
    Declare("VariableSystem.isNeedUpdateValueDiamond", VariableSystem::isNeedUpdateValueDiamond, false);
    Declare("VariableSystem.guidedLevels", VariableSystem::guidedLevels, {});
    ProcessValues::ResetOnly("VariableSystem.hidden", &VariableSystem::ResetHidden);
    Declare("DataCache.dataMissionCache", DataCache::dataMissionCache, {});
    Declare("DataCache.dataCurrentMissionCache", DataCache::dataCurrentMissionCache, {});
    Declare("DataCache.dataAchievementCache", DataCache::dataAchievementCache, {});
    ProcessValues::ResetOnly("DataCache.hidden", &DataCache::ResetHidden);
    Declare("DialogAchievement.countachievement", DialogAchievement::countachievement, 0);
    Declare("DialogAchievement.arrGroupAchievement", DialogAchievement::arrGroupAchievement, {});
    ProcessValues::ResetOnly("SaveFailureNotice.hidden", &SaveFailureNotice::ResetHidden);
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
    Declare("AudioControl.soundEnable", AudioControl::soundEnable, true);
    Declare("AudioControl.musicEnable", AudioControl::musicEnable, true);
    Declare("AudioControl.time_add_heart", AudioControl::time_add_heart, std::int64_t{0}, Within<std::int64_t>{0, kLatestDeadline});
    Declare("AudioControl.max_time_receive_heat", AudioControl::max_time_receive_heat, 600);
    ProcessValues::ResetOnly("AudioControl.hidden", &AudioControl::ResetHidden);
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
    Declare("LoadingStartMenu.showGift", LoadingStartMenu::showGift, true);
    Declare("LoadingStartMenu.goMenu", LoadingStartMenu::goMenu, false);
    Declare("LoadingStartMenu.firstMission", LoadingStartMenu::firstMission, 0);
    Declare("DataMissionControlNew.test", DataMissionControlNew::test, false);
    Declare("DataMissionControlNew.debug", DataMissionControlNew::debug, false);
    Declare("DataMissionControlNew.getFriendlistFinish", DataMissionControlNew::getFriendlistFinish, false);
    for (auto [name, table] : {std::pair{"general", &LanguageTables::general}, std::pair{"generalEN", &LanguageTables::generalEN},
                               std::pair{"generalVI", &LanguageTables::generalVI}, std::pair{"factory", &LanguageTables::factory},
                               std::pair{"factoryEN", &LanguageTables::factoryEN}, std::pair{"factoryVI", &LanguageTables::factoryVI}})
        Declare(std::string("LanguageTables.") + name, *table, {});
    ProcessValues::ResetOnly("DialogAbs.hidden", &DialogAbs::ResetHidden);
    ProcessValues::ResetOnly("LoadingScene.hidden", &LoadingScene::ResetHidden);
    ProcessValues::ResetOnly("AudioMenuScript.hidden", &AudioMenuScript::ResetHidden);
    ProcessValues::ResetOnly("NotYetBuilt.hidden", &NotYetBuilt::ResetHidden);
    ProcessValues::ResetOnly("Application.quitRequested_", &platform::Application::ResetStatics);
    Declare("MissionControl.max_mission", MissionControl::max_mission, 0);
    Declare("MissionControl.countShowDialogLogin", MissionControl::countShowDialogLogin, 0);
    Declare("MissionControl.countShowRate", MissionControl::countShowRate, 0);
    Declare("MissionControl.showDialogTryAgain", MissionControl::showDialogTryAgain, false);
    Declare("MissionControl.IdUserFriends", MissionControl::IdUserFriends, std::string());
    ValueRegistry::Expose("MissionControl.Language", [] {
        if (!MissionControl::Language) return std::string("(none)");
        return std::string(MissionControl::Language == MissionControl::LanguageVI ? "VI" : "EN");
    });
    Declare("DialogAbs.isViewPoppup", DialogAbs::isViewPoppup, false, Settable);
    ValueRegistry::ExposeVariable("CommonObjectScript.isViewPoppup", DialogAbs::isViewPoppup, true);  // its older name
    ValueRegistry::Expose("LoadingScene.show", [] {
        auto* o = Overlay();
        return o ? ValueRegistry::Format(o->show) : "(none)";
    });
    ValueRegistry::Expose("LoadingScene.scene", [] {
        auto* o = Overlay();
        return o ? o->scene : "(none)";
    });
    Declare("Time.timeScale", platform::Time::timeScale, 1.0f, Within<float>{0, kMostTimeScale});
    Declare("Time.frameCount", platform::Time::frameCount, std::int64_t{0});
    Declare("Time.deltaTime", platform::Time::deltaTime, 0.0f);
    Declare("Time.unscaledDeltaTime", platform::Time::unscaledDeltaTime, 0.0f);
    Declare("Time.time", platform::Time::time, 0.0);
    Declare("Time.unscaledTime", platform::Time::unscaledTime, 0.0);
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
    using L = LevelState;
    auto& level = levelState;
    ProcessValues::ResetOnly("LevelState", [] { levelState = {}; });
    ProcessValues::DeclareField("CommonObjectScript.dollar", level, &L::dollar, Within<int>{0, kMostMoney},
                                [] { levelState.isChangedDollar = true; });
    // The days left: the clock ends the play when they reach 0, counting down by whole days.
    ProcessValues::DeclareField("CommonObjectScript.maxTimeOfMission", level, &L::maxTimeOfMission, Within<float>{1, kMostDays, true});
    // The weekday shown (1 Monday .. 7 Sunday), not a count of days: it ends nothing.
    ProcessValues::DeclareField("CommonObjectScript.idDay", level, &L::idDay, Within<int>{1, 7});
    // Read only: the guide counts its steps here, but nothing in the play follows a step set.
    ProcessValues::DeclareField("CommonObjectScript.indexGuide", level, &L::indexGuide);
    ProcessValues::DeclareField("CommonObjectScript.isGuide", level, &L::isGuide, Settable);
    ProcessValues::DeclareField("CommonObjectScript.isChangedDollar", level, &L::isChangedDollar, Settable);
    ProcessValues::DeclareField("CommonObjectScript.rewardCustomerRate", level, &L::rewardCustomerRate, Within<int>{0, 2});
    ProcessValues::DeclareField("CommonObjectScript.isEndGame", level, &L::isEndGame, Settable);
    ProcessValues::DeclareField("CommonObjectScript.isLeavedFarm", level, &L::isLeavedFarm, Settable);
    ProcessValues::DeclareField("CommonObjectScript.isViewComplete", level, &L::isViewComplete, Settable);
    ProcessValues::DeclareField("CommonObjectScript.guidesBuilt", level, &L::guidesBuilt);
    ProcessValues::DeclareField("CommonObjectScript.isPlayOver", level, &L::isPlayOver);
    ProcessValues::ResetOnly("CommonObjectScript.hidden", &C::ResetHidden);
    const Within<int> goods{0, kMostGoods};
    ProcessValues::DeclareField("CommonObjectScript.arrayMaterials", level, &L::arrayMaterials, goods);
    ProcessValues::DeclareField("CommonObjectScript.arrayProducts", level, &L::arrayProducts, goods);
    // The storage's "new" marks: the goods seen, by index, -1 for none.
    ProcessValues::DeclareField("StorageController.memoryMaterial", level.storage, &L::Storage::memoryMaterial,
                                Within<int>{-1, L::kMaterialCount - 1});
    ProcessValues::DeclareField("StorageController.memoryProduct", level.storage, &L::Storage::memoryProduct,
                                Within<int>{-1, L::kProductCount - 1});
    ExposeLevelField("currentStar", [](C& c) { return c.currentStar; });
    ExposeLevelField("targetStar", [](C& c) { return c.targetStar; });
    ExposeLevelField("weatherDay", [](C& c) { return c.weatherDay; });
    ExposeLevelField("countTimeOneDay", [](C& c) { return c.countTimeOneDay; });
    ExposeLevelField("isOpennew", [](C& c) { return c.isOpennew; });
    ExposeLevelField("isOpenStorage", [](C& c) { return c.isOpenStorage; });
    ExposeLevelField("isPlayHetGio", [](C& c) { return c.isPlayHetGio; });
    ProcessValues::DeclareField("IconWeatherController.isScale", level.weatherIcon, &L::WeatherIcon::isScale);
    auto& warnings = level.warnings;
    using W = L::Warnings;
    ProcessValues::DeclareField("WarningTextView.timeView", warnings, &W::timeView);
    ProcessValues::DeclareField("WarningTextView.timeViewCount", warnings, &W::timeViewCount);
    ProcessValues::DeclareField("WarningTextView.isDenyAdd", warnings, &W::isDenyAdd);
    ProcessValues::DeclareField("WarningTextView.countAtView", warnings, &W::countAtView);
    ProcessValues::DeclareField("WarningTextView.queueWarning", warnings, &W::queueWarning);
    ValueRegistry::Expose("WarningTextView.queueWarning.size", [] { return std::to_string(levelState.warnings.queueWarning.size()); });
    ExposeTable("WarningTextView.queueWarning", warnings.queueWarning,
                [](const WarningTextClass& w) { return std::to_string(w.type) + ":" + w.text; });
    ProcessValues::DeclareField("CameraController.IDPosition", level.camera, &L::Camera::IDPosition);
    ProcessValues::DeclareField("CameraController.isDrag", level.camera, &L::Camera::isDrag);
}

void ExposeMission() {
    auto& t = MissionData::targetCommon;
    const TargetCommon start;
    const Within<int> money{0, kMostMoney};
    for (auto [name, field, initial, range] :
         {std::tuple{"startMoney", &t.startMoney, start.startMoney, money},
          std::tuple{"targetMoney", &t.targetMoney, start.targetMoney, money},
          std::tuple{"maxTime", &t.maxTime, start.maxTime, Within<int>{1, kMostDays}},
          std::tuple{"maxCustomer", &t.maxCustomer, start.maxCustomer, Within<int>{0, kMostCustomers}},
          std::tuple{"targetCustomerRate", &t.targetCustomerRate, start.targetCustomerRate, Within<int>{0, 100}},
          std::tuple{"startScene", &t.startScene, start.startScene, Within<int>{1, 3}},
          std::tuple{"currentNumber", &t.currentNumber, start.currentNumber, money},
          std::tuple{"currentLevel", &t.currentLevel, start.currentLevel, Within<int>{0, kMostGoods}}})
        Declare(std::string("MissionData.targetCommon.") + name, *field, initial, range);
    Declare("MissionData.starMission.twoStar", MissionData::starMission.twoStar, 0);
    Declare("MissionData.starMission.threeStar", MissionData::starMission.threeStar, 0);
    Declare("MissionData.starMission.reward", MissionData::starMission.reward, {}, Within<int>{0, kMostRewardDiamonds});
    ValueRegistry::Expose("MissionData.itemsInNew.size", [] { return std::to_string(MissionData::itemsInNew.size()); });
    Declare("MissionData.tip_en", MissionData::tip_en, std::string());
    Declare("MissionData.tip_vi", MissionData::tip_vi, std::string());
    for (auto [name, flag] :
         {std::pair{"MoreMoney", &MissionPowerUp::MoreMoney}, std::pair{"MoreTime", &MissionPowerUp::MoreTime},
          std::pair{"DoubleMoney", &MissionPowerUp::DoubleMoney}, std::pair{"PriceDrop", &MissionPowerUp::PriceDrop},
          std::pair{"CustomerIncrease", &MissionPowerUp::CustomerIncrease}, std::pair{"FillRateMeter", &MissionPowerUp::FillRateMeter}})
        Declare(std::string("MissionPowerUp.") + name, *flag, false, Settable);
    Declare("DialogShop.BoughtItem", DialogShop::BoughtItem, {}, Settable);
    Declare("MissionData.targetCommon", MissionData::targetCommon, {});
    Declare("MissionData.starMission", MissionData::starMission, {});
    Declare("MissionData.farmDataMission", MissionData::farmDataMission, {});
    Declare("MissionData.factoryDataMission", MissionData::factoryDataMission, {});
    Declare("MissionData.shopDataMission", MissionData::shopDataMission, {});
    Declare("MissionData.townDataMission", MissionData::townDataMission, {});
    Declare("MissionData.itemsInNew", MissionData::itemsInNew, {});
    Declare("MissionData.readXML", MissionData::readXML, {});
    ProcessValues::ResetOnly("MissionData.hidden", &MissionData::ResetHidden);
}
}  // namespace

void ExposedValues::RegisterAll() {
    static bool declared = false;
    if (declared) return;
    declared = true;
    ExposeProfile();
    ExposeAudio();
    ExposeFrontend();
    ExposeLevel();
    ExposeMission();
    ExposeFactoryValues();
    ExposeTownValues();
    ExposeFarmValues();
    ExposeStoreValues();
    ExposeMetaDialogValues();
}
