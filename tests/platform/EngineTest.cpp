/*
 * Pins down what one engine frame does and in what order, by letting probes, routines, tweens and
 * buttons write words into a shared event list and then reading that list back. A test builds
 * nodes under a root, wakes the tree, steps the engine and checks the positions or counts of the
 * events. Because the list is shared, a test that cares only about the frame itself clears it
 * after the setup. The later tests make game code throw at different points and check that the
 * error is logged or that the remaining nodes still get their calls.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/Routine.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Toggle.hpp"
#include "support/EngineFixture.hpp"

using platform::Engine;
using platform::Input;
using platform::Node;
using platform::Time;
using platform::Tween;
using testsupport::Probe;
using Strings = std::vector<std::string>;

namespace {

// Never finishes by itself: it records the word once per resumption and then waits for the next
// frame. The word is taken by value so that it lives in the coroutine's own frame; a reference to
// the caller's temporary would dangle after the first wait.
platform::Routine Say(std::string word) {
    for (;;) {
        Probe::Events().push_back(word);
        co_await platform::NextFrame();
    }
}

// The wait comes first so that the exception leaves a later resumption of the routine, not its
// first stretch.
platform::Routine FailAfterAFrame() {
    co_await platform::NextFrame();
    throw std::runtime_error("the routine blew up");
}

class EngineTest : public testsupport::EngineFixture {
protected:
    // Gives the position of the first matching event, or -1 if there is none. Since -1 sorts
    // before every real position, a caller comparing orders must also rule it out.
    long IndexOf(const std::string& event) const {
        auto it = std::find(Events().begin(), Events().end(), event);
        return it == Events().end() ? -1 : it - Events().begin();
    }
    platform::Button* AddButton(Node& node, float size) {
        auto* button = node.AddComponent<platform::Button>();
        button->width = button->height = size;
        button->pressScaleEnabled = false;
        return button;
    }
};

TEST_F(EngineTest, AFrameRunsInputStartUpdateRoutinesTweensLateUpdateThenDestroys) {
    Node* stage = AddRoot("Stage");
    AddProbe(*stage, "P");
    Node* doomed = stage->CreateChild("Doomed");
    AddProbe(*doomed);
    AddButton(*stage->CreateChild("Button"), 100)->action = [] { Probe::Events().push_back("click"); };
    stage->StartRoutine(Say("routine"));
    Tween::DelayedCall(*stage, 0, [] { Probe::Events().push_back("tween"); });
    stage->AwakeTree();
    // Asked for before the step, yet the node's OnDestroy is expected last, after LateUpdate:
    // destruction waits for the end of the frame.
    doomed->Destroy();
    Input::PointerDown({0, 0});
    Input::PointerUp({0, 0});
    // Clearing after the pointer calls means that a click handled at once would be lost, so
    // finding it later shows that Step delivers the input.
    Events().clear();
    Step();
    Strings order = {"click", "P.Start", "P.Update", "routine", "tween", "P.LateUpdate", "Doomed.OnDestroy"};
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        // The last entry needs no check of its own: were Doomed.OnDestroy missing, its -1 could
        // not be greater than the position of P.LateUpdate.
        EXPECT_GE(IndexOf(order[i]), 0) << order[i];
        EXPECT_LT(IndexOf(order[i]), IndexOf(order[i + 1])) << order[i] << " before " << order[i + 1];
    }
}

TEST_F(EngineTest, TimeAdvancesScaledAndUnscaled) {
    Time::SetScale(0.5f);
    Step(6);
    EXPECT_FLOAT_EQ(Time::state.unscaledDeltaTime, kStep);
    EXPECT_FLOAT_EQ(Time::state.deltaTime, kStep / 2);
    // Six steps add up to 0.1 s unscaled, and half of that, 0.05 s, at scale 0.5. The sums are
    // compared with a tolerance because rounding builds up over the steps.
    EXPECT_NEAR(Time::state.time, 0.05, 1e-6);
    EXPECT_NEAR(Time::state.unscaledTime, 0.1, 1e-6);
    EXPECT_EQ(Time::state.frameCount, 6);
}

TEST_F(EngineTest, AComponentWokenDuringUpdateStartsOnTheNextFrame) {
    Node* stage = AddRoot("Stage");
    Probe* spawner = AddProbe(*stage);
    spawner->onUpdate = [stage, this] {
        // The update runs again in the second step; without this check it would create another
        // Late and upset the counts.
        if (stage->Find("Late")) return;
        Node* late = stage->CreateChild("Late");
        AddProbe(*late);
        late->AwakeTree();
    };
    stage->AwakeTree();
    Step();
    EXPECT_EQ(Count("Late.Awake"), 1);
    EXPECT_EQ(Count("Late.Start"), 0);
    EXPECT_EQ(Count("Late.Update"), 0);
    Step();
    EXPECT_EQ(Count("Late.Start"), 1);
    EXPECT_EQ(Count("Late.Update"), 1);
}

TEST_F(EngineTest, ApplicationPauseReachesTheActiveComponents) {
    Node* stage = AddRoot("Stage");
    AddProbe(*stage);
    Node* hidden = stage->CreateChild("Hidden");
    AddProbe(*hidden);
    stage->AwakeTree();
    // Switched off only after waking, so the missing Pause comes from its being inactive and not
    // from its never having been awake.
    hidden->SetActive(false);
    Engine::ApplicationPause(true);
    Engine::ApplicationPause(false);
    EXPECT_EQ(Count("Stage.Pause"), 1);
    EXPECT_EQ(Count("Stage.Resume"), 1);
    EXPECT_EQ(Count("Hidden.Pause"), 0);
    EXPECT_LT(std::find(Events().begin(), Events().end(), "Stage.Pause"), std::find(Events().begin(), Events().end(), "Stage.Resume"));
}

// Whatever the game code throws, from wherever the engine calls it, the frame ends normally, the
// error is in the log, and everything else carries on.
TEST_F(EngineTest, ExceptionsInGameCodeAreLoggedAndStayInsideTheFrame) {
    struct Case {
        const char* what;
        const char* logged;
        // Runs on a stage that is not awake yet. Pointer events sent from here wait for the step,
        // by which time the stage has been woken.
        std::function<void(Node&)> setup;
    };
    const Case cases[] = {
        {"a click handler", "the handler blew up",
         [this](Node& stage) {
             AddProbe(stage);
             AddButton(stage, 100)->onClick = "Probe.Boom";
             Input::PointerDown({0, 0});
             Input::PointerUp({0, 0});
         }},
        {"a click action", "the action blew up",
         [this](Node& stage) {
             AddButton(stage, 100)->action = [] { throw std::runtime_error("the action blew up"); };
             Input::PointerDown({0, 0});
             Input::PointerUp({0, 0});
         }},
        {"a toggle handler", "the handler blew up",
         [this](Node& stage) {
             AddProbe(stage);
             auto* toggle = stage.AddComponent<platform::Toggle>();
             toggle->width = toggle->height = 100;
             toggle->onChange = "Probe.Boom";
             Input::PointerDown({0, 0});
             Input::PointerUp({0, 0});
         }},
        {"a tween callback", "the tween blew up",
         [](Node& stage) { Tween::DelayedCall(stage, 0, [] { throw std::runtime_error("the tween blew up"); }); }},
        {"a routine", "the routine blew up", [](Node& stage) { stage.StartRoutine(FailAfterAFrame()); }},
        {"an update", "fails in Update", [this](Node& stage) { AddProbe(stage)->throwIn = "Update"; }},
        {"a destroy hook", "fails in OnDestroy",
         [this](Node& stage) {
             Node* child = stage.CreateChild("Child");
             AddProbe(*child)->throwIn = "OnDestroy";
             child->AwakeTree();
             child->Destroy();
         }},
        {"an awake while a scene loads", "fails in Awake", [](Node&) { platform::SceneManager::LoadScene("AwakeThrows"); }},
        {"the settings of a component while a scene loads", "ConfigureThrows",
         [](Node&) { platform::SceneManager::LoadScene("ConfigureThrows"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Engine::Initialize();
        // Every case uses the same bystander name, so events left from the case before would turn
        // its expected 2 updates into 4.
        Events().clear();
        Node* bystander = AddRoot("Bystander");
        AddProbe(*bystander);
        // The last two cases load a scene, which would otherwise take the bystander away before
        // its second frame could be counted.
        bystander->KeepAcrossLoads();
        bystander->AwakeTree();
        Node* stage = AddRoot("Stage");
        c.setup(*stage);
        stage->AwakeTree();
        // The second frame gives the routine time to get past its wait and throw, and shows that
        // the engine still runs after a failure in the first.
        EXPECT_NO_THROW(Step(2));
        EXPECT_TRUE(Logged({c.logged}));
        EXPECT_EQ(Count("Bystander.Update"), 2);
        EXPECT_EQ(Count("Bystander.LateUpdate"), 2);
    }
}

TEST_F(EngineTest, AFailingAwakeDoesNotStopTheRestOfTheSceneWaking) {
    EXPECT_NO_THROW(Load("AwakeThrows"));
    EXPECT_EQ(platform::SceneManager::LoadedSceneName(), "AwakeThrows");
    // All three wake in this order despite the exception, and the scene still counts as loaded.
    EXPECT_EQ(EventsOf("Awake"), (Strings{"First.Awake", "Inner.Awake", "Second.Awake"}));
    EXPECT_EQ(Count("Second.OnEnable"), 1);
    Step();
    EXPECT_EQ(Count("Second.Update"), 1);
}

TEST_F(EngineTest, AFailingDestroyHookStillFreesTheNodeAndTheOthers) {
    Node* stage = AddRoot("Stage");
    Node* bad = stage->CreateChild("Bad");
    // Two probes share this node and the first one throws. The sibling on the same node and the
    // probe on Good must both still get OnDestroy, and both nodes must leave the parent's list
    // within the one step.
    AddProbe(*bad)->throwIn = "OnDestroy";
    AddProbe(*bad, "BadSibling");
    Node* good = stage->CreateChild("Good");
    AddProbe(*good);
    stage->AwakeTree();
    bad->Destroy();
    good->Destroy();
    EXPECT_NO_THROW(Step());
    EXPECT_TRUE(stage->Children().empty());
    EXPECT_EQ(Count("BadSibling.OnDestroy"), 1);
    EXPECT_EQ(Count("Good.OnDestroy"), 1);
}

}  // namespace
