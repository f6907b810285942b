#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "support/GameFixture.hpp"

namespace {

// The loading overlay counts its hold and its wait after loading in frames, and the frame that puts
// a scene in place runs none of its components: those frames ask the window runner not to pace
// them; the title screen, once shown, is paced again.
class CountedFramesTest : public testsupport::GameFixture {};

TEST_F(CountedFramesTest, OnlyTheOverlaysCountedFramesAreUnpaced) {
    // The fixture's first frame put the start-up scene in place: none of its components had run yet.
    EXPECT_TRUE(platform::Engine::UnpacedFrameRequested());
    int counted = 0, frames = 0;
    while (Run("get LoadingScene.show") != "LoadingScene.show = false" || Scene() != "Menu") {
        ASSERT_LT(++frames, 600) << "the title never showed";
        Step(1);
        counted += platform::Engine::UnpacedFrameRequested();
    }
    // Twenty frames of hold, then the wait after loading: most of the start-up is counted frames.
    EXPECT_GE(counted, 20);
    for (int i = 0; i < 120; ++i) {
        Step(1);
        ASSERT_FALSE(platform::Engine::UnpacedFrameRequested()) << "title frame " << i + 1;
    }
    // Opening the map shows the overlay again.
    Tap("UI Root/Menu/Title");
    Step(1);
    EXPECT_TRUE(platform::Engine::UnpacedFrameRequested());
}

}  // namespace
