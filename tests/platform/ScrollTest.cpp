#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/ScrollView.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/EngineFixture.hpp"

using platform::Node;
using platform::Panel;
using platform::Rect;
using platform::ScrollView;
using platform::Vec2;

namespace {

class ScrollTest : public testsupport::EngineFixture {
protected:
    /// A clipping window of the given size at the centre with 100 x 100 items at the given
    /// centres (in the window's own space).
    Node* Window(Vec2 size, const std::vector<Vec2>& items, bool vertical = false) {
        Node* scroll = AddRoot("Scroll");
        panel_ = scroll->AddComponent<Panel>();
        panel_->clip = true;
        panel_->clipSize = size;
        view_ = scroll->AddComponent<ScrollView>();
        view_->horizontal = !vertical;
        view_->vertical = vertical;
        for (size_t i = 0; i < items.size(); ++i) {
            Node* item = scroll->CreateChild("Item" + std::to_string(i));
            item->position = {items[i].x, items[i].y, 0};
            auto* sprite = item->AddComponent<platform::Sprite>();
            sprite->width = sprite->height = 100;
        }
        scroll->AwakeTree();
        return scroll;
    }
    /// A 400 x 200 window over a row of ten items from -200 to 800; Item2 (0 .. 100) is a button.
    Node* Row() {
        std::vector<Vec2> items;
        for (int i = 0; i < 10; ++i) items.push_back({-150.0f + 100.0f * static_cast<float>(i), 0});
        Node* scroll = Window({400, 200}, items);
        auto* button = scroll->Find("Item2")->AddComponent<platform::Button>();
        button->action = [this] { ++clicks_; };
        scroll->Find("Item2")->AwakeTree();
        return scroll;
    }
    void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Release(to);
    }

    Panel* panel_ = nullptr;
    ScrollView* view_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ScrollTest, DraggingSlidesTheContentWhileTheWindowStaysPut) {
    Node* scroll = Row();
    Rect before = panel_->ClipRect();
    Drag({150, 0}, {-150, 0}, 10);
    EXPECT_NEAR(scroll->position.x, -300, 1e-3);
    EXPECT_FLOAT_EQ(scroll->position.y, 0);
    EXPECT_NEAR(panel_->clipOffset.x, 300, 1e-3);
    Rect after = panel_->ClipRect();
    EXPECT_NEAR(after.left, before.left, 1e-3);
    EXPECT_NEAR(after.right, before.right, 1e-3);
    // Inside the content: no spring back.
    StepSeconds(1);
    EXPECT_NEAR(scroll->position.x, -300, 1e-3);
}

TEST_F(ScrollTest, ADragPastTenPixelsCancelsTheButtonPress) {
    Node* scroll = Row();
    Node* item = scroll->Find("Item2");
    Press({50, 0});
    StepSeconds(0.2f);
    EXPECT_LT(item->scale.x, 0.95f);
    MoveTo({20, 0});
    Release({20, 0});  // still over the button, which moved with the content
    EXPECT_EQ(clicks_, 0);
    EXPECT_NEAR(scroll->position.x, -30, 1e-3);
    StepSeconds(0.5f);
    EXPECT_NEAR(item->scale.x, 1, 1e-3);
}

TEST_F(ScrollTest, ASmallWobbleIsStillAClick) {
    Node* scroll = Row();
    Press({50, 0});
    MoveTo({56, 4});
    MoveTo({58, -3});
    Release({58, -3});
    EXPECT_EQ(clicks_, 1);
    EXPECT_FLOAT_EQ(scroll->position.x, 0);
}

TEST_F(ScrollTest, PulledPastAnEdgeTheContentFollowsAtHalfSpeedAndSpringsBack) {
    Node* scroll = Row();
    Press({-100, 0});
    for (int i = 1; i <= 10; ++i) MoveTo({-100.0f + 20.0f * static_cast<float>(i), 0});
    // The first 20 px are inside the content, the other 180 past its edge.
    EXPECT_NEAR(scroll->position.x, 20 + 180 / 2, 1e-3);
    StepSeconds(1);
    EXPECT_NEAR(scroll->position.x, 110, 1e-3);  // held: no spring back yet
    Release({100, 0});
    StepSeconds(1);
    EXPECT_NEAR(scroll->position.x, 0, 0.01);
    EXPECT_NEAR(panel_->clipOffset.x, 0, 0.01);
}

// Content smaller than the window rests at the start of the list: its left edge, or its top.
TEST_F(ScrollTest, ShortContentRestsAtTheStartOfTheList) {
    struct Case {
        const char* what;
        bool vertical;
        std::vector<Vec2> items;
        Vec2 expected;  // where the scroll node settles
    };
    const Case cases[] = {
        {"a row already at the left", false, {{-150, 0}, {-50, 0}}, {0, 0}},
        {"a row that starts right of the left edge", false, {{-100, 0}, {0, 0}}, {-50, 0}},
        {"a column already at the top", true, {{0, 150}, {0, 50}}, {0, 0}},
        {"a column that starts below the top", true, {{0, 100}, {0, 0}}, {0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* scroll = Window({400, 400}, c.items, c.vertical);
        StepSeconds(1);
        EXPECT_NEAR(scroll->position.x, c.expected.x, 0.01);
        EXPECT_NEAR(scroll->position.y, c.expected.y, 0.01);
        scroll->Destroy();
        Step();
    }
}

}  // namespace
