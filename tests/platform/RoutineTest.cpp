#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Node.hpp"
#include "platform/Routine.hpp"
#include "platform/Time.hpp"
#include "support/EngineFixture.hpp"

using platform::Node;
using platform::Routine;
using platform::Time;
using testsupport::Probe;
using Strings = std::vector<std::string>;

namespace {

// Each routine writes "what@frame" when it gets somewhere, so a test sees on which frame it resumed.
void Mark(const std::string& what) { Probe::Events().push_back(what + "@" + std::to_string(Time::state.frameCount)); }

enum class WaitKind { Seconds, RealSeconds, NextFrame };

Routine WaitOnce(WaitKind kind, float seconds) {
    Mark("begin");
    switch (kind) {
        case WaitKind::Seconds: co_await platform::WaitSeconds(seconds); break;
        case WaitKind::RealSeconds: co_await platform::WaitRealSeconds(seconds); break;
        case WaitKind::NextFrame: co_await platform::NextFrame(); break;
    }
    Mark("end");
}

Routine WaitFor(std::shared_ptr<bool> flag) {
    auto raised = [flag] { return *flag; };
    co_await platform::WaitUntil(raised);
    Mark("until");
}

// A predicate that owns something may not be written inside the co_await (the compiler would
// destroy it twice); one that owns nothing may.
using Owning = decltype([flag = std::make_shared<bool>()] { return *flag; });
using Plain = decltype([] { return true; });
template <typename P>
constexpr bool AcceptedInPlace = requires(P p) {
    platform::WaitUntil(std::move(p));
};
static_assert(!AcceptedInPlace<Owning>);
static_assert(AcceptedInPlace<Plain>);
static_assert(AcceptedInPlace<std::function<bool()>>);
static_assert(requires(Owning & named) { platform::WaitUntil(named); });

struct Witness {
    std::string name;
    ~Witness() { Probe::Events().push_back(name + ".gone"); }
};

Routine Long() {
    Witness witness{"local"};
    co_await platform::WaitSeconds(10);
    Mark("after the wait");
}

Routine Short(std::string name) {
    Mark(name);
    co_return;
}

Routine Spawner(Node* node) {
    Mark("spawner");
    // Enough new routines that the node's list has to grow while this one runs.
    for (int i = 0; i < 6; ++i) node->StartRoutine(Short("child" + std::to_string(i)));
    co_await platform::NextFrame();
    Mark("spawner again");
}

Routine Counter(std::string name) {
    for (;;) {
        Mark(name);
        co_await platform::NextFrame();
    }
}

// Stops every routine of its node, itself included: it still runs on to its next wait.
Routine StopEverything(Node* node) {
    Witness witness{"stopper's local"};
    co_await platform::NextFrame();
    node->StopAllRoutines();
    Mark("after the stop " + witness.name);
    co_await platform::NextFrame();
    Mark("never");
}

class RoutineTest : public testsupport::EngineFixture {
protected:
    Node* Host() {
        Node* node = AddRoot("Host");
        node->AwakeTree();
        return node;
    }
    /// The frame of an event "what@frame", or -1.
    static long FrameOf(const std::string& what) {
        for (const auto& event : Events())
            if (event.rfind(what + "@", 0) == 0) return std::stol(event.substr(what.size() + 1));
        return -1;
    }
};

// timeScale 0.5 and a routine that waits 0.5 s: scaled time takes 60 frames, real time 30.
TEST_F(RoutineTest, WaitsCountTheRightClock) {
    struct Case {
        const char* what;
        WaitKind kind;
        float timeScale;
        long frames;  // frames from the start of the wait to the resume, -1 for never (within 3 s)
    };
    const Case cases[] = {
        {"game seconds", WaitKind::Seconds, 1, 30},
        {"game seconds at half speed", WaitKind::Seconds, 0.5f, 60},
        {"game seconds while stopped", WaitKind::Seconds, 0, -1},
        {"real seconds at half speed", WaitKind::RealSeconds, 0.5f, 30},
        {"real seconds while stopped", WaitKind::RealSeconds, 0, 30},
        {"next frame", WaitKind::NextFrame, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Events().clear();
        Time::SetScale(c.timeScale);
        Node* host = Host();
        host->StartRoutine(WaitOnce(c.kind, 0.5f));
        Step(180);
        long begin = FrameOf("begin"), end = FrameOf("end");
        ASSERT_GE(begin, 1);
        if (c.frames < 0) {
            EXPECT_EQ(end, -1);
        } else {
            // Summing 1/60 s in floats may land a hair short of the goal: allow one frame more.
            EXPECT_GE(end - begin, c.frames);
            EXPECT_LE(end - begin, c.frames + 1);
        }
        host->Destroy();
        Step();
    }
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameThePredicateHolds) {
    auto flag = std::make_shared<bool>(false);
    Host()->StartRoutine(WaitFor(flag));
    Step(5);
    EXPECT_EQ(FrameOf("until"), -1);
    *flag = true;
    Step();
    EXPECT_EQ(FrameOf("until"), 6);
}

TEST_F(RoutineTest, ARoutineEndsWithItsNode) {
    Node* host = Host();
    host->StartRoutine(Long());
    Step(2);
    EXPECT_TRUE(Events().empty());
    host->Destroy();
    Step();
    EXPECT_EQ(Events(), (Strings{"local.gone"}));
    Step(700);
    EXPECT_EQ(FrameOf("after the wait"), -1);
}

TEST_F(RoutineTest, ARoutineOnAnInactiveNodeWaitsUntilItIsShown) {
    Node* host = Host();
    host->StartRoutine(WaitOnce(WaitKind::NextFrame, 0));
    host->SetActive(false);
    Step(3);
    EXPECT_EQ(FrameOf("begin"), -1);
    host->SetActive(true);
    Step(2);
    EXPECT_EQ(FrameOf("begin"), 4);
    EXPECT_EQ(FrameOf("end"), 5);
}

TEST_F(RoutineTest, RoutinesStartedByARoutineRunFromTheNextFrame) {
    Node* host = Host();
    host->StartRoutine(Spawner(host));
    Step();
    EXPECT_EQ(Events(), (Strings{"spawner@1"}));
    Step();
    EXPECT_EQ(FrameOf("spawner again"), 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FrameOf("child" + std::to_string(i)), 2) << i;
    Step();
    EXPECT_TRUE(host->Routines().empty());
}

TEST_F(RoutineTest, ARoutineMayStopAllRoutinesOfItsNode) {
    Node* host = Host();
    host->StartRoutine(Counter("before"));
    host->StartRoutine(StopEverything(host));
    host->StartRoutine(Counter("after"));
    Step(2);
    EXPECT_EQ(Count("after the stop stopper's local@2"), 1);
    EXPECT_EQ(Count("stopper's local.gone"), 1);
    EXPECT_TRUE(host->Routines().empty());
    Events().clear();
    Step(3);
    EXPECT_TRUE(Events().empty());
    // The node still takes new routines.
    host->StartRoutine(Counter("again"));
    Step();
    EXPECT_EQ(Count("again@6"), 1);
}

TEST_F(RoutineTest, AFinishedRoutineIsDroppedAndTickReportsIt) {
    Routine routine = Short("once");
    EXPECT_FALSE(routine.Done());
    EXPECT_FALSE(routine.Tick(kStep, kStep));
    EXPECT_TRUE(routine.Done());
    EXPECT_FALSE(routine.Tick(kStep, kStep));
    EXPECT_EQ(Count("once@0"), 1);
    Routine empty;
    EXPECT_TRUE(empty.Done());
}

}  // namespace
