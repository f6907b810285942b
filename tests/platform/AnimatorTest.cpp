/*
 * Plays animations from test templates by stepping the engine a fixed number of frames, then reads
 * back the node's picture or transform, the current state's name and how often the probe's handler
 * ran. Sixty steps make one second, so each expected value follows from the step count and the
 * state's speed. One fixture covers states made of pictures on the game clock, the other covers
 * tween states with the game clock stopped. The probe component stands on the animated node
 * itself, where the handlers named in the data reach it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Animator.hpp"
#include "platform/DataError.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/EngineFixture.hpp"

using platform::Animator;
using platform::Node;
using platform::SceneLoader;
using platform::Sprite;
using platform::Time;
using testsupport::Probe;

namespace {

// Templates/Pig: "walk" loops Anim/walk (frames 0, 1, 2, 10) at 10 per second; "jump" plays
// Anim/jump (0, 1) once, calls Probe.Ping and goes back to walking; "fall" plays it once and stops.
class AnimatorTest : public testsupport::EngineFixture {
protected:
    // The stage is awake before the template is loaded into it, and no test wakes the pig
    // separately.
    void SetUp() override {
        EngineFixture::SetUp();
        Node* stage = AddRoot("Stage");
        stage->AwakeTree();
        pig_ = SceneLoader::Instantiate("Templates/Pig", stage);
        // A quarter of a frame in, so frame changes fall between steps.
        Step(3);
    }
    std::string Picture() const { return pig_->GetComponent<Sprite>()->Image(); }
    Animator& Anim() const { return *pig_->GetComponent<Animator>(); }
    // The component is looked up by its type name and cast without a check, so "Probe" must be the
    // test support's Probe.
    int Pings() const { return static_cast<Probe*>(pig_->GetComponentByType("Probe"))->pings; }
    /// The picture after each of the next frames of the animation (6 steps = 0.1 s each).
    std::vector<std::string> NextPictures(int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            Step(6);
            seen.push_back(Picture());
        }
        return seen;
    }

    Node* pig_ = nullptr;
};

// Sorted as text, 10 would come before 2. Five pictures take in the four frames, the jump back to
// 0 and one frame more.
TEST_F(AnimatorTest, TheDefaultStateLoopsItsFramesInNumberOrder) {
    EXPECT_EQ(Anim().CurrentState(), "walk");
    EXPECT_EQ(Picture(), "Anim/walk/0");
    EXPECT_EQ(NextPictures(5), (std::vector<std::string>{"Anim/walk/1", "Anim/walk/2", "Anim/walk/10", "Anim/walk/0", "Anim/walk/1"}));
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateWhichEndsWithItsHandlerAndNextState) {
    Anim().SetTrigger("hop");
    EXPECT_EQ(Anim().CurrentState(), "jump");
    EXPECT_EQ(Picture(), "Anim/jump/0");
    EXPECT_EQ(NextPictures(1), (std::vector<std::string>{"Anim/jump/1"}));
    EXPECT_EQ(Pings(), 0);
    // With the 6 steps before, 15 steps or 0.25 s have passed since the trigger. The jump lasts
    // 0.2 s, so walking is 0.05 s in and still on its first picture.
    Step(9);  // past the end (0.2 s)
    EXPECT_EQ(Anim().CurrentState(), "walk");
    EXPECT_EQ(Picture(), "Anim/walk/0");
    EXPECT_EQ(Pings(), 1);
    // Two more seconds of walking show that the handler ran once for the jump and does not run
    // again.
    Step(120);
    EXPECT_EQ(Pings(), 1);
}

// Two frames at 0.1 s each are over well within 30 steps. The state name becomes empty while the
// last picture stays, and another half second changes nothing.
TEST_F(AnimatorTest, AStateWithoutNextStopsOnItsLastFrame) {
    Anim().Play("fall");
    Step(30);
    EXPECT_EQ(Anim().CurrentState(), "");
    EXPECT_EQ(Picture(), "Anim/jump/1");
    Step(30);
    EXPECT_EQ(Picture(), "Anim/jump/1");
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndTheGameClockCounts) {
    Anim().speed = 0;
    Step(60);
    EXPECT_EQ(Picture(), "Anim/walk/0");
    // At double speed 3 steps count as 0.1 s, one whole frame, so the picture moves on by exactly
    // one.
    Anim().speed = 2;
    Step(3);
    EXPECT_EQ(Picture(), "Anim/walk/1");

    // With the game clock at zero the animator stands still, though its own speed is 2. Setting
    // unscaled moves it to real time, and the same 3 steps again bring one new picture.
    Time::SetScale(0);
    Step(60);
    EXPECT_EQ(Picture(), "Anim/walk/1");
    Anim().unscaled = true;
    Step(3);
    EXPECT_EQ(Picture(), "Anim/walk/2");
}

// A wrong name neither throws nor stops the running state; the only trace is a log line that holds
// the name.
TEST_F(AnimatorTest, UnknownStatesAndTriggersAreWarnedAboutAndChangeNothing) {
    Anim().Play("fly");
    Anim().SetTrigger("sing");
    EXPECT_EQ(Anim().CurrentState(), "walk");
    EXPECT_TRUE(Logged({"fly"}));
    EXPECT_TRUE(Logged({"sing"}));
}

TEST_F(AnimatorTest, BadAnimationDataIsALoadError) {
    struct Case {
        const char* templatePath;
        const char* piece;
    };
    const Case cases[] = {
        {"Templates/AnimNoPictures", "no pictures"}, {"Templates/AnimBadHandler", "Probe.Nope"}, {"Templates/AnimBadDefault", "run"},
        {"Templates/AnimBadProperty", "property"},   {"Templates/AnimEmptyState", "frames"},     {"Templates/AnimNoSpeed", "fps"},
    };
    // Each message must name the template, the faulty piece and a line, so that whoever edits the
    // data can find the spot. A template that loads is recorded as a failure without ending the
    // loop, so the remaining cases still run.
    for (const auto& c : cases) {
        try {
            SceneLoader::Instantiate(c.templatePath, pig_->Parent());
            ADD_FAILURE() << c.templatePath << " loaded";
        } catch (const platform::DataError& error) {
            std::string text = error.what();
            EXPECT_NE(text.find(c.templatePath), std::string::npos) << text;
            EXPECT_NE(text.find(c.piece), std::string::npos) << text;
            EXPECT_NE(text.find("line"), std::string::npos) << text;
        }
    }
}

// Templates/Popup: tween states on real time: "Visible" grows from 0 to 1 in 0.5 s, calls
// Probe.Ping and goes to "Idle", which swings between 1 and 1.2 every 0.5 s; "Drift" moves to
// (100, -50) over a second and starts again.
class AnimatorTweenTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Node* stage = AddRoot("Stage");
        stage->AwakeTree();
        popup_ = SceneLoader::Instantiate("Templates/Popup", stage);
        // Stopping the game clock proves that the tweens use real time: on game time the values
        // below would never move.
        Time::SetScale(0);  // the popup runs on real time
    }
    Animator& Anim() const { return *popup_->GetComponent<Animator>(); }
    int Pings() const { return static_cast<Probe*>(popup_->GetComponentByType("Probe"))->pings; }

    Node* popup_ = nullptr;
};

TEST_F(AnimatorTweenTest, ATweenStateDrivesTheNodeThenHandsOver) {
    EXPECT_FLOAT_EQ(popup_->scale.x, 0);
    Anim().Play("Visible");
    // Play alone leaves the scale at the start value; the steps move it on.
    EXPECT_FLOAT_EQ(popup_->scale.x, 0);
    // 15 steps are 0.25 s, half of the 0.5 s tween, so a linear rise from 0 to 1 stands at 0.5.
    Step(15);
    EXPECT_NEAR(popup_->scale.x, 0.5f, 0.01f);
    EXPECT_NEAR(popup_->scale.y, 0.5f, 0.01f);
    EXPECT_EQ(Pings(), 0);
    // Step 31 is just past the end at step 30. "Idle" may have begun to grow, by about 0.2 / 30 =
    // 0.007, which the tolerance of 0.02 allows.
    Step(16);
    EXPECT_EQ(Anim().CurrentState(), "Idle");
    EXPECT_EQ(Pings(), 1);
    EXPECT_NEAR(popup_->scale.x, 1, 0.02f);
}

TEST_F(AnimatorTweenTest, ALoopingTweenStateSwingsOrStartsOver) {
    struct Sample {
        int frames;  // since the state started
        float value;
    };
    Anim().Play("Idle");
    int at = 0;
    // "Idle" needs 30 steps each way: up to 1.2 at step 30, back to 1.0 at step 60 and up again,
    // so 75 gives 1.1 like 15. Sample frames count from the start of the state, so each round
    // steps only the difference from the last one.
    for (Sample sample : {Sample{15, 1.1f}, Sample{30, 1.2f}, Sample{45, 1.1f}, Sample{60, 1.0f}, Sample{75, 1.1f}}) {
        Step(sample.frames - at);
        at = sample.frames;
        EXPECT_NEAR(popup_->scale.x, sample.value, 0.01f) << "frame " << at;
    }
    Anim().Play("Drift");
    // 75 steps are 1.25 s. Starting over each second leaves a quarter of (100, -50), that is (25,
    // -12.5); a state that swung back would be at (75, -37.5).
    Step(75);  // a quarter into the second round
    EXPECT_NEAR(popup_->position.x, 25, 0.5f);
    EXPECT_NEAR(popup_->position.y, -12.5f, 0.5f);
    EXPECT_EQ(Pings(), 0);
}

}  // namespace
