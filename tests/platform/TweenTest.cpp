/*
 * Starts tweens on nodes of an engine fixture, steps the engine frame by frame and reads the
 * animated fields back; the easing curves are then checked as plain functions. The expected values
 * take one frame as a sixtieth of a second, so Step(30) is half of a one-second tween. A test
 * makes its node, starts a tween with its options chained on, steps, and compares. The count of
 * running tweens covers all nodes together, so a tween left over anywhere shows up in the checks
 * that expect zero.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Easing.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/EngineFixture.hpp"

using platform::Color;
using platform::Ease;
using platform::Node;
using platform::Time;
using platform::Tween;
using platform::TweenLoop;
using platform::Vec3;

namespace {

class TweenTest : public testsupport::EngineFixture {
protected:
    // Tests hold the root as a bare pointer and remove it with Destroy; they never delete it
    // themselves.
    Node* Target() {
        Node* node = AddRoot("Target");
        node->AwakeTree();
        return node;
    }
};

// One number that each kind of tween drives, read back from the node.
struct Animated {
    const char* what;
    // Hands back the tween itself, so that the test can chain OnComplete onto whichever kind it
    // was given.
    std::function<Tween&(Node&, float duration)> start;  // from 0 towards 100 (or 1 for alpha, tint)
    std::function<float(Node&)> read;
    // Must equal the value a fresh node has, since the test sets nothing beforehand: 0 for
    // position and rotation, 1 for scale, alpha and tint.
    float from;
    float to;
};

// The lambdas spell out Tween& as their return type; a deduced type would be a Tween by value,
// which does not fit the reference that start promises.
std::vector<Animated> Kinds() {
    return {
        {"position",
         [](Node& n, float d) -> Tween& {
             return Tween::MoveLocal(n, {100, -100, 0}, d);
         },
         [](Node& n) { return n.position.x; }, 0, 100},
        {"scale",
         [](Node& n, float d) -> Tween& {
             return Tween::ScaleTo(n, {3, 3}, d);
         },
         [](Node& n) { return n.scale.y; }, 1, 3},
        {"rotation", [](Node& n, float d) -> Tween& { return Tween::RotateTo(n, 90, d); }, [](Node& n) { return n.rotation; }, 0, 90},
        {"alpha", [](Node& n, float d) -> Tween& { return Tween::FadeTo(n, 0, d); }, [](Node& n) { return n.alpha; }, 1, 0},
        {"tint",
         [](Node& n, float d) -> Tween& {
             // The colour belongs to the sprite and not to the node, so a sprite is added when
             // there is none. The reader below uses the component without a check and therefore
             // relies on start having run first.
             auto* sprite = n.GetComponent<platform::Sprite>();
             if (!sprite) sprite = n.AddComponent<platform::Sprite>();
             return Tween::TintTo(*sprite, {0, 0, 0, 1}, d);
         },
         [](Node& n) { return n.GetComponent<platform::Sprite>()->color.g; }, 1, 0},
        {"path",
         [](Node& n, float d) -> Tween& {
             // The middle point lies at x 50, so half the time gives the same x as a straight move
             // and the shared halfway check holds here too.
             return Tween::MovePath(n, {0, 0, 0}, {50, 80, 0}, {100, 0, 0}, d);
         },
         [](Node& n) { return n.position.x; }, 0, 100},
    };
}

TEST_F(TweenTest, EveryKindRunsFromTheCurrentValueToTheTargetAndCompletesOnce) {
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        Node* node = Target();
        int completed = 0;
        kind.start(*node, 1.0f).OnComplete([&completed] { ++completed; });
        Step(30);
        // Two percent of the range is allowed: 50 give or take 2 for position, 2 give or take 0.04
        // for scale.
        EXPECT_NEAR(kind.read(*node), (kind.from + kind.to) / 2, std::abs(kind.to - kind.from) * 0.02f);
        // One frame more than the 60 that the duration needs, so rounding in the summed frame
        // times cannot leave the tween just short of its end. The end value must then be exact,
        // not merely near.
        Step(31);
        EXPECT_FLOAT_EQ(kind.read(*node), kind.to);
        EXPECT_EQ(completed, 1);
        Step(30);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Tween::ActiveCount(), 0u);
        node->Destroy();
        Step();
    }
}

// The middle point is passed through and is not a mere control point: a quadratic Bezier curve
// with (50, 80) as its control would only reach y 40 at half time.
TEST_F(TweenTest, APathPassesThroughItsMiddlePoint) {
    Node* node = Target();
    Tween::MovePath(*node, {0, 0, 0}, {50, 80, 0}, {100, 0, 0}, 1.0f);
    Step(30);
    EXPECT_NEAR(node->position.x, 50, 1.5f);
    EXPECT_NEAR(node->position.y, 80, 1.5f);
}

TEST_F(TweenTest, ScaledTweensStopWithTheGameClockUnscaledOnesDoNot) {
    Node* scaled = Target();
    Node* unscaled = AddRoot("Unscaled");
    Tween::MoveLocal(*scaled, {60, 0, 0}, 1.0f);
    Tween::MoveLocal(*unscaled, {60, 0, 0}, 1.0f).Unscaled();
    Time::SetScale(0);
    Step(30);
    EXPECT_FLOAT_EQ(scaled->position.x, 0);
    EXPECT_NEAR(unscaled->position.x, 30, 1.0f);
    // The scaled tween goes on from where it froze. Fifteen frames at double speed are half a
    // second of game time, which is 30 of the 60 units.
    Time::SetScale(2);
    Step(15);
    EXPECT_NEAR(scaled->position.x, 30, 1.0f);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheFromValueIsTakenWhenItRuns) {
    Node* node = Target();
    Tween::MoveLocal(*node, {100, 0, 0}, 0.5f).SetDelay(0.5f);
    Step(20);
    EXPECT_FLOAT_EQ(node->position.x, 0);
    node->position.x = 50;  // moved by the game while the tween waits
    // Ten frames use up the rest of the 30-frame delay and 15 are half of the move. Starting from
    // 50 that gives 75; a start value taken at creation would give 50.
    Step(10 + 15);
    EXPECT_NEAR(node->position.x, 75, 1.5f);
    Step(20);
    EXPECT_FLOAT_EQ(node->position.x, 100);
}

TEST_F(TweenTest, FromOverridesTheStartValue) {
    Node* node = Target();
    node->position = {500, 500, 0};
    // After one frame the node is near 100 / 60 = 1.7. Without From it would still be near 493,
    // having started at 500.
    Tween::MoveLocal(*node, {100, 0, 0}, 1.0f).From({0, 0, 0});
    Step(1);
    EXPECT_LT(node->position.x, 5);
    EXPECT_LT(node->position.y, 1);
}

TEST_F(TweenTest, TheEasingShapesTheWay) {
    Node* node = Target();
    // InQuart is the fourth power of time: 0.5 to the fourth is 1/16, and 160 / 16 = 10.
    Tween::MoveLocal(*node, {160, 0, 0}, 1.0f).SetEase(Ease::InQuart);
    Step(30);
    EXPECT_NEAR(node->position.x, 10, 1.0f);  // half the time, a sixteenth of the way
}

TEST_F(TweenTest, PingPongGoesBackAndForthAndCallsEachLeg) {
    Node* node = Target();
    int legs = 0, completed = 0;
    // The loop count is in legs, not round trips. Three legs go to 100, back to 0 and to 100
    // again, so an odd count ends on the target. OnStepComplete fires for the last leg too,
    // OnComplete once after it.
    Tween::MoveLocal(*node, {100, 0, 0}, 0.5f).SetLoop(TweenLoop::PingPong, 3).OnStepComplete([&legs] { ++legs; }).OnComplete([&completed] {
        ++completed;
    });
    // Legs of 30 frames: look seven frames into each, where the direction shows.
    Step(15);
    EXPECT_NEAR(node->position.x, 50, 4);
    EXPECT_EQ(legs, 0);
    Step(22);
    // Frame 37 is 7 frames into the way back: 100 - 23.3 = 76.7. A restart in place of a turn
    // would show 23.3.
    EXPECT_NEAR(node->position.x, 100 - 7 * 100 / 30.0f, 4);
    EXPECT_EQ(legs, 1);
    Step(30);
    EXPECT_NEAR(node->position.x, 7 * 100 / 30.0f, 4);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(completed, 0);
    Step(30);
    EXPECT_FLOAT_EQ(node->position.x, 100);
    EXPECT_EQ(legs, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, ARestartLoopRunsUntilKilled) {
    Node* node = Target();
    int legs = 0;
    // Without a count the loop has no end of its own, so the reference is still good when Kill is
    // called on it below.
    Tween& tween = Tween::MoveLocal(*node, {100, 0, 0}, 0.5f).SetLoop(TweenLoop::Restart).OnStepComplete([&legs] { ++legs; });
    // 135 frames are four whole legs of 30 and half of a fifth, hence four calls and a position
    // near 50.
    Step(30 * 4 + 15);
    EXPECT_EQ(legs, 4);
    EXPECT_NEAR(node->position.x, 50, 4);
    tween.Kill();
    // The count is read a frame after Kill, so the test does not demand that the tween vanishes at
    // once.
    Step();
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    float stopped = node->position.x;
    Step(10);
    EXPECT_FLOAT_EQ(node->position.x, stopped);
}

TEST_F(TweenTest, ATweenDiesWithItsNode) {
    Node* node = Target();
    node->CreateChild("Child");
    int calls = 0;
    // The move belongs to a child and the delayed call to the parent; destroying the parent must
    // silence both. The 120 frames that follow outlast both durations.
    Tween::MoveLocal(*node->Find("Child"), {100, 0, 0}, 1.0f).OnComplete([&calls] { ++calls; });
    Tween::DelayedCall(*node, 0.5f, [&calls] { ++calls; });
    Step(5);
    node->Destroy();
    Step(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayedCallWaitsItsTimeOnTheChosenClock) {
    Node* node = Target();
    std::vector<long> calledAt;
    Tween::DelayedCall(*node, 0.5f, [&calledAt] { calledAt.push_back(static_cast<long>(Time::state.frameCount)); });
    // The unscaled call stores its frame number negated, so one list shows both the order of the
    // calls and which clock each used. At half speed the scaled half second takes 60 frames, the
    // unscaled one 30.
    Tween::DelayedCall(*node, 0.5f, [&calledAt] { calledAt.push_back(-static_cast<long>(Time::state.frameCount)); }).Unscaled();
    Time::SetScale(0.5f);
    Step(90);
    ASSERT_EQ(calledAt.size(), 2u);
    EXPECT_NEAR(static_cast<double>(-calledAt[0]), 30, 1);  // the real-time call comes first
    EXPECT_NEAR(static_cast<double>(calledAt[1]), 60, 1);
}

TEST_F(TweenTest, KillAllStopsOneNodesTweensOfOneKindOrAll) {
    Node* node = Target();
    Node* other = AddRoot("Other");
    Tween::MoveLocal(*node, {100, 0, 0}, 1.0f);
    Tween::ScaleTo(*node, {2, 2}, 1.0f);
    Tween::MoveLocal(*other, {100, 0, 0}, 1.0f);
    Step(6);
    // Naming a property spares the node's other tweens: the scale runs on and is near 1.2 after 12
    // frames. The later call without a property ends that one too, and only the other node's move
    // is left.
    Tween::KillAll(*node, Tween::Property::Position);
    float x = node->position.x;
    Step(6);
    EXPECT_FLOAT_EQ(node->position.x, x);
    EXPECT_GT(node->scale.x, 1.1f);
    EXPECT_GT(other->position.x, x);
    Tween::KillAll(*node);
    float scale = node->scale.x;
    Step(6);
    EXPECT_FLOAT_EQ(node->scale.x, scale);
    EXPECT_EQ(Tween::ActiveCount(), 1u);
}

TEST_F(TweenTest, ACallbackMayStartTheNextTween) {
    Node* node = Target();
    Tween::MoveLocal(*node, {100, 0, 0}, 0.25f).OnComplete([node] {
        Tween::MoveLocal(*node, {100, 100, 0}, 0.25f).OnComplete([node] { Tween::FadeTo(*node, 0, 0.25f); });
    });
    // Three tweens of 15 frames need 45; the rest leaves room for frames spent handing over from
    // one to the next.
    Step(60);
    EXPECT_FLOAT_EQ(node->position.x, 100);
    EXPECT_FLOAT_EQ(node->position.y, 100);
    EXPECT_FLOAT_EQ(node->alpha, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

// Easing curves: both ends fixed, the back curves go past their ends, the others stay inside.
TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndKeepsItsShape) {
    struct Case {
        const char* name;
        Ease ease;
        bool overshoots;  // leaves [0, 1] somewhere in between
    };
    const Case cases[] = {
        {"linear", Ease::Linear, false},   {"inBack", Ease::InBack, true},      {"outBack", Ease::OutBack, true},
        {"inQuart", Ease::InQuart, false}, {"outQuart", Ease::OutQuart, false}, {"inOutQuart", Ease::InOutQuart, false},
        {"outExpo", Ease::OutExpo, false}, {"outCirc", Ease::OutCirc, false},   {"inOutSine", Ease::InOutSine, false},
        {"outSine", Ease::OutSine, false}, {"inSine", Ease::InSine, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(platform::ParseEase(c.name, parsed));
        EXPECT_EQ(parsed, c.ease);
        EXPECT_NEAR(platform::Evaluate(c.ease, 0), 0, 1e-5);
        EXPECT_NEAR(platform::Evaluate(c.ease, 1), 1, 1e-5);
        // Starting at the two ends of the range means only a sample outside [0, 1] can move them.
        float low = 0, high = 1;
        for (int i = 1; i < 100; ++i) {
            float v = platform::Evaluate(c.ease, static_cast<float>(i) / 100);
            EXPECT_FALSE(std::isnan(v));
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // The slack keeps rounding near the ends from counting as an overshoot. Comparing with the
        // flag also fails a back curve that stays inside.
        EXPECT_EQ(low < -1e-4f || high > 1 + 1e-4f, c.overshoots) << low << " .. " << high;
    }
    // The loop does not tell which side a curve leaves by: OutBack must rise above 1 late, InBack
    // dip below 0 early.
    EXPECT_GT(platform::Evaluate(Ease::OutBack, 0.7f), 1.05f);
    EXPECT_LT(platform::Evaluate(Ease::InBack, 0.3f), -0.05f);
    EXPECT_NEAR(platform::Evaluate(Ease::InOutQuart, 0.5f), 0.5f, 1e-5);
    // A refused name must leave the output alone. Names are case-sensitive: "outBack" parses
    // above, "OutBack" does not.
    Ease untouched = Ease::OutExpo;
    EXPECT_FALSE(platform::ParseEase("bounce", untouched));
    EXPECT_FALSE(platform::ParseEase("OutBack", untouched));
    EXPECT_EQ(untouched, Ease::OutExpo);
}

}  // namespace
