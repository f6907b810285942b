/*
 * Lays a board picture and one or two texts under a single probe node and checks what the layout
 * audit reports for that node, in both a faulty and a fitting arrangement. Each test fills the
 * node through Picture and Text, wakes its tree, measures, then moves or rewrites the same nodes
 * and measures again. The last test uses two pictures instead and measures how much of one the
 * other hides.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/GameFixture.hpp"
#include "support/LayoutAudit.hpp"

namespace {

// The audit itself, on a small dialog laid over the title screen: it must see the faults a player
// sees, and only those.
class LayoutAuditTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GoToMenu();
        dialog = platform::SceneManager::SceneContainer()->CreateChild("Probe");
        dialog->AddComponent<platform::Panel>()->depth = 1000;  // over everything of the title
    }
    // The picture is square, and `at` is relative to the probe node, so moving the dialog moves
    // its pictures and texts together.
    platform::Sprite* Picture(const std::string& name, platform::Vec3 at, float size, const char* image = "Common/ui/panel") {
        platform::Node* node = dialog->CreateChild(name);
        node->position = at;
        auto* picture = node->AddComponent<platform::Sprite>();
        picture->SetImage(image);
        picture->width = picture->height = size;
        return picture;
    }
    // Each label gets a node of its own, placed at the probe's centre until the test moves it
    // through GetNode().
    platform::Label* Text(const std::string& text) {
        auto* label = dialog->CreateChild("Text")->AddComponent<platform::Label>();
        label->SetText(text);
        return label;
    }
    // The audit covers the whole canvas, the title screen included, so only lines naming a path
    // below the probe are kept. It draws the frame first, so a changed text or position counts at
    // once, with no step in between.
    std::vector<std::string> FaultsOfTheProbe() {
        std::vector<std::string> ours;
        for (const std::string& fault : testsupport::LayoutAudit::Faults(Canvas()))
            if (fault.find("Probe/") != std::string::npos) ours.push_back(fault);
        return ours;
    }

    platform::Node* dialog = nullptr;
};

TEST_F(LayoutAuditTest, ATextWiderThanTheBoardLaidBesideItIsAFaultUnlessItIsOffTheScreen) {
    Picture("Board", {0, 0, 0}, 300);
    platform::Label* text = Text("A line of text far too long for the board it is written on");
    dialog->AwakeTree();
    std::vector<std::string> faults = FaultsOfTheProbe();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("runs out of Probe/Board"), std::string::npos) << faults[0];
    text->SetText("Fits");
    EXPECT_EQ(FaultsOfTheProbe(), std::vector<std::string>{});
    text->SetText("A line of text far too long for the board it is written on");
    dialog->position.x = -2000;  // slid out of view, as a closed target list is
    EXPECT_EQ(FaultsOfTheProbe(), std::vector<std::string>{});
}

TEST_F(LayoutAuditTest, TwoTextsOnOneBoardThatRunIntoEachOtherAreAFault) {
    Picture("Board", {0, 0, 0}, 700);
    platform::Label* target = Text("Have 27,300 $ at the end");
    platform::Label* count = Text("(23600/27300)");
    // The anchors are 80 apart, less than the texts need, so they overlap. The pair gives one
    // fault, not one for each text; at -150 and 200 they are 350 apart and clear.
    target->GetNode().position.x = -40;
    count->GetNode().position.x = 40;
    dialog->AwakeTree();
    std::vector<std::string> faults = FaultsOfTheProbe();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("runs into"), std::string::npos) << faults[0];
    count->GetNode().position.x = 200;
    target->GetNode().position.x = -150;
    EXPECT_EQ(FaultsOfTheProbe(), std::vector<std::string>{});
}

TEST_F(LayoutAuditTest, WhatIsHiddenIsMeasuredInPixelsReallyCovered) {
    platform::Sprite* below = Picture("Below", {0, 0, 0}, 200);
    platform::Sprite* over = Picture("Over", {100, 0, 0}, 200, "Common/ui/button_green");  // drawn after, over the right half
    dialog->AwakeTree();
    // Below reaches from -100 to 100 and Over from 0 to 200, so about half is hidden. The band
    // from 0.4 to 0.6 leaves room for the button's see-through edges.
    const float half = testsupport::LayoutAudit::HiddenShare(Canvas(), *below, below->ScreenBounds());
    EXPECT_GT(half, 0.4f);
    EXPECT_LT(half, 0.6f);
    // Over now starts at 300, well clear of Below's right edge at 100.
    over->GetNode().position.x = 400;
    EXPECT_EQ(testsupport::LayoutAudit::HiddenShare(Canvas(), *below, below->ScreenBounds()), 0);
    EXPECT_EQ(testsupport::LayoutAudit::HiddenShare(Canvas(), *over, over->ScreenBounds()), 0) << "nothing lies over the last one";
}

}  // namespace
