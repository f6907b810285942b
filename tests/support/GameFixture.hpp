#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameHost.hpp"
#include "platform/AudioBackend.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneManager.hpp"
#include "platform/WallClock.hpp"
#include "platform/headless/HeadlessRunner.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "purchase/DialogInapp.hpp"
#include "support/TempDir.hpp"

namespace testsupport {

/// A fresh game per test: fresh statics, a temporary profile, fixed 1/60 s steps, a seeded random
/// source and a fixed wall clock. Boots into "LoadingScene" like the real program.
class GameFixture : public ::testing::Test {
protected:
    static constexpr double kClock = 1800000000;  // 2027-01-15, a Friday

    // An error the game logs fails the test unless the test expects it (a renamed node in a
    // template logs "missing child" and plays on; the test must not). A test that records the log
    // itself (testsupport::LogCapture) takes the log over and judges its errors on its own.
    GameFixture() {
        platform::Log::SetObserver([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) loggedErrors_.push_back(line);
        });
    }
    ~GameFixture() override { platform::Log::SetObserver({}); }

    void SetUp() override { Boot(); }
    void TearDown() override {
        Stop();
        FailOnUnexpectedErrors();
    }

    /// Allows the game to log errors that contain text in this test: the test is about them.
    void ExpectError(const std::string& text) { expectedErrors_.push_back(text); }
    const std::vector<std::string>& LoggedErrors() const { return loggedErrors_; }

    void Boot() {
        Options options;
        options.assetsDir = COBBLEFIELD_ASSETS;
        options.profileDir = profile_.Path();
        // Never the player's own pay-center settings: a test that wants a pay center writes this file.
        options.payCenterFile = PayCenterFile();
        options.seed = 1;
        options.clock = kClock;
        platform::Log::SetPrintLevel(platform::LogLevel::Error);
        runner_ = std::make_unique<platform::HeadlessRunner>();
        GameHost::Boot(options);
        Step(1);
        running_ = true;
    }
    void FailOnUnexpectedErrors() {
        for (const std::string& line : loggedErrors_) {
            bool expected = std::any_of(expectedErrors_.begin(), expectedErrors_.end(),
                                        [&](const std::string& text) { return line.find(text) != std::string::npos; });
            if (!expected) ADD_FAILURE() << "the game logged an unexpected error: " << line;
        }
    }
    void Stop() {
        if (!running_) return;
        GameHost::Shutdown();
        runner_.reset();
        platform::WallClock::UseSystem();
        running_ = false;
    }
    /// Ends this run and starts the program again on the same profile.
    void Restart() {
        Stop();
        Boot();
    }

    platform::ScriptDriver& Driver() { return runner_->Driver(); }
    platform::SdlCanvas& Canvas() { return runner_->Canvas(); }
    void Step(int frames = 1) { Driver().Step(frames); }
    void StepSeconds(float seconds) { Driver().StepSeconds(seconds); }
    void Tap(const std::string& path) {
        auto error = Driver().Tap(path);
        ASSERT_FALSE(error) << *error;
    }
    void Back() { Driver().Back(); }
    std::string Run(const std::string& command) { return Driver().Execute(command); }
    std::string Scene() const { return platform::SceneManager::LoadedSceneName(); }
    std::string Label(const std::string& path) { return Driver().LabelText(path).value_or("<no label at " + path + ">"); }
    bool Exists(const std::string& path) { return Driver().Exists(path); }
    /// The diamond store is open over the screen.
    static bool DiamondStoreShows() {
        platform::Node* store = platform::Node::FindByName("DialogInapp");
        auto* dialog = store ? store->GetComponent<DialogInapp>() : nullptr;
        return dialog && dialog->Show;
    }
    /// Closes the diamond store with its close button, as a player does.
    void CloseDiamondStore() {
        StepSeconds(1);  // its opening ends
        Tap(platform::Node::FindByName("DialogInapp")->Find("Main/Close")->Path());
        StepSeconds(1);
    }
    platform::RecordingAudio& Audio() { return static_cast<platform::RecordingAudio&>(platform::AudioBackend::Current()); }

    /// Steps until the scene is loaded and the overlay has gone (at most the given seconds).
    bool WaitForScene(const std::string& scene, float seconds = 5) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (Scene() == scene && Run("get LoadingScene.show") == "LoadingScene.show = false") return true;
            Step(1);
        }
        return false;
    }
    /// From start-up to the title screen with its title button unlocked.
    void GoToMenu() {
        ASSERT_TRUE(WaitForScene("Menu"));
        StepSeconds(2);
    }
    void GoToMap() {
        GoToMenu();
        Tap("UI Root/Menu/Title");
        ASSERT_TRUE(WaitForScene("Mission"));
        CloseGifts();
    }
    /// The first map visit of a run opens the daily gift (and sometimes the weekend gift): closes them.
    void CloseGifts() {
        Step(2);
        for (const char* gift : {"DialogSpecialGift", "DialogDailyGift"}) {  // the one on top first
            std::string close = std::string("UI Root/Mission/Dialog/") + gift + "/Main/Close";
            if (Exists(close)) {
                StepSeconds(0.5f);
                Tap(close);
                StepSeconds(0.5f);
            }
        }
    }

    /// Ends this run, lets edit change the stored profile as if between two runs, and starts again.
    template <typename Edit>
    void RestartWith(Edit edit) {
        Stop();
        platform::Preferences::Open(ProfileDir() / "profile.db");
        edit();
        platform::Preferences::Close();
        Boot();
    }
    /// Steps until the scene has been loaded (the overlay may still be up).
    bool WaitForLoad(const std::string& scene, float seconds = 5) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && Scene() != scene; ++frame) Step(1);
        return Scene() == scene;
    }

    const std::filesystem::path& ProfileDir() const { return profile_.Path(); }
    /// The pay-center settings file the game reads at start-up (absent unless a test writes it).
    std::filesystem::path PayCenterFile() const { return profile_.Path() / "pay-center.json"; }

private:
    TempDir profile_;
    std::unique_ptr<platform::HeadlessRunner> runner_;
    bool running_ = false;
    std::vector<std::string> loggedErrors_;
    std::vector<std::string> expectedErrors_;
};

}  // namespace testsupport
