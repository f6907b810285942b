#pragma once

#include <algorithm>
#include <string>

#include "app/Statics.hpp"
#include "common/CreateAndControlPanelHelp.hpp"
#include "factory/BackGroundController.hpp"
#include "factory/ButtonInPopupController.hpp"
#include "factory/ButtonPayController.hpp"
#include "factory/ButtonViewController.hpp"
#include "factory/ClickBackGround.hpp"
#include "factory/FactoryComponents.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "factory/ProductQueueController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Widget.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"

namespace factorytest {

/// A fresh game per test with the factory's components known to it; plays open a mission and
/// walk into its factory.
class FactoryFixture : public testsupport::GameFixture {
protected:
    static constexpr const char* kFloor = "UI Root/Factory/World";
    static constexpr const char* kCells = "UI Root/Factory/World/ButtonBG/";

    /// Opens a mission (its tutorials done unless guided) and goes into its factory.
    void PlayInFactory(int mission, bool guided = false) {
        StartMission(mission, guided);
        WalkIntoFactory();
    }
    void StartMission(int mission, bool guided = false) {
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        // The factory's tests play the guides as the game will have them.
        levelState.guidesBuilt = true;
        // The profile has been read by now; the level reads its guide flag when its scene wakes.
        if (!guided) profileState.player.guidedLevels.assign(100, true);
    }
    /// From the mission's first scene into its factory.
    void WalkIntoFactory() {
        ASSERT_TRUE(WaitForLoad(missionState.records.targetCommon.startScene == 2   ? "Factory"
                                : missionState.records.targetCommon.startScene == 1 ? "Farm"
                                                                                    : "Store"));
        if (Scene() != "Factory") {
            ASSERT_TRUE(WaitForScene(Scene()));
            CloseNewItems();
            Tap("CommonObject/Btn_Factory");
        }
        ASSERT_TRUE(WaitForScene("Factory"));
        CloseNewItems();
        Step(2);
        ASSERT_TRUE(factoryState.isCreated);
    }
    void CloseNewItems() {
        if (platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) {
            platform::SceneManager::FindPath("CommonObject/NewItemsPopup")->Destroy();
            if (auto* level = CommonObjectScript::Instance()) level->isOpennew = false;
            Step(1);
        }
    }
    /// Presses the node at path for the given time and releases it, as the driver's hold does,
    /// but safe when the press destroys the node (buying removes its popup). False (with a
    /// failure) when the press lands on something else.
    bool Press(const std::string& path, float seconds = 1.0f / 60) {
        platform::Node* node = platform::SceneManager::FindPath(path);
        if (!node || !node->ActiveInHierarchy()) {
            ADD_FAILURE() << "no active node " << path;
            return false;
        }
        platform::Vec2 point = node->WorldPosition();
        for (const auto& component : node->Components())
            if (auto* widget = dynamic_cast<platform::Widget*>(component.get()); widget && widget->width > 0) {
                platform::Rect box = widget->ScreenBounds();
                point = {(box.left + box.right) / 2, (box.bottom + box.top) / 2};
                break;
            }
        platform::Widget* hit = platform::Engine::HitTest(point);
        bool onNode = false;
        for (const platform::Node* n = hit ? &hit->GetNode() : nullptr; n; n = n->Parent()) onNode = onNode || n == node;
        EXPECT_TRUE(onNode) << "the press on " << path << " lands on " << (hit ? hit->GetNode().Path() : "nothing");
        platform::Input::PointerDown(point);
        StepSeconds(std::max(seconds, 1.0f / 60));
        platform::Input::PointerUp(point);
        Step(1);
        return onNode;
    }
    std::string Cell(int position) const { return std::string(kCells) + std::to_string(position); }
    std::string Get(const std::string& name) {
        std::string answer = Run("get " + name);
        auto at = answer.find(" = ");
        return at == std::string::npos ? answer : answer.substr(at + 3);
    }
    MachineController* MachineAt(int position) { return FactoryScenesController::MachineAt(position); }
    /// The path of the machine on a position.
    std::string MachinePath(int position) {
        MachineController* machine = MachineAt(position);
        return machine ? machine->GetNode().Path() : "<no machine on " + std::to_string(position) + ">";
    }
};

}  // namespace factorytest
