/*
 * Checks how step files are read: which steps and pointers come out of a good file, and that a bad
 * one is refused with an error naming its resource. Most of the files are written by the tests
 * into a scratch folder that stands in as the resource root, while the last test reads mission 1's
 * real farm file. The resource root is shared by the whole process, so each test puts the earlier
 * one back.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/DataError.hpp"
#include "platform/Resources.hpp"
#include "support/TempDir.hpp"
#include "tutorial/GuideSteps.hpp"

namespace {

// Reads step files from a scratch resource root, and puts the real root back afterwards.
class GuideStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = platform::Resources::Root();
        platform::Resources::SetRoot(folder_.Path());
    }
    void TearDown() override { platform::Resources::SetRoot(previousRoot_); }

    // The stream is a temporary, so the file is written out and closed before GuideSteps opens it.
    // Each call replaces the file of the call before.
    GuideSteps Read(const std::string& steps) {
        std::ofstream(folder_ / "Guide.xml") << "<Guide>" << steps << "</Guide>";
        return GuideSteps("Guide");
    }

    // Outlives TearDown, so the root no longer points at the folder when it goes.
    testsupport::TempDir folder_;
    std::filesystem::path previousRoot_;
};

// The file lists step 2 before step 1, so steps must be found by id, not by position. Numbers on
// either side of the range, 0 and 3, give null.
TEST_F(GuideStepsTest, StepsAreFoundByNumberWithTheirLinesAndPointers) {
    GuideSteps guide = Read(R"(<Step id="2" textE="Tap here" textV="Chạm vào đây"><hand p="-120;35" r="-1"/><circle p="4;5" r="2"/></Step>
                               <Step id="1" textE="Hello" textV="Xin chào"/>)");
    ASSERT_NE(guide.Step(1), nullptr);
    EXPECT_EQ(guide.Step(1)->Line(false), "Hello");
    EXPECT_EQ(guide.Step(1)->Line(true), "Xin chào");
    EXPECT_TRUE(guide.Step(1)->pointers.empty());
    const GuideStep* tap = guide.Step(2);
    ASSERT_NE(tap, nullptr);
    ASSERT_EQ(tap->pointers.size(), 2U);
    EXPECT_EQ(tap->pointers[0].x, -120);
    EXPECT_EQ(tap->pointers[0].y, 35);
    EXPECT_EQ(tap->pointers[0].scale, -1);
    EXPECT_TRUE(tap->pointers[0].hand);
    EXPECT_FALSE(tap->pointers[1].hand) << "only a pointer named hand has a hand";
    EXPECT_EQ(guide.Step(3), nullptr);
    EXPECT_EQ(guide.Step(0), nullptr);
}

TEST_F(GuideStepsTest, AStepThatCannotBeShownIsAnErrorNamingTheFile) {
    struct Case {
        const char* what;
        const char* steps;
    };
    // Each entry breaks one rule. A signed 16-bit number ends at 32767, so 40000 is too large for
    // a position.
    const Case cases[] = {
        {"no steps", ""},
        {"a gap", R"(<Step id="1" textE="a" textV="a"/><Step id="3" textE="c" textV="c"/>)"},
        {"a step twice", R"(<Step id="1" textE="a" textV="a"/><Step id="1" textE="b" textV="b"/>)"},
        {"no Vietnamese line", R"(<Step id="1" textE="a"/>)"},
        {"an empty English line", R"(<Step id="1" textE="" textV="a"/>)"},
        {"no number", R"(<Step textE="a" textV="a"/>)"},
        {"a pointer without a scale", R"(<Step id="1" textE="a" textV="a"><hand p="1;2"/></Step>)"},
        {"a position without a semicolon", R"(<Step id="1" textE="a" textV="a"><hand p="12" r="1"/></Step>)"},
        {"a position beyond 16 bits", R"(<Step id="1" textE="a" textV="a"><hand p="40000;2" r="1"/></Step>)"},
        {"a scale that is no number", R"(<Step id="1" textE="a" textV="a"><circle p="1;2" r="big"/></Step>)"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.steps);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const platform::DataError& error) {
            EXPECT_EQ(error.Resource(), "Guide") << c.what;
        }
    }
}

TEST(GuideStepsContentTest, MissionOnesFarmGuideHasEveryStepInBothLanguages) {
    // The constructor has read the file when it returns, so the root can go back before the
    // checks.
    std::filesystem::path previousRoot = platform::Resources::Root();
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    GuideSteps guide(GuideSteps::FarmPath(1));
    platform::Resources::SetRoot(previousRoot);
    // The guide runs from its first step to the one after which the result dialog opens.
    EXPECT_EQ(guide.First(), 1);
    EXPECT_EQ(guide.Last(), 22);
    for (const GuideStep& step : guide.Steps())
        for (bool vietnamese : {false, true})
            EXPECT_NE(step.Line(vietnamese), step.Line(!vietnamese)) << "step " << step.id << " is untranslated";
}

}  // namespace
