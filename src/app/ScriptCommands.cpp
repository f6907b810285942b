#include "app/ScriptCommands.hpp"

#include <array>
#include <charconv>
#include <string_view>

#include "common/SceneNames.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/MissionStarter.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Engine.hpp"
#include "platform/SceneManager.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "profile/DataCache.hpp"

namespace {
// The profile is loaded on the start scene's first frame; a mission opened before that would be
// forgotten when the profile arrives.
void WaitForProfile() {
    for (int frame = 0; frame < 600 && !frontendState.startMenu.goMenu; ++frame) platform::Engine::Frame(platform::ScriptDriver::kStep);
}

// Long enough for the overlay to cover the screen, the map to load and the overlay to lift.
constexpr int kMostFramesToTheMap = 1200;

bool InAPlay() {
    const std::string& scene = platform::SceneManager::LoadedSceneName();
    for (std::string_view outside : {SceneName::LoadingScene, SceneName::Menu, SceneName::Mission})
        if (scene == outside) return false;
    return true;
}

bool OnTheMap() { return platform::SceneManager::LoadedSceneName() == SceneName::Mission && !platform::SceneManager::IsLoading(); }

// The power-ups and shop items as the command finds them: what a script set for the next play.
class ChosenItems final {
public:
    ChosenItems() : items_(missionState.boughtItem) {
        for (size_t i = 0; i < kPowerUps.size(); ++i) powerUps_[i] = *kPowerUps[i];
    }
    void Restore() const {
        missionState.boughtItem = items_;
        for (size_t i = 0; i < kPowerUps.size(); ++i) *kPowerUps[i] = powerUps_[i];
    }

private:
    static constexpr std::array kPowerUps{&missionState.powerUps.MoreMoney,        &missionState.powerUps.MoreTime,
                                          &missionState.powerUps.DoubleMoney,      &missionState.powerUps.PriceDrop,
                                          &missionState.powerUps.CustomerIncrease, &missionState.powerUps.FillRateMeter};
    std::array<bool, kPowerUps.size()> powerUps_{};
    decltype(missionState.boughtItem) items_;
};

// A play still running ends the way the player leaves it, through the map: every part of the play
// that outlives its scenes (the store and its staff, the farm, the factory, the research timers)
// ends itself when the map is shown, so none of it carries on into the next mission. The map
// clears the items bought for a play; those the script chose for the next one stand.
void LeavePlayForTheMap() {
    if (!InAPlay()) return;
    const ChosenItems chosen;
    LoadingScene::ShowLoadingScene(SceneName::Mission, true);
    for (int frame = 0; frame < kMostFramesToTheMap && !OnTheMap(); ++frame) platform::Engine::Frame(platform::ScriptDriver::kStep);
    platform::Engine::Frame(platform::ScriptDriver::kStep);  // the parts of the play see the map and end
    chosen.Restore();
}

std::string StartMission(const std::vector<std::string>& args) {
    if (args.size() < 2) return "error: mission needs a mission number";
    int level = 0;
    const std::string& text = args[1];
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size()) return "error: mission needs a mission number, not " + text;
    // Checked before the play is left: a mistake must not end it.
    if (level < 1 || level > DataCache::kMissionCount)
        return "error: mission needs a mission number from 1 to " + std::to_string(DataCache::kMissionCount) + ", not " + text;
    WaitForProfile();
    LeavePlayForTheMap();
    try {
        MissionStarter::ReadAndStart(level);
    } catch (const platform::DataError& failure) {
        return std::string("error: mission ") + text + ": " + failure.what();
    }
    return "mission = " + text;
}
}  // namespace

void ScriptCommands::RegisterAll() { platform::ScriptDriver::AddCommand("mission", StartMission); }
