/*
 * Boots a headless game on a profile written beforehand and takes it down again. The order matters
 * at both ends.
 */
#include "BotSession.hpp"

#include <string>

#include "app/GameHost.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "platform/WallClock.hpp"
#include "platform/headless/HeadlessRunner.hpp"

namespace balance {

namespace {
constexpr int kMissions = 100;
}

BotSession::BotSession(const std::filesystem::path& assets, std::uint64_t seed) {
    // Comes before Boot, which is given the same folder; WriteProfile closes the preferences again
    // so that the game can open them itself.
    WriteProfile();
    Options options;
    options.headless = true;
    options.assetsDir = assets;
    options.profileDir = profile_.Path();
    options.seed = seed;
    options.clock = kClock;
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    runner_ = std::make_unique<platform::HeadlessRunner>();
    GameHost::Boot(options);
    runner_->Driver().Step(1);
}

BotSession::~BotSession() {
    // The game shuts down while its runner still exists; the wall clock goes back to the system's
    // last, so the fixed time does not leak into the next session.
    GameHost::Shutdown();
    runner_.reset();
    platform::WallClock::UseSystem();
}

platform::ScriptDriver& BotSession::Driver() { return runner_->Driver(); }

void BotSession::WriteProfile() const {
    std::string guided;
    for (int mission = 0; mission < kMissions; ++mission) guided += "True;";
    platform::Preferences::Open(profile_ / "profile.db");
    platform::Preferences::SetString("guidedLevels", guided);
    platform::Preferences::SetInt("diamond", kDiamonds);
    platform::Preferences::Close();
}

}  // namespace balance
