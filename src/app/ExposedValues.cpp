/*
 * Publishes the game's global state under dotted text names such as "VariableSystem.heart", so
 * that scripts can read it, set some of it within limits and reset it by group. RegisterAll runs
 * one Expose function per area, and each ties names to the fields of a long-lived state object
 * (profileState, frontendState, levelState, missionState). ProcessValues takes variables with
 * their access or range and the reset functions; ValueRegistry takes functions that compute a text
 * when asked. Since registrations hold references, a reset assigns a fresh value into the same
 * object and never replaces the object itself.
 */
#include "app/ExposedValues.hpp"

#include <optional>
#include <tuple>
#include <type_traits>

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/ProcessValues.hpp"
#include "factory/FactoryValues.hpp"
#include "farm/FarmValues.hpp"
#include "frontend/AudioMenuScript.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/MetaDialogValues.hpp"
#include "frontend/MissionControl.hpp"
#include "frontend/SocialService.hpp"
#include "level/CameraController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/IconWeatherController.hpp"
#include "level/LevelState.hpp"
#include "level/StorageController.hpp"
#include "level/WarningTextView.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "online/OnlineComponents.hpp"
#include "platform/Application.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/ValueRegistry.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "store/StoreValues.hpp"
#include "town/TownValues.hpp"
#include "tutorial/GuideValues.hpp"

using platform::ValueRegistry;

namespace {
// An entry given neither this nor a range is read only, so a field becomes writable only by naming
// one of the two in its declaration.
constexpr auto Settable = ProcessValues::Access::Settable;
// A range makes a number settable and bounds it. Both ends belong to it: Within<int>{1, 7} takes 1
// and 7 and leaves out 0 and 8.
template <typename T>
using Within = ProcessValues::Within<T>;

// What scripts may set numbers to: far beyond any play, and far enough below the 32-bit limit that
// the game's own sums (a reward, MoreMoney's half again, four times the customers) never wrap.
constexpr int kMostMoney = 999'999'999;
// Half again on 999,999,999 is about 1,500,000,000 and double is 1,999,999,998, both under the int
// limit of 2,147,483,647. Raising this cap or the money cap needs that sum done again.
constexpr int kMostDiamonds = 999'999'999;
// Caps a count of one material or product, and also the mission target's currentLevel.
constexpr int kMostGoods = 999'999;
// Shared by the running level's days left and the mission's maxTime, so a mission length a script
// may set is also one the level clock may hold.
constexpr int kMostDays = 999;
// Four times this is 400,000, so the customer sums stay far from the int limit.
constexpr int kMostCustomers = 100'000;
// Much lower than the cap on the diamonds owned, because a reward is added to that balance.
constexpr int kMostRewardDiamonds = 1'000;
// Beyond 100 times real speed a frame's time step overflows the animators' frame counts.
constexpr float kMostTimeScale = 100;
// A heart deadline is a wall-clock second; the clock runs to the end of year 9999.
constexpr std::int64_t kLatestDeadline = 253'402'300'799;

// T is deduced from the variable alone: type_identity_t keeps the initial value out of deduction,
// so it simply converts to the variable's type. Access is a template parameter so that a Within
// range can stand where the plain access value would. The variable is taken by reference and must
// outlive the registration.
template <typename T, typename Access = ProcessValues::Access, typename... Shown>
void Declare(const std::string& name, T& variable, std::type_identity_t<T> initial, Access access = ProcessValues::Access::ReadOnly,
             Shown... shown) {
    ProcessValues::Declare(name, variable, std::move(initial), access, shown...);
}
// The counterpart of Declare for a member of a state object: it takes the object and a member
// pointer and needs no initial value from the caller. Whatever follows the field (an access, a
// range, a function to go with it) is forwarded unchanged.
template <typename State, typename T, typename... Rest>
void DeclareField(const std::string& name, State& state, T State::*field, Rest&&... rest) {
    ProcessValues::DeclareField(name, state, field, std::forward<Rest>(rest)...);
}
}  // namespace

namespace {
// Publishes the rows of a container as text, one per index. The container is captured by reference
// and the formatter by value, so the container must stay at its address; a reset that assigns an
// empty state into the global keeps that true. It needs only size() and operator[] from the
// container.
template <typename Container, typename Format>
void ExposeTable(const std::string& name, Container& table, Format format) {
    ValueRegistry::ExposeIndexed(name, [&table, format](int index) -> std::optional<std::string> {
        // The size is read at each call, so rows added or dropped later are followed. With 3 rows,
        // indexes 0 to 2 answer while -1 and 3 give nullopt; an empty table gives nullopt for
        // every index.
        if (index < 0 || static_cast<size_t>(index) >= table.size()) return std::nullopt;
        return format(table[static_cast<size_t>(index)]);
    });
}

// Covers the player's own values, the stored tables and the achievements. Hearts, diamonds and the
// mission are writable within ranges and the language freely; the ids, flags and tables are read
// only.
void ExposeProfile() {
    DeclareField("VariableSystem.language", profileState.player, &ProfileState::Player::language, Settable);
    DeclareField("VariableSystem.heart", profileState.player, &ProfileState::Player::heart, Within<int>{0, VariableSystem::kMaxHearts});
    // Setting the balance alone would leave the display unaware of it, so the entry also carries a
    // function that raises isNeedUpdateValueDiamond, the flag for a changed diamond value.
    DeclareField("VariableSystem.diamond", profileState.player, &ProfileState::Player::diamond, Within<int>{0, kMostDiamonds},
                 [] { profileState.player.isNeedUpdateValueDiamond = true; });
    // 0 is allowed besides the mission numbers up to kMissionCount.
    DeclareField("VariableSystem.mission", profileState.player, &ProfileState::Player::mission, Within<int>{0, DataCache::kMissionCount});
    DeclareField("VariableSystem.user_id", profileState.player, &ProfileState::Player::user_id);
    DeclareField("VariableSystem.app_user_id", profileState.player, &ProfileState::Player::app_user_id);
    DeclareField("VariableSystem.isNeedUpdateValueDiamond", profileState.player, &ProfileState::Player::isNeedUpdateValueDiamond);
    DeclareField("VariableSystem.guidedLevels", profileState.player, &ProfileState::Player::guidedLevels);
    DeclareField("VariableSystem.guideBonusPaid", profileState.player, &ProfileState::Player::guideBonusPaid);
    // The whole profile, and each class's part for a reset of its group ("DataCache."), which
    // holds more than the values scripts see (the tables' loaded flags, the banners waiting).
    ProcessValues::ResetOnly("ProfileState", [] { profileState = {}; });
    // The part after the dot is no field of its own: the name only has to begin with
    // "VariableSystem." for a reset of that group to clear the whole Player struct.
    ProcessValues::ResetOnly("VariableSystem.player", [] { profileState.player = {}; });
    // Clears the rows together with their loaded flags. Emptying the rows alone would leave the
    // tables marked as loaded with nothing in them.
    ProcessValues::ResetOnly("DataCache.tables", [] { profileState.tables = {}; });
    ProcessValues::ResetOnly("DialogAchievement.achievements", [] { profileState.achievements = {}; });
    ProcessValues::ResetOnly("SaveFailureNotice.told", [] { profileState.saveFailureTold = false; });
    // The three tables are declared here as whole containers; the ExposeTable calls below use the
    // same names to give the text of single rows.
    DeclareField("DataCache.dataMissionCache", profileState.tables, &ProfileState::Tables::dataMissionCache);
    DeclareField("DataCache.dataCurrentMissionCache", profileState.tables, &ProfileState::Tables::dataCurrentMissionCache);
    DeclareField("DataCache.dataAchievementCache", profileState.tables, &ProfileState::Tables::dataAchievementCache);
    DeclareField("DialogAchievement.countachievement", profileState.achievements, &ProfileState::Achievements::countachievement);
    DeclareField("DialogAchievement.arrGroupAchievement", profileState.achievements, &ProfileState::Achievements::arrGroupAchievement);
    // The flags are a container, not one value, so a text form is supplied through FlagsText.
    ValueRegistry::Expose("VariableSystem.guidedLevels", [] { return VariableSystem::FlagsText(profileState.player.guidedLevels); });
    ValueRegistry::Expose("VariableSystem.guideBonusPaid", [] { return VariableSystem::FlagsText(profileState.player.guideBonusPaid); });
    // A row reads Mission-Score-Star-Open: mission 3 with score 1200, 2 stars and open 1 gives
    // "3-1200-2-1". Scripts that compare this text depend on the order of the fields.
    ExposeTable("DataCache.dataMissionCache", profileState.tables.dataMissionCache, [](const MissionDataSave& r) {
        return std::to_string(r.Mission) + "-" + std::to_string(r.Score) + "-" + std::to_string(r.Star) + "-" + std::to_string(r.Open);
    });
    // All three fields are strings already and are joined as they are, without to_string.
    ExposeTable("DataCache.dataCurrentMissionCache", profileState.tables.dataCurrentMissionCache,
                [](const CurrentMission& r) { return r.FB_id + "-" + r.Name + "-" + r.Mission; });
    // Same order as a stored achievement entry, Group-Level-Value-Notify: group 2 at level 5 with
    // value 300 and notify 1 gives "2-5-300-1".
    ExposeTable("DataCache.dataAchievementCache", profileState.tables.dataAchievementCache, [](const AchievementCache& r) {
        return std::to_string(r.Group) + "-" + std::to_string(r.Level) + "-" + std::to_string(r.Value) + "-" + std::to_string(r.Notify);
    });
    // Lets a script learn how many rows there are before it asks for one by index.
    ValueRegistry::Expose("DataCache.dataCurrentMissionCache.size",
                          [] { return std::to_string(profileState.tables.dataCurrentMissionCache.size()); });
}

void ExposeAudio() {
    DeclareField("AudioControl.soundEnable", profileState.audio, &ProfileState::Audio::soundEnable);
    DeclareField("AudioControl.musicEnable", profileState.audio, &ProfileState::Audio::musicEnable);
    // The upper bound is about 253 billion, past what 32 bits hold, so both the field and its
    // range are 64-bit.
    DeclareField("AudioControl.time_add_heart", profileState.audio, &ProfileState::Audio::time_add_heart,
                 Within<std::int64_t>{0, kLatestDeadline});
    DeclareField("AudioControl.max_time_receive_heat", profileState.audio, &ProfileState::Audio::max_time_receive_heat);
    // State that has no published name still has to go back with its group, so the class supplies
    // its own reset function. The other entries named "hidden" work the same way.
    ProcessValues::ResetOnly("AudioControl.hidden", &AudioControl::ResetHidden);
    ValueRegistry::Expose("AudioControl.key_time_add_heart", [] { return AudioControl::key_time_add_heart; });
    ValueRegistry::Expose("AudioControl.tag", [] { return AudioControl::kTag; });
    ValueRegistry::Expose("AudioControl.tag_sound_playing", [] { return AudioControl::tag_sound_playing; });
    ValueRegistry::Expose("AudioControl.tag_music_playing", [] { return AudioControl::tag_music_playing; });
}

// Searches for the overlay at each call, because the node may come and go between two reads.
// Returns null when there is no such node or it carries no LoadingScene; callers must check, and
// must not keep the pointer.
LoadingScene* Overlay() {
    platform::Node* node = platform::Node::FindByName("LoadingScene");
    return node ? node->GetComponent<LoadingScene>() : nullptr;
}

// Gathers the menu, mission map, language, dialog, overlay and clock values. Several live outside
// frontendState (LanguageTables::state, DialogAbs::state, the Time state), so the "FrontendState"
// reset below does not reach them.
void ExposeFrontend() {
    DeclareField("LoadingStartMenu.showGift", frontendState.startMenu, &FrontendState::StartMenu::showGift);
    DeclareField("LoadingStartMenu.goMenu", frontendState.startMenu, &FrontendState::StartMenu::goMenu);
    DeclareField("LoadingStartMenu.firstMission", frontendState.startMenu, &FrontendState::StartMenu::firstMission);
    DeclareField("ExternalPage.openedAddress", frontendState, &FrontendState::openedAddress);
    DeclareField("DataMissionControlNew.test", frontendState.missionServer, &FrontendState::MissionServer::test);
    DeclareField("DataMissionControlNew.debug", frontendState.missionServer, &FrontendState::MissionServer::debug);
    DeclareField("DataMissionControlNew.getFriendlistFinish", frontendState.missionServer,
                 &FrontendState::MissionServer::getFriendlistFinish);
    using Tables = LanguageTablesState;
    // Pairs each name with a member pointer, giving "LanguageTables.general" and so on. The list
    // holds pairs of one type, so a table whose member has another type needs a declaration of its
    // own.
    for (auto [name, table] :
         {std::pair{"general", &Tables::general}, std::pair{"generalEN", &Tables::generalEN}, std::pair{"generalVI", &Tables::generalVI},
          std::pair{"factory", &Tables::factory}, std::pair{"factoryEN", &Tables::factoryEN}, std::pair{"factoryVI", &Tables::factoryVI}})
        ProcessValues::DeclareField(std::string("LanguageTables.") + name, LanguageTables::state, table);
    ProcessValues::ResetOnly("DialogAbs.hidden", &DialogAbs::ResetHidden);
    ProcessValues::ResetOnly("LoadingScene.hidden", &LoadingScene::ResetHidden);
    ProcessValues::ResetOnly("AudioMenuScript.hidden", &AudioMenuScript::ResetHidden);
    ProcessValues::ResetOnly("Application.quitRequested_", &platform::Application::ResetStatics);
    DeclareField("MissionControl.max_mission", frontendState.missionControl, &FrontendState::MissionMap::max_mission);
    DeclareField("MissionControl.countShowDialogLogin", frontendState.missionControl, &FrontendState::MissionMap::countShowDialogLogin);
    DeclareField("MissionControl.countShowRate", frontendState.missionControl, &FrontendState::MissionMap::countShowRate,
                 Within<int>{0, 1000});
    DeclareField("MissionControl.showDialogTryAgain", frontendState.missionControl, &FrontendState::MissionMap::showDialogTryAgain);
    DeclareField("MissionControl.IdUserFriends", frontendState.missionControl, &FrontendState::MissionMap::IdUserFriends);
    // The published name and the field differ: hasEvent reads friendEventChanged.
    DeclareField("DialogEventFriend.hasEvent", frontendState, &FrontendState::friendEventChanged);
    // Asks Current() at each read instead of capturing a service, so the answer follows whichever
    // service is current then.
    ValueRegistry::Expose("SocialService.loggedIn", [] { return ValueRegistry::Format(SocialService::Current().LoggedIn()); });
    // The language is not stored as a text here; it is worked out from which table general refers
    // to.
    ValueRegistry::Expose("MissionControl.Language", [] {
        // Must come before the comparison: with general and generalVI both unset the two would be
        // equal and the answer would be "VI" with no table loaded.
        if (!LanguageTables::state.general) return std::string("(none)");
        // Anything other than the VI table counts as "EN".
        return std::string(LanguageTables::state.general == LanguageTables::state.generalVI ? "VI" : "EN");
    });
    ProcessValues::ResetOnly("FrontendState", [] { frontendState = {}; });
    ProcessValues::DeclareField("DialogAbs.isViewPoppup", DialogAbs::state, &DialogAbsState::isViewPoppup, Settable);
    // Bound to the same bool as the entry above, so both names always show one value.
    ValueRegistry::ExposeVariable("CommonObjectScript.isViewPoppup", DialogAbs::state.isViewPoppup, true);  // its older name
    // Without an overlay the answer is the text "(none)", which a script can tell from a real true
    // or false.
    ValueRegistry::Expose("LoadingScene.show", [] {
        auto* o = Overlay();
        return o ? ValueRegistry::Format(o->show) : "(none)";
    });
    ValueRegistry::Expose("LoadingScene.scene", [] {
        auto* o = Overlay();
        return o ? o->scene : "(none)";
    });
    using Clock = platform::TimeState;
    auto& clock = platform::Time::state;
    // 0 is allowed and brings scaled time to a halt; the top of the range keeps animators within
    // their frame counts.
    ProcessValues::DeclareField("Time.timeScale", clock, &Clock::timeScale, Within<float>{0, kMostTimeScale});
    // The clock's counters from here on are read only; timeScale is the one clock value a script
    // may change.
    ProcessValues::DeclareField("Time.frameCount", clock, &Clock::frameCount);
    ProcessValues::DeclareField("Time.deltaTime", clock, &Clock::deltaTime);
    ProcessValues::DeclareField("Time.unscaledDeltaTime", clock, &Clock::unscaledDeltaTime);
    ProcessValues::DeclareField("Time.time", clock, &Clock::time);
    ProcessValues::DeclareField("Time.unscaledTime", clock, &Clock::unscaledTime);
}
// A value of the running level controller; "(none)" outside a level.
template <typename Get>
void ExposeLevelField(const std::string& name, Get get) {
    // Looks up the controller at each read, so one registration serves level after level. The
    // getter is copied into the function, as the caller's lambda is a temporary.
    ValueRegistry::Expose("CommonObjectScript." + name, [get] {
        CommonObjectScript* level = CommonObjectScript::Instance();
        return level ? ValueRegistry::Format(get(*level)) : std::string("(none)");
    });
}

// Two sources are mixed here: fields of levelState, which exist at all times and can be declared
// directly, and fields of the CommonObjectScript component, which exist only during a level and go
// through ExposeLevelField.
void ExposeLevel() {
    using C = CommonObjectScript;
    using L = LevelState;
    // A reference to the global, not a copy, so the declarations below bind to the live fields.
    auto& level = levelState;
    ProcessValues::ResetOnly("LevelState", [] { levelState = {}; });
    // A script's change to the money raises isChangedDollar too, as the flag tells of a changed
    // amount.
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
    // Unlike the flags just above, this one is read only: a script can see that the play is over
    // but cannot declare it so.
    ProcessValues::DeclareField("CommonObjectScript.isPlayOver", level, &L::isPlayOver);
    ProcessValues::ResetOnly("CommonObjectScript.hidden", &C::ResetHidden);
    // One range for both goods arrays; it bounds each element, a count from 0 to 999,999, not the
    // length of the array.
    const Within<int> goods{0, kMostGoods};
    ProcessValues::DeclareField("CommonObjectScript.arrayMaterials", level, &L::arrayMaterials, goods);
    ProcessValues::DeclareField("CommonObjectScript.arrayProducts", level, &L::arrayProducts, goods);
    // The storage's "new" marks: the goods seen, by index, -1 for none.
    ProcessValues::DeclareField("StorageController.memoryMaterial", level.storage, &L::Storage::memoryMaterial,
                                Within<int>{-1, L::kMaterialCount - 1});
    // The last valid index is one below the count: with 10 products the range would be -1 to 9.
    ProcessValues::DeclareField("StorageController.memoryProduct", level.storage, &L::Storage::memoryProduct,
                                Within<int>{-1, L::kProductCount - 1});
    // These seven are members of the controller itself, so they can be read but not set, and show
    // "(none)" outside a level.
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
    // Reads through levelState at call time, which spares the function a capture of the local
    // reference.
    ValueRegistry::Expose("WarningTextView.queueWarning.size", [] { return std::to_string(levelState.warnings.queueWarning.size()); });
    // A queued warning reads as its type, a colon and its text, such as "2:" followed by the
    // words. Text() is called when the row is read.
    ExposeTable("WarningTextView.queueWarning", warnings.queueWarning,
                [](const WarningTextClass& w) { return std::to_string(w.type) + ":" + w.Text(); });
    ProcessValues::DeclareField("CameraController.IDPosition", level.camera, &L::Camera::IDPosition);
    ProcessValues::DeclareField("CameraController.isDrag", level.camera, &L::Camera::isDrag);
}

// Covers the mission's targets, star limits, power-ups and records. The targets are declared one
// by one because their ranges differ, and then each record is declared again as a whole.
void ExposeMission() {
    auto& t = missionState.records.targetCommon;
    // A default-made record supplies the initial values, so they do not depend on what a mission
    // read before this call may have left in targetCommon.
    const TargetCommon start;
    const Within<int> money{0, kMostMoney};
    // Each tuple holds a name, the field's address, its initial value and its range; all must have
    // the same types to share the list. The ranges follow the meaning: maxTime starts at 1 so a
    // mission has at least a day, targetCustomerRate is 0 to 100, and startScene is 1 to 3. The
    // addresses stay good because records are reset by assignment.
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
    DeclareField("MissionData.starMission.twoStar", missionState.records.starMission, &StarMission::twoStar);
    DeclareField("MissionData.starMission.threeStar", missionState.records.starMission, &StarMission::threeStar);
    // The reward is the only star value a script may set; the two star limits above are read only.
    DeclareField("MissionData.starMission.reward", missionState.records.starMission, &StarMission::reward,
                 Within<int>{0, kMostRewardDiamonds});
    ValueRegistry::Expose("MissionData.itemsInNew.size", [] { return std::to_string(missionState.records.itemsInNew.size()); });
    DeclareField("MissionData.tip_en", missionState.records, &MissionRecords::tip_en);
    DeclareField("MissionData.tip_vi", missionState.records, &MissionRecords::tip_vi);
    using PowerUps = MissionState::PowerUps;
    // The names match the members one to one, so a new power-up needs a line here to be seen by
    // scripts. Each is a plain switch, settable without a range.
    for (auto [name, flag] :
         {std::pair{"MoreMoney", &PowerUps::MoreMoney}, std::pair{"MoreTime", &PowerUps::MoreTime},
          std::pair{"DoubleMoney", &PowerUps::DoubleMoney}, std::pair{"PriceDrop", &PowerUps::PriceDrop},
          std::pair{"CustomerIncrease", &PowerUps::CustomerIncrease}, std::pair{"FillRateMeter", &PowerUps::FillRateMeter}})
        DeclareField(std::string("MissionPowerUp.") + name, missionState.powerUps, flag, Settable);
    DeclareField("DialogShop.BoughtItem", missionState, &MissionState::boughtItem, Settable);
    // The whole records are read only; a script changes a target through the single fields
    // declared above.
    DeclareField("MissionData.targetCommon", missionState.records, &MissionRecords::targetCommon);
    DeclareField("MissionData.starMission", missionState.records, &MissionRecords::starMission);
    DeclareField("MissionData.farmDataMission", missionState.records, &MissionRecords::farmDataMission);
    DeclareField("MissionData.factoryDataMission", missionState.records, &MissionRecords::factoryDataMission);
    DeclareField("MissionData.shopDataMission", missionState.records, &MissionRecords::shopDataMission);
    DeclareField("MissionData.townDataMission", missionState.records, &MissionRecords::townDataMission);
    DeclareField("MissionData.itemsInNew", missionState.records, &MissionRecords::itemsInNew);
    DeclareField("MissionData.readXML", missionState.records, &MissionRecords::readXML);
    ProcessValues::ResetOnly("MissionState", [] { missionState = {}; });
    // A reset of the group "MissionData." also lets go of the spare records the next read fills.
    ProcessValues::ResetOnly("MissionData.records", [] {
        // Assigns into the existing object, so the addresses of the targetCommon fields declared
        // above still point at live values afterwards.
        missionState.records = {};
        // Cleared together with the records, so nothing from an earlier mission stays behind in
        // the spare set.
        missionState.spare = {};
    });
}
}  // namespace

// The single entry point: calls after the first return at once, so callers need not track whether
// the names are declared. The flag has no lock, so the first call must not race with another.
void ExposedValues::RegisterAll() {
    static bool declared = false;
    if (declared) return;
    // Set before the work starts, so a call made from within one of the Expose functions would
    // return instead of declaring everything twice.
    declared = true;
    ExposeProfile();
    ExposeAudio();
    ExposeFrontend();
    ExposeLevel();
    ExposeMission();
    // From here on the areas declare their own values in their own modules; a new area needs its
    // call added to this list for its names to exist.
    ExposeFactoryValues();
    ExposeTownValues();
    ExposeFarmValues();
    ExposeStoreValues();
    ExposeMetaDialogValues();
    ExposePayCenterValues();
    GuideValues::Expose();
}
