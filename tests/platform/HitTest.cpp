/*
 * Builds small trees of overlapping boxes and asks Engine::HitTest which widget takes a point. The
 * cases show the precedence: panel depth first, then widget depth, then tree order, with clipped,
 * inactive, disabled, non-catching and empty boxes passed over. Each case gets a root of its own,
 * which is destroyed before the next one is built. The last test checks the same rule through real
 * clicks.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/EngineFixture.hpp"

using platform::Engine;
using platform::Node;
using platform::Vec2;

namespace {

class HitTest : public testsupport::EngineFixture {
protected:
    /// A box that catches input: a picture with a collider, or a button.
    Node* Box(Node& parent, const std::string& name, Vec2 at, float size, int depth = 0, bool button = false) {
        // The position is the centre of the box: size 100 at the origin covers -50 to 50 both
        // ways.
        Node* node = parent.CreateChild(name);
        node->position = {at.x, at.y, 0};
        platform::Widget* widget = nullptr;
        if (button) {
            auto* b = node->AddComponent<platform::Button>();
            b->pressScaleEnabled = false;
            widget = b;
        } else {
            auto* sprite = node->AddComponent<platform::Sprite>();
            // Needed for the picture to be hit at all; a case below switches it off and expects
            // the box beneath.
            sprite->catchInput = true;
            widget = sprite;
        }
        widget->width = widget->height = size;
        widget->depth = depth;
        return node;
    }
    platform::Panel* PanelOn(Node& node, int depth) {
        auto* panel = node.AddComponent<platform::Panel>();
        panel->depth = depth;
        return panel;
    }
    std::string HitAt(Vec2 at) {
        platform::Widget* hit = Engine::HitTest(at);
        // The brackets keep a miss from being mistaken for a node's name.
        return hit ? hit->GetNode().name : "(nothing)";
    }
};

TEST_F(HitTest, TheTopmostCatchingWidgetTakesThePoint) {
    struct Case {
        const char* what;
        std::function<void(Node& root)> build;  // "A" and "B" overlap at the origin
        const char* expected;
    };
    const Case cases[] = {
        {"the later of two siblings",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             // Same depth and same place, so being later in the tree decides.
             Box(r, "B", {0, 0}, 100);
         },
         "B"},
        {"a child over its parent",
         [this](Node& r) {
             Box(*Box(r, "A", {0, 0}, 100), "B", {0, 0}, 50);
         },
         "B"},
        {"a higher widget depth over a later sibling",
         [this](Node& r) {
             // Depth 5 against 0 outweighs B's later place in the tree.
             Box(r, "A", {0, 0}, 100, 5);
             Box(r, "B", {0, 0}, 100, 0);
         },
         "A"},
        {"a higher panel depth over any widget depth",
         [this](Node& r) {
             Node* high = r.CreateChild("HighPanel");
             PanelOn(*high, 10);
             // B has both the higher widget depth and the later place, so nothing but the panel
             // depth can make A win. Widget depths count between widgets of equal panel depth.
             Box(*high, "A", {0, 0}, 100, 0);
             Node* low = r.CreateChild("LowPanel");
             PanelOn(*low, 0);
             Box(*low, "B", {0, 0}, 100, 50);
         },
         "A"},
        {"a widget clipped away by its panel",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             Node* clipped = r.CreateChild("Clipped");
             auto* panel = PanelOn(*clipped, 5);
             panel->clip = true;
             panel->clipSize = {40, 40};
             // Moves the 40 by 40 clip to x 80 to 120. B itself covers the tested point and its
             // panel is higher, but the clip leaves that part out.
             panel->clipOffset = {100, 0};
             Box(*clipped, "B", {0, 0}, 100);
         },
         "A"},
        {"a widget inside its panel's clip",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             Node* clipped = r.CreateChild("Clipped");
             auto* panel = PanelOn(*clipped, 5);
             panel->clip = true;
             // Without an offset the clip covers -20 to 20 both ways, which includes the tested
             // point.
             panel->clipSize = {40, 40};
             Box(*clipped, "B", {0, 0}, 100);
         },
         "B"},
        {"an inactive widget",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             Box(r, "B", {0, 0}, 100)->SetActive(false);
         },
         "A"},
        {"a picture that does not catch input",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             Box(r, "B", {0, 0}, 100)->GetComponent<platform::Sprite>()->catchInput = false;
         },
         "A"},
        {"a disabled button",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             // The depth of 0 is spelled out just to reach the last argument, which makes B a
             // button.
             Box(r, "B", {0, 0}, 100, 0, true)->GetComponent<platform::Button>()->isEnabled = false;
         },
         "A"},
        {"a box scaled and moved by its parent",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             Node* holder = r.CreateChild("Holder");
             holder->position = {-60, 0, 0};
             // Both parts of the parent's transform matter: moved but not scaled, B would cover x
             // -80 to -40 and miss the point at -10.
             holder->scale = {3, 3};
             Box(*holder, "B", {0, 0}, 40);  // covers -120 .. 0
         },
         "B"},
        {"a box scaled to nothing",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             // A scale of 0 in one direction leaves no area and cannot be inverted to bring the
             // point into the box's own space, so the box must count as missed.
             Box(r, "B", {0, 0}, 100)->scale = {0, 1};
         },
         "A"},
        {"a box without a size",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             // Centred exactly on the tested point, so only its missing size can keep it from
             // being hit.
             Box(r, "B", {-10, 10}, 0);
         },
         "A"},
        {"a box that ends before the point",
         [this](Node& r) {
             Box(r, "A", {0, 0}, 100);
             // Covers x 150 to 250, well away from the point.
             Box(r, "B", {200, 0}, 100);
         },
         "A"},
        {"nothing at all", [](Node&) {}, "(nothing)"},
    };
    for (const Case& c : cases) {
        Node* root = AddRoot("Root");
        c.build(*root);
        root->AwakeTree();
        // The point lies off centre, so the position and the extent of a box both play a part.
        EXPECT_EQ(HitAt({-10, 10}), c.expected) << c.what;
        root->Destroy();
        // Destroyed nodes go at the end of a frame; the step clears this tree away before the next
        // case builds its own.
        Step();
    }
}

TEST_F(HitTest, ABackdropSwallowsThePressMeantForAButtonBeneath) {
    Node* root = AddRoot("Root");
    int clicks = 0;
    Box(*root, "Button", {0, 0}, 100, 0, true)->GetComponent<platform::Button>()->action = [&clicks] { ++clicks; };
    // Later in the tree at the same depth, and large enough to cover the button.
    Node* backdrop = Box(*root, "Backdrop", {0, 0}, 1280);
    root->AwakeTree();
    Click({0, 0});
    // The backdrop has no action of its own, yet the click must not fall through to the button.
    EXPECT_EQ(clicks, 0);
    // With the backdrop off the same click arrives, which shows that the button worked all along.
    backdrop->SetActive(false);
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
