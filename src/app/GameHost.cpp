#include "app/GameHost.hpp"

#include <stdexcept>

#include "app/ExposedValues.hpp"
#include "app/GameComponents.hpp"
#include "app/ScriptCommands.hpp"
#include "app/Statics.hpp"
#include "common/SceneNames.hpp"
#include "frontend/AvatarCache.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/NoSocialService.hpp"
#include "online/PayCenterClient.hpp"
#include "online/PayCenterSettings.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "platform/Random.hpp"
#include "platform/Resources.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/WallClock.hpp"
#include "platform/sdl/ProgramLocation.hpp"
#include "purchase/IAPManager.hpp"

namespace fs = std::filesystem;

fs::path GameHost::FindAssets(const fs::path& requested) {
    if (!requested.empty()) return requested;
    std::vector<fs::path> candidates;
    // Beside the program in a build tree; in an installation, the data folder the build chose, taken
    // relative to the program so that a moved installation still finds it.
    if (fs::path program = platform::ProgramLocation::Folder(); !program.empty()) {
        candidates.push_back(program / "assets");
        candidates.push_back((program / COBBLEFIELD_ASSETS_FROM_PROGRAM).lexically_normal());
    }
    candidates.push_back(fs::current_path() / "assets");
    std::error_code error;
    for (const auto& candidate : candidates)
        if (fs::is_directory(candidate / "Scenes", error)) return candidate;
    std::string looked;
    for (const auto& candidate : candidates) looked += (looked.empty() ? "" : ", ") + candidate.string();
    throw std::runtime_error("the game's assets were not found (looked in " + looked + "); use --assets DIR");
}

void GameHost::Boot(const Options& options) {
    fs::path assets = FindAssets(options.assetsDir);
    if (!fs::is_directory(assets / "Scenes")) throw std::runtime_error("no game assets in \"" + assets.string() + "\"");
    platform::Resources::SetRoot(assets);
    fs::path profile = options.profileDir.empty() ? platform::Preferences::DefaultFile() : options.profileDir / "profile.db";
    // The store would only say "disk I/O error" about a folder in the profile's place.
    if (fs::is_directory(profile)) {
        throw std::runtime_error("the profile \"" + profile.string() +
                                 "\" is a folder, not a file; move it away or choose another folder with --profile DIR");
    }
    platform::Preferences::Open(profile);
    if (options.seed) platform::Random::Seed(*options.seed);
    if (options.clock) platform::WallClock::SetFixed(*options.clock);
    static bool registered = false;
    if (!registered) {
        GameComponents::RegisterAll();
        ExposedValues::RegisterAll();
        ScriptCommands::RegisterAll();
        registered = true;
    }
    // The desktop has no platform purchasing service: its client stays uninitialised and refuses
    // every buy; the diamond store pays through the pay center instead.
    static const IAPManager purchasing(nullptr);
    Statics::ResetAll();
    PayCenterClient::Start(options.payCenterFile.empty() ? PayCenterSettings::DefaultFile() : options.payCenterFile);
    frontendState.startMenu.firstMission = options.mission.value_or(0);
    // This copy has no social network; the friends' pictures are kept beside the profile.
    SocialService::Attach(std::make_shared<NoSocialService>());
    AvatarCache::UseDataFolder(profile.parent_path());
    platform::SceneLoader::ClearCache();
    platform::Engine::Initialize();
    platform::SceneManager::LoadScene(SceneName::LoadingScene);
}

void GameHost::Shutdown() {
    // Destroying the scene lets the sound player write the profile back.
    platform::Engine::Shutdown();
    // No transfer outlives the run; an order pending now is asked about at the next start.
    PayCenterClient::ResetHidden();
    platform::Preferences::Close();
}
