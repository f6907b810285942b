/*
 * Turns the bot's intentions into taps, drags and frames of the script driver, and asks the
 * watcher after each of them whether to go on. Once the watcher says stop, stopped_ stays set, and
 * taps, drags, waits and walks return without touching the game.
 */
#include "BotHands.hpp"

#include <algorithm>

#include "platform/SceneManager.hpp"

namespace balance {

namespace {
constexpr float kSceneLoadSeconds = 6;
}

bool BotHands::Tap(const std::string& path) {
    if (stopped_) return false;
    bool landed = !driver_.Tap(path);
    // Asked before answering, so a tap that landed but ended the play still returns false.
    Watch();
    return landed && !stopped_;
}

void BotHands::Wait(float seconds) {
    // Rounds to the nearest frame: at 60 steps a second, 0.1 s is 6 frames, one chunk between two
    // looks at the watcher.
    int frames = static_cast<int>(seconds / platform::ScriptDriver::kStep + 0.5f);
    while (frames > 0 && !stopped_) {
        int chunk = std::min(frames, kWatchFrames);
        driver_.Step(chunk);
        frames -= chunk;
        Watch();
    }
}

void BotHands::Watch() {
    if (!stopped_ && watcher_ && watcher_()) stopped_ = true;
}

std::optional<platform::Vec2> BotHands::TapPoint(const std::string& path) const {
    std::string error;
    return driver_.TapPoint(path, error);
}

void BotHands::Drag(platform::Vec2 from, platform::Vec2 to) {
    if (stopped_) return;
    driver_.Drag(from, to);
    Watch();
}

std::string BotHands::Get(const std::string& name) {
    std::string answer = driver_.Execute("get " + name);
    // "Farm[0].stage = 3" gives "3"; an answer without " = ", such as an error, comes back whole.
    auto at = answer.find(" = ");
    return at == std::string::npos ? answer : answer.substr(at + 3);
}

std::string BotHands::ButtonOf(const std::string& scene) {
    if (scene == "Farm") return "CommonObject/Btn_Farm";
    if (scene == "Factory") return "CommonObject/Btn_Factory";
    if (scene == "Store") return "CommonObject/Btn_Shop";
    return "CommonObject/Btn_City";
}

bool BotHands::GoTo(const std::string& scene) {
    if (stopped_) return false;
    if (platform::SceneManager::LoadedSceneName() == scene) return true;
    CancelStrayPanels();
    if (!Tap(ButtonOf(scene))) return false;
    for (float waited = 0; waited < kSceneLoadSeconds && !stopped_; waited += 0.1f) {
        // The scene's name alone is not enough: the loading screen must be gone too before taps
        // are of use.
        if (platform::SceneManager::LoadedSceneName() == scene && Get("LoadingScene.show") == "false") {
            Wait(0.2f);
            return !stopped_;
        }
        Wait(0.1f);
    }
    return false;
}

void BotHands::CancelStrayPanels() {
    for (const char* cancel :
         {"CommonObject/PanelChangeDolar/Main/Cancel", "UI Root/PanelComfirm/Main/Cancel", "UI Root/PanelComfirmUnlock/Main/Cancel"}) {
        if (!Exists(cancel)) continue;
        Tap(cancel);
        Wait(0.5f);
    }
}

}  // namespace balance
