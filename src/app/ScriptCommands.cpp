/*
 * Gives scripts the `mission` command, which parses a mission number, runs frames until the start
 * menu is ready, and then starts that mission. A bad number or a DataError comes back as a text
 * beginning "error: ". RegisterAll has to run before a script can use the command.
 */
#include "app/ScriptCommands.hpp"

#include <charconv>

#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MissionStarter.hpp"
#include "platform/DataError.hpp"
#include "platform/Engine.hpp"
#include "platform/headless/ScriptDriver.hpp"

namespace {
// The profile is loaded on the start scene's first frame; a mission opened before that would be
// forgotten when the profile arrives.
void WaitForProfile() {
    // Stops after 600 frames at the latest; when goMenu is already set, no frame runs.
    for (int frame = 0; frame < 600 && !LoadingStartMenu::goMenu; ++frame) platform::Engine::Frame(platform::ScriptDriver::kStep);
}

std::string StartMission(const std::vector<std::string>& args) {
    if (args.size() < 2) return "error: mission needs a mission number";
    int level = 0;
    const std::string& text = args[1];
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The parse stops at the first character that is no digit, so the end check refuses "3x"; a
    // number too large for int is refused through error.
    if (error != std::errc() || end != text.data() + text.size()) return "error: mission needs a mission number, not " + text;
    WaitForProfile();
    try {
        MissionStarter::ReadAndStart(level);
    } catch (const platform::DataError& failure) {
        return std::string("error: mission ") + text + ": " + failure.what();
    }
    return "mission = " + text;
}
}  // namespace

void ScriptCommands::RegisterAll() { platform::ScriptDriver::AddCommand("mission", StartMission); }
