/*
 * Samples a walking sprite's screen rectangle in the menu every tenth of a second and fails as
 * soon as it overlaps either of two picture buttons.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/GameFixture.hpp"

namespace {

// A path that finds nothing records a failure and gives a default rectangle, so null is not
// dereferenced.
platform::Rect Bounds(const std::string& path) {
    platform::Node* node = platform::SceneManager::FindPath(path);
    EXPECT_NE(node, nullptr) << path;
    auto* sprite = node ? node->GetComponent<platform::Sprite>() : nullptr;
    return sprite ? sprite->ScreenBounds() : platform::Rect{};
}

class TitleLayout : public testsupport::GameFixture {};

// The walking pig goes to and fro between the two picture buttons, never under either of them.
TEST_F(TitleLayout, ThePigWalksBetweenTheButtonsNotUnderThem) {
    GoToMenu();
    const std::string pig = "UI Root/Menu/BackgroundMenu/back1/heo/lon";
    float leftmost = 1e9f, rightmost = -1e9f;
    // 140 samples of 0.1 s watch the walk for 14 seconds.
    for (int sample = 0; sample < 14 * 10; ++sample) {
        StepSeconds(0.1f);
        platform::Rect walker = Bounds(pig);
        leftmost = std::min(leftmost, walker.left);
        rightmost = std::max(rightmost, walker.right);
        for (const char* button : {"UI Root/Menu/MoreGame", "UI Root/Menu/Feedback"})
            ASSERT_TRUE(walker.Intersect(Bounds(button)).Empty())
                << "the pig is under " << button << " after " << static_cast<float>(sample + 1) * 0.1f << " s";
    }
    // Without this, a pig standing still beside the buttons would pass.
    EXPECT_GT(rightmost - leftmost, 500) << "the pig still walks across the field";
}

}  // namespace
