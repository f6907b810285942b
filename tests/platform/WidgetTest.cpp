/*
 * Tests the widgets through simulated pointer input on a loaded scene, and the grid on nodes built
 * by hand. A press, move or release is given in scene coordinates, the widget under it reacts, and
 * the test reads the outcome from a probe's ping count, from a callback or from the node's scale
 * and position. Animations need frames to pass, so sizes are read after stepping.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "platform/widgets/Toggle.hpp"
#include "support/EngineFixture.hpp"

using platform::Button;
using platform::Node;
using platform::Vec2;
using testsupport::Probe;
using Strings = std::vector<std::string>;

namespace {

// Scenes/Widgets: UI/Plain (a 40 x 20 picture with a button of no size of its own) at (-300, 200),
// UI/Sized (a 100 x 60 button) at (0, 200), UI/Off (a disabled one) at (300, 200), UI/Switch (an
// 80 x 80 toggle, off, with a Checkmark child) at the centre; each with a probe for Probe.Ping.
class WidgetTest : public testsupport::EngineFixture {
protected:
    // The base class has to start the engine before a scene can be loaded.
    void SetUp() override {
        EngineFixture::SetUp();
        Load("Widgets");
    }
    // Neither the lookup nor the cast is checked, so the path must name a node of the scene that
    // carries a Probe.
    int Pings(const std::string& path) { return static_cast<Probe*>(At(path)->GetComponentByType("Probe"))->pings; }
    Node& Sized() { return *At("UI/Sized"); }
};

TEST_F(WidgetTest, AButtonClicksOnceWhenThePressIsReleasedOnIt) {
    // The button covers x from -50 to 50 and y from 170 to 230. Press and release hit different
    // points inside it, so a click does not need the pointer to stay still.
    Press({30, 210});
    EXPECT_EQ(Pings("UI/Sized"), 0);
    Step(5);
    EXPECT_EQ(Pings("UI/Sized"), 0);
    Release({-30, 190});
    EXPECT_EQ(Pings("UI/Sized"), 1);
    Step(5);
    EXPECT_EQ(Pings("UI/Sized"), 1);
}

TEST_F(WidgetTest, AReleaseAwayFromTheButtonCancelsTheClick) {
    Press({0, 200});
    MoveTo({0, 0});
    // Well outside the button. Where the pointer is on release decides, not where it has been: the
    // second half leaves the button too, but comes back and counts.
    Release({200, 0});
    EXPECT_EQ(Pings("UI/Sized"), 0);
    // Coming back onto the button before letting go is still a click.
    Press({0, 200});
    MoveTo({0, 400});
    MoveTo({10, 200});
    Release({10, 200});
    EXPECT_EQ(Pings("UI/Sized"), 1);
}

TEST_F(WidgetTest, ADisabledButtonNeitherShrinksNorClicks) {
    Node& off = *At("UI/Off");
    int actions = 0;
    // The probe and the action are separate receivers, and a disabled button must reach neither.
    off.GetComponent<Button>()->action = [&actions] { ++actions; };
    Press({300, 200});
    Step(10);
    EXPECT_FLOAT_EQ(off.scale.x, 1);
    Release({300, 200});
    EXPECT_EQ(Pings("UI/Off"), 0);
    EXPECT_EQ(actions, 0);
    // The same spot works once the button is enabled, which proves that the earlier press was on
    // target.
    off.GetComponent<Button>()->isEnabled = true;
    Click({300, 200});
    EXPECT_EQ(Pings("UI/Off"), 1);
    EXPECT_EQ(actions, 1);
}

// The whole picture is the button, not only its centre.
TEST_F(WidgetTest, AButtonWithoutASizeTakesThePicturesSize) {
    // The 40 x 20 picture reaches 20 to each side and 10 up and down: offsets (15, 7) and (-18,
    // -8) are inside, 25 to the right is outside.
    Click({-300 + 15, 200 + 7});
    EXPECT_EQ(Pings("UI/Plain"), 1);
    Click({-300 - 18, 200 - 8});
    EXPECT_EQ(Pings("UI/Plain"), 2);
    Click({-300 + 25, 200});
    EXPECT_EQ(Pings("UI/Plain"), 2);
}

TEST_F(WidgetTest, PressingShrinksTheButtonAndReleasingRestoresIt) {
    Press({0, 200});
    // Long enough for the shrink to finish; the pressed button rests at 0.92 of its size.
    StepSeconds(0.3f);
    EXPECT_NEAR(Sized().scale.x, 0.92f, 1e-4);
    Release({0, 200});
    StepSeconds(0.3f);
    EXPECT_NEAR(Sized().scale.x, 1, 1e-4);
    EXPECT_NEAR(Sized().scale.y, 1, 1e-4);
}

TEST_F(WidgetTest, QuickTapsLeaveTheButtonAtItsOwnSize) {
    // Set after loading, so a button that returned to a fixed 1 would fail. One that took its
    // half-shrunk scale as its own size at every tap would drift away from 1.5 over the eight
    // taps.
    Sized().scale = {1.5f, 1.5f};
    for (int i = 0; i < 8; ++i) {
        Click({0, 200});
        Step();
    }
    StepSeconds(1);
    EXPECT_EQ(Pings("UI/Sized"), 8);
    EXPECT_NEAR(Sized().scale.x, 1.5f, 1e-3);
    EXPECT_NEAR(Sized().scale.y, 1.5f, 1e-3);
}

TEST_F(WidgetTest, AToggleFlipsShowsItsCheckmarkAndReportsEachChange) {
    auto* toggle = At("UI/Switch")->GetComponent<platform::Toggle>();
    std::vector<bool> seen;
    toggle->action = [&seen](bool on) { seen.push_back(on); };
    Node* mark = At("UI/Switch")->Find("Checkmark");
    EXPECT_FALSE(toggle->Value());
    EXPECT_FALSE(mark->ActiveSelf());

    Click({0, 0});
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(mark->ActiveSelf());
    // The mark was inactive from the start, so its Awake comes with the first switch-on, together
    // with OnEnable.
    EXPECT_EQ(Count("Checkmark.Awake"), 1);
    EXPECT_EQ(Count("Checkmark.OnEnable"), 1);
    Click({0, 0});
    EXPECT_FALSE(toggle->Value());
    EXPECT_FALSE(mark->ActiveSelf());
    // The callback gets the new value, not the old one, and the probe is pinged for switching off
    // as well as on.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(Pings("UI/Switch"), 2);

    // Set from code without telling anyone; a disabled toggle ignores clicks.
    toggle->SetValue(true, false);
    EXPECT_TRUE(mark->ActiveSelf());
    toggle->isEnabled = false;
    Click({0, 0});
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(Pings("UI/Switch"), 2);
}

TEST_F(WidgetTest, AGridLaysOutItsActiveChildrenCellByCell) {
    Node* holder = AddRoot("Holder");
    auto* grid = holder->AddComponent<platform::Grid>();
    grid->cellWidth = 50;
    grid->cellHeight = 40;
    grid->maxPerLine = 3;
    for (int i = 0; i < 6; ++i) holder->CreateChild("Cell" + std::to_string(i));
    // Switched off before the tree wakes, so the first layout already leaves it out and closes the
    // gap.
    holder->Find("Cell1")->SetActive(false);
    holder->AwakeTree();
    Step();
    struct Expected {
        const char* name;
        float x, y;
    };
    // Cells are numbered over the active children only: Cell4 is the fourth of them, slot 3, which
    // is column 3 % 3 = 0 in row 3 / 3 = 1. Rows go down, so y is -40.
    for (const auto& e : {Expected{"Cell0", 0, 0}, Expected{"Cell2", 50, 0}, Expected{"Cell3", 100, 0}, Expected{"Cell4", 0, -40},
                          Expected{"Cell5", 50, -40}}) {
        EXPECT_FLOAT_EQ(holder->Find(e.name)->position.x, e.x) << e.name;
        EXPECT_FLOAT_EQ(holder->Find(e.name)->position.y, e.y) << e.name;
    }
    // Columns instead of rows, on request at the end of a frame.
    grid->vertical = true;
    // Changing a setting does not move anything by itself; this flag asks for a new layout, and
    // the grid clears it when done. Now slots fill downwards: Cell3 in slot 2 is at y = -80, Cell4
    // in slot 3 opens the next column.
    grid->repositionNow = true;
    Step();
    EXPECT_FLOAT_EQ(holder->Find("Cell3")->position.x, 0);
    EXPECT_FLOAT_EQ(holder->Find("Cell3")->position.y, -80);
    EXPECT_FLOAT_EQ(holder->Find("Cell4")->position.x, 50);
    EXPECT_FLOAT_EQ(holder->Find("Cell4")->position.y, 0);
    EXPECT_FALSE(grid->repositionNow);
}

TEST_F(WidgetTest, ALabelsAlignmentSetsItsPivot) {
    auto* label = At("UI/Caption")->GetComponent<platform::Label>();
    EXPECT_EQ(label->Text(), "Left");
    EXPECT_EQ(label->align, platform::TextAlign::Left);
    // A pivot of 0 puts the left edge of the text on the node's position.
    EXPECT_FLOAT_EQ(label->pivot.x, 0);
}

}  // namespace
