#pragma once

#include <string>

#include "app/Statics.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "level/WarningTextView.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "support/GameFixture.hpp"

namespace testsupport {

/// A fresh game with helpers for the level's panels: a running level of a mission, or a bare
/// template under a holder node of the scene for the pieces that need no level.
class PanelFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Statics::Reset("WarningTextView.");
    }

    /// Starts a mission from start-up and waits until its first place shows.
    void StartMission(int mission = 1) {
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        ASSERT_TRUE(WaitForScene("Farm"));
        ASSERT_NE(CommonObjectScript::Instance(), nullptr);
        // A fresh profile has every mission's tutorial to do; the tutorial would hold the clock
        // and the back key, and it is not what these tests are about.
        levelState.isGuide = false;
    }
    /// A level with its new-items popup answered, the clock running.
    void StartPlaying(int mission = 1) {
        StartMission(mission);
        if (Exists("CommonObject/NewItemsPopup")) {
            Tap("CommonObject/NewItemsPopup/Main/Ok");
            StepSeconds(0.5f);
        }
        ASSERT_FALSE(Exists("CommonObject/NewItemsPopup"));
    }
    CommonObjectScript& Level() { return *CommonObjectScript::Instance(); }
    platform::Node* Frame(const std::string& path) { return Level().GetNode().Find(path); }

    /// A template built under a fresh holder node of the loaded scene (the title screen stays put
    /// for as long as a test needs, unlike the start-up scene).
    platform::Node* Build(const std::string& templatePath) {
        platform::Node* holder = platform::SceneManager::SceneContainer()->CreateChild("holder");
        return platform::SceneLoader::Instantiate(templatePath, holder);
    }
    template <typename T>
    T* Part(const std::string& templatePath) {
        return Build(templatePath)->GetComponent<T>();
    }
    float TimeScale() const { return platform::Time::state.timeScale; }
};

}  // namespace testsupport
