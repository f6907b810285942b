#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/GameFixture.hpp"

namespace {

using platform::Node;

class MapLayout : public testsupport::GameFixture {};

// The map is a row of panels, each with its own nodes; a node near a join reaches over the next
// panel's picture, which must not be drawn over it.
TEST_F(MapLayout, NoPanelPictureIsDrawnOverAnotherPanelsNode) {
    GoToMap();
    Node* builder = platform::SceneManager::FindPath("UI Root/Mission/ScrollPanel/MapBuilder");
    ASSERT_NE(builder, nullptr);
    std::vector<const platform::Sprite*> panels;
    for (const auto& child : builder->Children())
        if (auto* picture = child->GetComponent<platform::Sprite>()) panels.push_back(picture);
    ASSERT_EQ(panels.size(), 8u);
    int nodes = 0;
    for (size_t ownIndex = 0; ownIndex < panels.size(); ++ownIndex) {
        const platform::Sprite* own = panels[ownIndex];
        Node* items = own->GetNode().Find("MissionItem");
        ASSERT_NE(items, nullptr);
        for (const auto& item : items->Children()) {
            Node* button = item->Find("Button");
            ASSERT_NE(button, nullptr) << item->Path();
            const auto* node = button->GetComponent<platform::Sprite>();
            ++nodes;
            for (size_t otherIndex = 0; otherIndex < panels.size(); ++otherIndex) {
                const platform::Sprite* other = panels[otherIndex];
                if (other == own || other->ScreenBounds().Intersect(node->ScreenBounds()).Empty()) continue;
                // Pictures of one depth are drawn in the order of the scene, the later on top.
                bool drawnOver = other->depth > node->depth || (other->depth == node->depth && otherIndex > ownIndex);
                EXPECT_FALSE(drawnOver) << "node " << item->name << " is cut by the picture of " << other->GetNode().name;
            }
        }
    }
    EXPECT_EQ(nodes, 100);
}

}  // namespace
