/*
 * Brings a test from a fresh game onto a mission's farm and gives it short ways to act there.
 * PlayOnFarm comes first: the accessors dereference the farm's single instances, which exist once
 * the farm has been reached. Actions go through taps, pointer events and text commands, while
 * CellBreed and Farm hand out the live objects, so a test can also change the farm's state
 * directly.
 */
#pragma once

#include <string>

#include "farm/CameraControllerScript.hpp"
#include "farm/FarmCenterScript.hpp"
#include "farm/PlantControlScript.hpp"
#include "level/CommonObjectScript.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"

namespace farmtest {

/// A fresh game per test that opens a mission (its guides done) and walks onto its farm.
class FarmFixture : public testsupport::GameFixture {
protected:
    static constexpr const char* kPlots = "UI Root/Farm/PanelPlant/";

    void PlayOnFarm(int mission) {
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        // Marks the guides as seen before the scene is waited for, so that none of them takes the
        // taps that follow.
        profileState.player.guidedLevels.assign(100, true);
        // Missions may begin in the factory or the store; any start scene other than 1 or 2 counts
        // as the store. From there the farm button leads over.
        std::string first = missionState.records.targetCommon.startScene == 1   ? "Farm"
                            : missionState.records.targetCommon.startScene == 2 ? "Factory"
                                                                                : "Store";
        ASSERT_TRUE(WaitForScene(first));
        CloseNewItems();
        if (first != "Farm") {
            Tap("CommonObject/Btn_Farm");
            ASSERT_TRUE(WaitForScene("Farm"));
        }
        Step(2);
        // A failed ASSERT leaves this helper only, and the calling test runs on. The accessors
        // below would then work on a null instance.
        ASSERT_NE(FarmCenterScript::Instance(), nullptr);
        ASSERT_NE(PlantControlScript::Instance(), nullptr);
    }
    void CloseNewItems() {
        if (Exists("CommonObject/NewItemsPopup/Main/Ok")) {
            Ok("tap CommonObject/NewItemsPopup/Main/Ok");
            Ok("wait 0.5");
        }
    }
    void Ok(const std::string& command) {
        std::string answer = Run(command);
        // rfind with position 0 matches at the very start only, so an answer that merely contains
        // "error" further on still passes.
        ASSERT_EQ(answer.rfind("error", 0), std::string::npos) << answer;
    }
    std::string Get(const std::string& name) {
        // An answer reads "name = value" and the value alone is returned. Without " = ", as in an
        // error, the whole answer comes back, so a failed comparison shows it.
        std::string answer = Run("get " + name);
        auto at = answer.find(" = ");
        return at == std::string::npos ? answer : answer.substr(at + 3);
    }
    FarmCenterScript& Farm() { return *FarmCenterScript::Instance(); }
    Breed& CellBreed(int cell) { return Farm().listDatas[static_cast<size_t>(cell)]; }
    std::string Cell(int cell) const { return std::string(kPlots) + "Cell" + std::to_string(cell); }
    std::string Slot(int slot) const { return std::string(kPlots) + "KhungItem/Item" + std::to_string(slot); }
    /// Plants the breed of a slot on an empty open cell with two taps.
    void PlantOn(int cell, int slot = 0) {
        Tap(Cell(cell));
        // The frame needs some steps to open before its slot can be tapped, and some more after
        // the choice.
        Step(20);
        Tap(Slot(slot));
        Step(20);
    }
    /// Game time passes while the farm stands still.
    void Grow(float seconds) { StepSeconds(seconds); }
    void Drag(platform::Vec2 from, platform::Vec2 to, int frames) {
        platform::Input::PointerDown(from);
        Step(1);
        for (int i = 1; i <= frames; ++i) {
            // Moves in equal parts: from 0 to 400 in 20 frames is 20 a frame, and the last move
            // lands exactly on the target before the release.
            const float share = static_cast<float>(i) / static_cast<float>(frames);
            platform::Input::PointerMove({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
            Step(1);
        }
        platform::Input::PointerUp(to);
        Step(1);
    }
    platform::Vec3 PanelPosition() { return CameraControllerScript::Instance()->GetNode().position; }
};

}  // namespace farmtest
