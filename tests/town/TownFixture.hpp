/*
 * Brings a test into a mission's town with console commands and taps, and reads game values back
 * by name. StartMission must come first; GoTo then changes place through the level's buttons, and
 * PlayInTown joins the two. A fatal assertion in a helper ends only that helper, so the calling
 * test carries on after it.
 */
#pragma once

#include <string>

#include "level/CommonObjectScript.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/StartScene.hpp"

namespace towntest {

/// A fresh game per test that plays a mission and walks into its town (through the factory when
/// asked, so that the mission's machines are owned).
class TownFixture : public testsupport::GameFixture {
protected:
    static constexpr const char* kTown = "UI Root/Town/";
    static constexpr const char* kPopups = "UI Root/Town/Popups/";

    void StartMission(int mission) {
        ExpectError("asked for before the language tables were loaded");
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        // Set before the scene loads, so that no tutorial holds the clock and the controls.
        profileState.player.guidedLevels.assign(100, true);
        ASSERT_TRUE(WaitForLoad(testsupport::MissionStartScene()));
        ASSERT_TRUE(WaitForScene(Scene()));
        CloseNewItems();
    }
    // Destroying the popup skips its own way of closing, so the flag that says it is open is
    // cleared by hand.
    void CloseNewItems() {
        if (platform::Node* popup = platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) {
            popup->Destroy();
            if (auto* level = CommonObjectScript::Instance()) level->isOpennew = false;
            Step(1);
        }
    }
    void GoTo(const std::string& button, const std::string& scene) {
        Tap("CommonObject/" + button);
        ASSERT_TRUE(WaitForScene(scene)) << scene;
        Step(2);
    }
    void PlayInTown(int mission, bool throughFactory = false) {
        StartMission(mission);
        // A mission may open in the factory already, and then this walk is left out.
        if (throughFactory && Scene() != "Factory") GoTo("Btn_Factory", "Factory");
        GoTo("Btn_City", "Town");
    }
    /// Opens a house and waits for its popup.
    void OpenHouse(int house) {
        Tap(std::string(kTown) + "Houses/House" + std::to_string(house));
        StepSeconds(0.5f);
    }
    // An answer such as "Town.house[1] = locked" gives "locked". One without " = " is returned
    // whole, so a failed comparison shows what the console said.
    std::string Get(const std::string& name) {
        std::string answer = Run("get " + name);
        auto at = answer.find(" = ");
        return at == std::string::npos ? answer : answer.substr(at + 3);
    }
};

}  // namespace towntest
