/*
 * Feeds pointer, mouse button and key events straight into Input and checks what game code would
 * read before and after Step moves on by a frame. One part separates flags that clear with the
 * frame from states that stay, another keeps the mouse buttons apart. The last test runs a press
 * through a real button and lets a component on its parent node cancel it.
 */
#include <gtest/gtest.h>

#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "support/EngineFixture.hpp"

using platform::Input;
using platform::Node;

namespace {

class EngineInputTest : public testsupport::EngineFixture {};

// What the game reads in a frame: flags that last one frame, states that last until changed.
TEST_F(EngineInputTest, PressesAndReleasesLastOneFrameHoldsLastUntilLetGo) {
    Input::PointerDown({10, 20});
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The next frame clears the press flag, while the button still counts as held.
    Step();
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::GetMouseButton(0));
    // A move changes the current position but not where the press began: x is now 30 against 10.
    Input::PointerMove({30, 40});
    EXPECT_FLOAT_EQ(Input::PointerPosition().x, 30);
    EXPECT_FLOAT_EQ(Input::PointerPressPosition().x, 10);
    Input::PointerUp({35, 45});
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::PointerHeld());
    Step();
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
    // The position given with the release outlives the frame in which the release was flagged.
    EXPECT_FLOAT_EQ(Input::PointerPosition().y, 45);

    Input::KeyDown("Escape");
    Input::KeyDown("x");
    // Escape is read as the back action, other keys by their name.
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyDown("x"));
    EXPECT_FALSE(Input::GetKeyDown("y"));
    Step();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(Input::GetKeyDown("x"));
}

TEST_F(EngineInputTest, TheOtherMouseButtonsAreTheirOwnAndUnknownOnesAreIgnored) {
    Input::ButtonDown(1, {5, 5});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
    // PointerHeld follows button 0, so holding button 1 must not look like a touch.
    EXPECT_FALSE(Input::PointerHeld());
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Input::ButtonUp(1, {6, 6});
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // -1 and 3 lie just outside the buttons 0 to 2, and 99 far outside. Neither the down nor the
    // up may leave a trace.
    for (int button : {-1, 3, 99}) {
        Input::ButtonDown(button, {0, 0});
        EXPECT_FALSE(Input::GetMouseButton(button)) << button;
        EXPECT_FALSE(Input::GetMouseButtonDown(button)) << button;
        Input::ButtonUp(button, {0, 0});
        EXPECT_FALSE(Input::GetMouseButtonUp(button)) << button;
    }
    EXPECT_FALSE(Input::PointerHeld());
    // Button 0 is the primary pointer.
    Input::ButtonDown(0, {1, 2});
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FLOAT_EQ(Input::PointerPressPosition().y, 2);
}

// A camera being dragged takes back the press that started on a button of the world.
TEST_F(EngineInputTest, AComponentAboveMayTakeBackAPress) {
    // Sits on World, the parent of the button's node, and answers through CancelsPress whether a
    // press below it must be dropped.
    struct Camera final : platform::Component {
        bool dragging = false;
        bool CancelsPress() const override { return dragging; }
    };
    Node* world = AddRoot("World");
    auto* camera = world->AddComponent<Camera>();
    Node* sign = world->CreateChild("Sign");
    auto* button = sign->AddComponent<platform::Button>();
    button->width = button->height = 100;
    int clicks = 0;
    button->action = [&clicks] { ++clicks; };
    world->AwakeTree();

    // An ordinary click first proves that the button works, so a count still at 1 later can be put
    // down to the cancelling.
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    Press({0, 0});
    // Long enough for the pressed sign to shrink visibly, which shows that the press had taken
    // hold.
    StepSeconds(0.2f);
    EXPECT_LT(sign->scale.x, 0.95f);
    // True for a single frame. The press must stay cancelled even though the flag is false again
    // before the release.
    camera->dragging = true;
    Step();
    camera->dragging = false;
    Release({0, 0});
    EXPECT_EQ(clicks, 1);
    // A cancelled press must also let the sign grow back to full size.
    StepSeconds(0.3f);
    EXPECT_NEAR(sign->scale.x, 1, 1e-3);
}

}  // namespace
