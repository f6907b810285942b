/*
 * Measures sprites on screen to check that the level frame leaves the machines' breakdown badges
 * in view. The parts of the top row must stay within a band at the top edge, and no badge may
 * overlap them or the weather part.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "factory/FactoryFixture.hpp"
#include "factory/MachineController.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Sprite.hpp"

namespace {

using factorytest::FactoryFixture;
using platform::Node;
using platform::Rect;

// The top row of the level frame: it keeps to a slim band so the places can show what matters
// below it.
const char* const kTopRow[] = {"FrameObject/Fr_days", "FrameObject/Fr_dollar", "FrameObject/Fr_diamond",
                               "FrameObject/Fr_star", "Btn_Diamond",           "Btn_Pause"};
// Screen y grows upwards, so with a band of 86 the lowest edge allowed is 360 - 86 = 274.
constexpr float kScreenTop = 360;
constexpr float kBand = 86;

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. A
// missing node is reported by name and yields a default rectangle, so the caller can go on.
Rect FrameBounds(const std::string& part) {
    Node* node = platform::SceneManager::FindPath("CommonObject/" + part);
    EXPECT_NE(node, nullptr) << part;
    auto* sprite = node ? node->GetComponent<platform::Sprite>() : nullptr;
    return sprite ? sprite->ScreenBounds() : Rect{};
}

class HudLayout : public FactoryFixture {};

TEST_F(HudLayout, TheTopRowKeepsToItsBandAndNoBrokenMachinesBadgeIsUnderIt) {
    PlayInFactory(13);  // every given machine starts broken
    StepSeconds(1);
    for (const char* part : kTopRow) EXPECT_GE(FrameBounds(part).bottom, kScreenTop - kBand) << part << " reaches below the top band";
    // Positions without a machine or badge are skipped, so the final count of 3 keeps the test
    // from passing when no badge was found to compare.
    int badges = 0;
    for (int position = 1; position <= 6; ++position) {
        MachineController* machine = MachineAt(position);
        Node* badge = machine ? machine->GetNode().Find("IconFail") : nullptr;
        if (!badge) continue;
        ++badges;
        Rect shown = badge->GetComponent<platform::Sprite>()->ScreenBounds();
        for (const char* part : kTopRow)
            EXPECT_TRUE(shown.Intersect(FrameBounds(part)).Empty()) << "the badge on position " << position << " is under " << part;
        EXPECT_TRUE(shown.Intersect(FrameBounds("FrameObject/Fr_weather")).Empty()) << "the badge on position " << position;
    }
    EXPECT_EQ(badges, 3);
}

}  // namespace
