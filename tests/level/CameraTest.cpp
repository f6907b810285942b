/*
 * Drives two camera components with simulated presses, moves and frames and checks the view they
 * end up with. A shared fixture points the resources at its own templates and puts static state
 * back around each test. Its two subclasses each load a world and run one frame, so the component
 * has started before a test sets a view, asks for a glide or feeds input. A view is the point the
 * camera looks at, so the world node stands at minus the view, multiplied by the zoom where there
 * is one.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameComponents.hpp"
#include "app/Statics.hpp"
#include "common/DialogAbs.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "level/CameraComponents.hpp"
#include "level/CameraController.hpp"
#include "level/CameraDragZoom.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/DataError.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Resources.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Button.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "support/EngineFixture.hpp"

using platform::Input;
using platform::Node;
using platform::Vec2;

namespace {

// Tolerance for views and zoom factors, which come out of float sums.
constexpr float kNear = 1e-3f;

/// The engine over the camera fixtures (tests/fixtures/camera), with the cameras registered and
/// the level values they read at their defaults.
class CameraFixture : public testsupport::EngineFixture {
protected:
    // The cameras must be registered before a template that uses them is instantiated. Mission 2
    // is chosen because mission 1 opens at a lower view of its own, which would upset tests that
    // expect to start at (0, 0).
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Resources::SetRoot(COBBLEFIELD_FIXTURES "/camera");
        RegisterCameraComponents();
        GameComponents::AnswerGameCalls();  // the cameras ask whether the factory tutorial runs
        ResetLevelValues();
        profileState.player.mission = 2;
    }
    // The values are static and outlive the test, so a panel or tutorial flag left set here would
    // freeze the cameras of the next one.
    void TearDown() override {
        ResetLevelValues();
        EngineFixture::TearDown();
    }
    static void ResetLevelValues() {
        Statics::Reset("CameraController.");
        Statics::Reset("CommonObjectScript.");
        Statics::Reset("DialogAbs.");  // an open panel holds the camera still
        Statics::Reset("VariableSystem.");
        factoryState.isHelp = false;
    }
    // A template with bad data throws out of this call; the zoom limit test relies on that.
    Node* World(const std::string& templateName) {
        return platform::SceneLoader::Instantiate("Templates/" + templateName, platform::SceneManager::SceneContainer());
    }
    /// Press, walk through the points one frame each, release at the last one.
    void Gesture(Vec2 from, const std::vector<Vec2>& through, Vec2 to) {
        Press(from);
        for (Vec2 p : through) MoveTo(p);
        Release(to);
    }
    // Compares each axis on its own, so a failure shows which one is off; the text names the case
    // within a table.
    static void ExpectAt(Vec2 actual, Vec2 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, kNear) << what;
        EXPECT_NEAR(actual.y, expected.y, kNear) << what;
    }
};

/// The factory floor: the level frame with its result button, a heads-up bar with a button and
/// the factory's own result button, and the world with one pad at (100, 50) under the camera.
class CameraControllerTest : public CameraFixture {
protected:
    // The frame and the bar must exist before the world loads: the controller looks up
    // Hud/ResultButton and logs a path that finds nothing. Both result buttons start hidden, so
    // that a test can watch one follow the other.
    void SetUp() override {
        CameraFixture::SetUp();
        Node* frame = AddRoot("CommonObject");
        frame->CreateChild("Btn_Result")->SetActive(false);
        Node* hud = AddRoot("Hud");
        hud->CreateChild("ResultButton")->SetActive(false);
        Node* pause = hud->CreateChild("Pause");
        // The click test presses here and slides 12 pixels, which stays well inside a button 100
        // pixels wide.
        pause->position = {-560, 300, 0};
        auto* button = pause->AddComponent<platform::Button>();
        button->width = button->height = 100;
        button->action = [this] { ++hudClicks_; };
        // The tree is built by hand, so it is woken by hand, once its children and components are
        // complete.
        hud->AwakeTree();
        world_ = World("FactoryWorld");
        camera_ = world_->GetComponent<CameraController>();
        pad_ = world_->Find("Pad")->GetComponent<testsupport::Probe>();
        // The controller's first frame resets IDPosition and isDrag. Run here, it cannot undo what
        // a test sets later.
        Step();
    }
    Vec2 View() const { return camera_->View(); }

    Node* world_ = nullptr;
    CameraController* camera_ = nullptr;
    testsupport::Probe* pad_ = nullptr;
    int hudClicks_ = 0;
};

TEST_F(CameraControllerTest, DraggingMovesTheWorldWithTheFingerAndStopsAtTheBounds) {
    // The view goes against the finger: 100 pixels to the right give -100. The bounds are 170
    // sideways and 110 up and down, so a move of 500 stops at 170, and the diagonal of 900 stops
    // on both axes at once.
    struct Case {
        Vec2 move;
        Vec2 view;
    };
    for (Case c : {Case{{100, 0}, {-100, 0}}, Case{{-60, 40}, {60, -40}}, Case{{500, 0}, {-170, 0}}, Case{{-500, 0}, {170, 0}},
                   Case{{0, 300}, {0, -110}}, Case{{0, -300}, {0, 110}}, Case{{-900, 900}, {170, -110}}}) {
        // Each case starts from the centre; otherwise it would go on from the bound where the last
        // one stopped.
        camera_->SetView({0, 0});
        Vec2 from{-400, -250};
        std::vector<Vec2> through;
        for (int i = 1; i <= 10; ++i)
            through.push_back({from.x + c.move.x * static_cast<float>(i) / 10, from.y + c.move.y * static_cast<float>(i) / 10});
        // The release repeats the last point, so it adds no movement of its own.
        Gesture(from, through, through.back());
        std::string what = "move " + std::to_string(c.move.x) + ", " + std::to_string(c.move.y);
        ExpectAt(View(), c.view, what);
        // The world node itself carries the move: it stands at minus the view.
        ExpectAt({world_->position.x, world_->position.y}, {-c.view.x, -c.view.y}, what);
        EXPECT_TRUE(levelState.camera.isDrag) << what;
    }
}

TEST_F(CameraControllerTest, APressThatStaysNearItsStartIsATapAndAnyLongerMoveIsADrag) {
    struct Case {
        const char* name;
        std::vector<Vec2> through;  // offsets from the press, one frame each
        Vec2 release;
        bool tap;
    };
    // A press becomes a drag once it is more than 10 pixels from its start, tested as a squared
    // distance over 100. An offset of (6, 6) gives 72 and stays a tap, (12, 0) gives 144 and is a
    // drag. "Out and back" ends where it began but passed 40 pixels on the way, and that is
    // remembered.
    const std::vector<Case> cases{
        {"still", {}, {0, 0}, true},
        {"0.6 by 0.4", {}, {0.6f, 0.4f}, true},
        {"jitter inside the threshold", {{4, -3}}, {6, 6}, true},
        {"straight along x", {{6, 0}}, {12, 0}, false},
        {"straight down, released in the frame it moved", {}, {0, -30}, false},
        {"out and back", {{40, 0}, {20, 0}}, {0, 0}, false},
    };
    Vec2 pad{100, 50};
    for (const Case& c : cases) {
        camera_->SetView({0, 0});
        // The probe keeps counting across the cases, so only the difference tells about this one.
        int before = pad_->pings;
        std::vector<Vec2> through;
        for (Vec2 o : c.through) through.push_back({pad.x + o.x, pad.y + o.y});
        Gesture(pad, through, {pad.x + c.release.x, pad.y + c.release.y});
        // The world follows the finger, so every release lands on the pad it began on.
        EXPECT_EQ(pad_->pings - before, c.tap ? 1 : 0) << c.name;
        EXPECT_EQ(CameraController::PressIsDrag(), !c.tap) << c.name;
        // This judges nothing but the two points it is given, so for "out and back" it answers
        // false although PressIsDrag answers true.
        EXPECT_EQ(CameraController::IsDragGesture({0, 0}, c.release), c.release.x * c.release.x + c.release.y * c.release.y > 100)
            << c.name;
    }
}

// Twelve pixels would be a drag on the world and cost the pad its click. On a button above the
// world the same press still clicks, and the view stays put.
TEST_F(CameraControllerTest, TheLevelFrameAboveTheWorldNeitherDragsItNorLosesItsClicks) {
    Gesture({-560, 300}, {{-554, 300}}, {-548, 300});
    EXPECT_EQ(hudClicks_, 1);
    ExpectAt(View(), {0, 0}, "after a 12 pixel press on the frame's button");
}

TEST_F(CameraControllerTest, AGlideGoesStraightToEachPresetViewAtFourHundredPixelsASecond) {
    // Pad centres of the factory floor (world pixels): every view keeps its whole pad on screen.
    const Vec2 pads[] = {{-183.0f, 186.0f}, {17.6f, 90.5f}, {214.5f, -2.5f}, {-561.3f, 67.6f}, {-357.0f, -58.1f}, {-93.6f, -220.0f}};
    // The distance that a glide covers in one frame.
    const float perFrame = CameraController::kGlideSpeed * kStep;
    for (int position = 0; position <= 7; ++position) {
        // Positions 0 and 7 start off centre, so that there is a way to go even if their preset
        // view is the centre itself.
        Vec2 start = position >= 1 && position <= 6 ? Vec2{0, 0} : Vec2{120, -80};
        camera_->SetView(start);
        CameraController::LookAt(position);
        Vec2 target = CameraController::PresetView(position);
        float distance = std::hypot(target.x - start.x, target.y - start.y);
        // A last, shorter stretch still takes a whole frame, hence the rounding up. The small
        // subtraction keeps float noise from adding a frame when the distance divides evenly. With
        // steps of 1/60 s, position 3 lies 186.64 pixels away at 6.667 a frame, which is 27.996
        // and so 28 frames.
        int expected = static_cast<int>(std::ceil(distance / perFrame - 1e-4f));
        int frames = 0;
        // The cap of 200 frames ends the loop for a glide that never arrives; the frame count
        // below then fails.
        while (frames < 200 && (std::abs(View().x - target.x) > kNear || std::abs(View().y - target.y) > kNear)) {
            Step();
            ++frames;
            // The arriving frame is left out, because it may be shorter than a full one.
            if (frames < expected) {
                // Still on the straight line from the start, exactly one frame's travel further.
                Vec2 v = View();
                EXPECT_NEAR(std::hypot(v.x - start.x, v.y - start.y), perFrame * static_cast<float>(frames), 0.01f) << position;
                // The cross product of the way travelled and the whole way is zero while the view
                // is on the line, and grows as it strays to either side.
                EXPECT_NEAR((v.x - start.x) * (target.y - start.y) - (v.y - start.y) * (target.x - start.x), 0, 0.5f) << position;
            }
        }
        std::string what = "position " + std::to_string(position);
        EXPECT_EQ(frames, expected) << what;
        ExpectAt(View(), target, what);
        // Ten further frames show that the glide neither overshoots nor drifts after arriving.
        Step(10);
        ExpectAt(View(), target, what + ", resting");
        if (position >= 1 && position <= 6) {
            Vec2 pad = pads[position - 1];
            // With 640 by 360 as half the screen, the pad's centre must stay 130 pixels away from
            // the side edges and 75 from the top and bottom, which leaves room for the pad around
            // it.
            EXPECT_LT(std::abs(pad.x - target.x), 640 - 130) << what;
            EXPECT_LT(std::abs(pad.y - target.y), 360 - 75) << what;
        }
    }
    // The loop takes its targets from PresetView itself and would accept altered ones; this pins
    // one view to fixed numbers.
    ExpectAt(CameraController::PresetView(3), {183.2747f, 35.27888f}, "the view of position 3");
}

// The stopped time must hold the glide, not drop it: the same request goes on to its target once
// the scale is back at 1.
TEST_F(CameraControllerTest, AGlideRunsOnGameTime) {
    CameraController::LookAt(2);
    platform::Time::SetScale(0);
    Step(30);
    ExpectAt(View(), {0, 0}, "paused");
    platform::Time::SetScale(1);
    Step(30);
    ExpectAt(View(), CameraController::PresetView(2), "running");
}

TEST_F(CameraControllerTest, ADragOnTheWorldTakesTheViewBackFromAGlide) {
    CameraController::LookAt(3);
    // Five frames leave the glide under way, since position 3 is much farther off than that.
    Step(5);
    Press({-400, -250});
    MoveTo({-390, -250});  // 10 pixels: still a possible tap, the glide goes on
    EXPECT_FALSE(levelState.camera.isDrag);
    MoveTo({-380, -250});  // now a drag: the finger holds the view from here
    EXPECT_TRUE(levelState.camera.isDrag);
    // Read after the drag has begun, so that the glide's own progress is part of the starting
    // value and only the last 30 pixels are measured.
    Vec2 held = View();
    MoveTo({-350, -250});
    Release({-350, -250});
    ExpectAt(View(), {held.x - 30, held.y}, "after the drag");
    // The glide must be cancelled, not merely suspended while the finger is down.
    Step(30);
    ExpectAt(View(), {held.x - 30, held.y}, "no glide afterwards");
}

TEST_F(CameraControllerTest, NothingMovesWhileAModalPanelIsOpenOrTheFactoryTutorialRuns) {
    struct Case {
        const char* name;
        bool* flag;
    };
    for (Case c : {Case{"modal panel", &DialogAbs::state.isViewPoppup}, Case{"factory tutorial", &factoryState.isHelp}}) {
        camera_->SetView({0, 0});
        // With isDrag set, the view follows the finger at once, even for the 10 pixels below,
        // which are not yet past the tap threshold. It also drops the glide that the previous case
        // asked for while frozen.
        levelState.camera.isDrag = true;
        Press({-400, -250});
        MoveTo({-390, -250});
        ExpectAt(View(), {-10, 0}, std::string(c.name) + ": dragging");
        // It starts under the held finger.
        *c.flag = true;
        MoveTo({-350, -250});
        ExpectAt(View(), {-10, 0}, std::string(c.name) + ": dragged while frozen");
        // It ends: the drag starts afresh from the finger instead of jumping.
        *c.flag = false;
        MoveTo({-340, -250});
        ExpectAt(View(), {-10, 0}, std::string(c.name) + ": first frame after");
        // Only the 10 pixels since the new start count, so the view goes from -10 to -20. Counting
        // the frozen moves too would have shifted it by 60.
        MoveTo({-330, -250});
        ExpectAt(View(), {-20, 0}, std::string(c.name) + ": dragging again");
        Release({-330, -250});

        *c.flag = true;
        // A glide asked for during the freeze must not begin while the flag is set, even over
        // sixty frames.
        CameraController::LookAt(1);
        Step(60);
        ExpectAt(View(), {-20, 0}, std::string(c.name) + ": glide while frozen");
        *c.flag = false;
    }
}

TEST_F(CameraControllerTest, TheFirstFrameResetsTheViewStateAndOpensTheFirstMissionLower) {
    struct Case {
        int mission;
        Vec2 view;
    };
    for (Case c : {Case{1, CameraController::kFirstMissionView}, Case{2, {40, -20}}}) {
        // One frame passes between removing the old world and loading the new one, so that the two
        // do not overlap.
        world_->Destroy();
        Step();
        profileState.player.mission = c.mission;
        // Values that differ from the ones a first frame sets, so that the reset can be seen.
        levelState.camera.IDPosition = 4;
        levelState.camera.isDrag = false;
        world_ = World("FactoryWorld");
        // Placed before its first frame, the node stands for a view of (40, -20). Mission 2 keeps
        // that view, while mission 1 replaces it with its own.
        world_->position = {-40, 20, 0};
        Step();
        std::string what = "mission " + std::to_string(c.mission);
        ExpectAt(world_->GetComponent<CameraController>()->View(), c.view, what);
        EXPECT_EQ(levelState.camera.IDPosition, 0) << what;
        EXPECT_TRUE(levelState.camera.isDrag) << what;
    }
}

TEST_F(CameraControllerTest, TheFactorysResultButtonShowsWhenTheFramesDoes) {
    Node* own = At("Hud/ResultButton");
    Step(3);
    EXPECT_FALSE(own->ActiveSelf());
    // The controller has to notice the change by itself: nothing but the frame's button is
    // touched, and one frame must be enough.
    At("CommonObject/Btn_Result")->SetActive(true);
    Step();
    EXPECT_TRUE(own->ActiveSelf());
}

// The path is looked up by a newly loaded world, so the bar has to be gone before that world
// appears. The log entry must name both the component and the path.
TEST_F(CameraControllerTest, AResultButtonPathThatFindsNothingIsLogged) {
    At("Hud")->Destroy();
    world_->Destroy();
    Step();
    World("FactoryWorld");
    Step();
    EXPECT_TRUE(Logged({"CameraController", "Hud/ResultButton"}));
}

/// A world under the pan-and-zoom view; the zoom buttons are the right (1) and middle (2) ones.
class CameraDragZoomTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        world_ = World("DragZoomWorld");
        view_ = world_->GetComponent<CameraDragZoom>();
        Step();
    }
    // The inverse of reading the view: at zoom 2 a view of (50, -30) puts the node at (-100, 60).
    void Place(Vec2 view) { world_->position = {-view.x * view_->Zoom(), -view.y * view_->Zoom(), 0}; }

    Node* world_ = nullptr;
    CameraDragZoom* view_ = nullptr;
};

TEST_F(CameraDragZoomTest, PanningSlidesFasterTheFartherThePointerAndStopsAtTheBounds) {
    struct Case {
        Vec2 pointer;   // offset from the press
        Vec2 perFrame;  // the view's move each frame
        Vec2 bound;     // where it stops
    };
    // The speed grows in proportion to the pointer's offset: 128 pixels sideways or 72 upwards
    // give 10 a frame, twice as much gives 20. The view moves against the pointer and stops at 160
    // sideways or 110 up and down.
    for (Case c : {Case{{128, 0}, {-10, 0}, {-160, 0}}, Case{{-256, 0}, {20, 0}, {160, 0}}, Case{{0, 72}, {0, -10}, {0, -110}},
                   Case{{0, -144}, {0, 20}, {0, 110}}}) {
        Place({0, 0});
        std::string what = "pointer " + std::to_string(c.pointer.x) + ", " + std::to_string(c.pointer.y);
        Press({0, 0});
        // The press only sets the point that offsets are measured from, so nothing moves yet.
        ExpectAt(view_->View(), {0, 0}, what + ", pressed");
        MoveTo(c.pointer);
        ExpectAt(view_->View(), c.perFrame, what + ", one frame");
        Step(2);
        ExpectAt(view_->View(), {c.perFrame.x * 3, c.perFrame.y * 3}, what + ", three frames");
        // Thirty frames at 10 pixels would cover 300, well past either bound.
        Step(30);
        ExpectAt(view_->View(), c.bound, what + ", at the bound");
        Release(c.pointer);
        Step(5);
        ExpectAt(view_->View(), c.bound, what + ", released");
        EXPECT_FALSE(view_->isPanning) << what;
    }
}

TEST_F(CameraDragZoomTest, ZoomingComesCloserOrBacksOffWithinItsLimitsAndKeepsTheView) {
    // A view off the centre, because a zoom that shifted the view would go unnoticed at (0, 0).
    Place({50, -30});
    Input::ButtonDown(1, {0, 0});
    Step();
    Input::PointerMove({0, 72});  // a tenth of the screen up: 0.4 units closer each frame
    Step();
    // The zoom is 10 divided by the distance, and one frame brings the distance from 10 down to
    // 9.6.
    EXPECT_NEAR(view_->Zoom(), 10.0f / 9.6f, kNear);
    ExpectAt(view_->View(), {50, -30}, "zooming in");
    // Zoom 2 means a distance of 5, which takes 13 frames at 0.4 each; the rest must not go beyond
    // the limit.
    Step(30);
    EXPECT_NEAR(view_->Zoom(), 2, kNear);
    Input::PointerMove({0, -72});
    Step(30);
    EXPECT_NEAR(view_->Zoom(), 1, kNear);
    ExpectAt(view_->View(), {50, -30}, "zoomed out");
    ExpectAt({world_->position.x, world_->position.y}, {-50, 30}, "the node at zoom 1");
    Input::ButtonUp(1, {0, -72});
    Step();
    EXPECT_FALSE(view_->isZooming);
}

TEST_F(CameraDragZoomTest, LettingGoOfTheZoomButtonEndsTheZoom) {
    for (int button : {1, 2}) {
        // The first button leaves the world enlarged, so the second has to start again from scale
        // 1.
        world_->scale = {1, 1};
        Input::ButtonDown(button, {0, 0});
        Step();
        Input::PointerMove({0, 72});
        Step(3);
        Input::ButtonUp(button, {0, 72});
        Step();
        float zoom = view_->Zoom();
        EXPECT_GT(zoom, 1) << "button " << button;
        Step(10);
        // Compared exactly on purpose: once the button is up, the zoom must not change at all.
        EXPECT_EQ(view_->Zoom(), zoom) << "button " << button;
        EXPECT_FALSE(view_->isZooming) << "button " << button;
    }
}

TEST_F(CameraDragZoomTest, NothingMovesWhileAModalPanelIsOpen) {
    // Set before the press, so both gestures run entirely under the open panel. The fixture's
    // reset clears it afterwards.
    DialogAbs::state.isViewPoppup = true;
    Press({0, 0});
    MoveTo({128, 0});
    Step(5);
    Release({128, 0});
    Input::ButtonDown(1, {0, 0});
    Step();
    Input::PointerMove({0, 72});
    Step(5);
    Input::ButtonUp(1, {0, 72});
    Step();
    ExpectAt(view_->View(), {0, 0}, "frozen");
    EXPECT_EQ(view_->Zoom(), 1);
}

TEST_F(CameraDragZoomTest, APanThatStartsOnAButtonOfTheWorldDoesNotClickIt) {
    Node* sign = world_->CreateChild("Sign");
    auto* button = sign->AddComponent<platform::Button>();
    button->width = button->height = 200;
    int clicks = 0;
    button->action = [&clicks] { ++clicks; };
    // The sign joins a world that is already running, so it has to be woken separately.
    sign->AwakeTree();
    // An offset of (3, 2) stays within the 10 pixel threshold and clicks; the 20 pixels of the
    // next gesture do not, so the count stays at 1.
    Gesture({0, 0}, {}, {3, 2});
    EXPECT_EQ(clicks, 1) << "a tap";
    Gesture({0, 0}, {{20, 0}}, {20, 0});
    EXPECT_EQ(clicks, 1) << "a pan";
}

TEST_F(CameraDragZoomTest, ZoomLimitsThatCannotHoldAreDataErrors) {
    struct Case {
        const char* file;
        const char* attribute;
    };
    // Each template breaks one limit, and the error must name both the attribute and the file so
    // that the data can be corrected.
    for (Case c : {Case{"ZoomAtZero", "minZoom"}, Case{"ZoomLimitsCrossed", "maxZoom"}}) {
        try {
            World(c.file);
            // Reached only if loading did not throw.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const platform::DataError& error) {
            EXPECT_EQ(error.Attribute(), c.attribute) << c.file;
            EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
        }
    }
}

}  // namespace
