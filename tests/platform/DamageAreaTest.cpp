/*
 * Checks which rectangles a DamageArea ends up with. A table of boxes goes in through Add and the
 * result is compared as a set; two further tests ask the area what it touches and holds, and
 * measure what remains of a box once covers are taken out. Each case starts from a fresh area, so
 * none depends on another.
 */
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DamageArea.hpp"

namespace {

using platform::DamageArea;
using platform::Rect;

bool Same(const Rect& a, const Rect& b) { return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top; }

struct AreaCase {
    // Serves as failure text and, cleaned up, as the test's name, so two cases must not share one:
    // GoogleTest refuses duplicate names.
    const char* what;
    std::vector<Rect> added;
    std::vector<Rect> expected;
};

class DamageAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(DamageAreaTest, KeepsRectanglesApartAndWhole) {
    const AreaCase& c = GetParam();
    DamageArea area;
    for (const Rect& box : c.added) area.Add(box);
    // Equal counts plus a match for each expected box make the two sets the same in whatever order
    // Rects gives them, as long as a case lists no box twice.
    ASSERT_EQ(area.Rects().size(), c.expected.size()) << c.what;
    for (const Rect& want : c.expected) {
        bool found = false;
        for (const Rect& got : area.Rects()) found = found || Same(got, want);
        EXPECT_TRUE(found) << c.what << ": no rectangle " << want.left << "," << want.bottom << " - " << want.right << "," << want.top;
    }
}

// The pixel case rounds 0.5 and -0.5 down to 0 and -1, and 9.2 and 9.9 up to 10. The last case
// adds nine boxes with gaps of 9 between them, which come back as one box from 0 to 81.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageAreaTest,
    ::testing::Values(AreaCase{"apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
                      AreaCase{"overlapping become one", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 15, 15}}},
                      // The union of two reaches a third that neither touched alone.
                      AreaCase{"a union reaches further", {{0, 0, 10, 10}, {12, 0, 20, 10}, {8, 8, 14, 14}}, {{0, 0, 20, 14}}},
                      AreaCase{"whole pixels, outwards", {{0.5f, -0.5f, 9.2f, 9.9f}}, {{0, -1, 10, 10}}},
                      AreaCase{"nothing from an empty box", {{5, 5, 5, 9}}, {}},
                      AreaCase{"past the limit, one box",
                               {{0, 0, 1, 1},
                                {10, 0, 11, 1},
                                {20, 0, 21, 1},
                                {30, 0, 31, 1},
                                {40, 0, 41, 1},
                                {50, 0, 51, 1},
                                {60, 0, 61, 1},
                                {70, 0, 71, 1},
                                {80, 0, 81, 1}},
                               {{0, 0, 81, 1}}}),
    [](const auto& instance) {
        std::string name = instance.param.what;
        // GoogleTest takes only letters, digits and underscores here, so "whole pixels, outwards"
        // becomes whole_pixels__outwards.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(DamageArea, TellsWhatItTouchesAndHolds) {
    DamageArea area;
    area.Add({0, 0, 100, 50});
    EXPECT_TRUE(area.Touches({90, 40, 120, 60}));
    EXPECT_FALSE(area.Touches({100, 0, 120, 50}));  // only sharing an edge
    // Holding lets edges coincide: this box reaches the area's right and top edges and still
    // counts as inside.
    EXPECT_TRUE(area.Holds({10, 10, 100, 50}));
    EXPECT_FALSE(area.Holds({90, 40, 120, 60}));
    area.Clear();
    EXPECT_TRUE(area.Empty());
    EXPECT_FALSE(area.Touches({0, 0, 1, 1}));
}

// What a cover hides is left out, the rest kept whole in pixels; a cover that would cut the box
// into more pieces than the area keeps apart is passed over.
TEST(DamageArea, LeavesOutWhatCoversHide) {
    struct Case {
        const char* what;
        std::vector<Rect> covers;
        float expectedArea;
        bool holdsTheMiddle;
    };
    const Rect box{0, 0, 100, 100};
    const Case cases[] = {
        {"no cover", {}, 10000, true},
        {"a cover in the middle leaves a frame", {{20, 20, 80, 80}}, 10000 - 3600, false},
        {"a cover beside the box hides nothing", {{200, 0, 300, 100}}, 10000, true},
        {"a cover over all of it leaves nothing", {{-10, -10, 110, 110}}, 0, false},
        {"a cover on part of a pixel hides none of it", {{20.5f, 20.5f, 21.5f, 21.5f}}, 10000, true},
        // The second would cut the frame the first leaves into too many pieces: only the first is left out.
        {"two covers, the second passed over", {{10, 10, 30, 30}, {60, 60, 90, 90}}, 10000 - 400, true},
    };
    for (const auto& c : cases) {
        DamageArea area;
        area.AddUncovered(box, c.covers);
        // Overlapping pieces would be counted twice and push the sum up. The middle cover takes 60
        // by 60 from 10000, so its frame must add up to 6400.
        float total = 0;
        for (const Rect& r : area.Rects()) total += (r.right - r.left) * (r.top - r.bottom);
        EXPECT_EQ(total, c.expectedArea) << c.what;
        EXPECT_EQ(area.Touches({49, 49, 51, 51}), c.holdsTheMiddle) << c.what;
        // The sum alone would not notice a piece outside the box making up for one missing inside.
        for (const Rect& r : area.Rects())
            EXPECT_TRUE(r.left >= box.left && r.bottom >= box.bottom && r.right <= box.right && r.top <= box.top) << c.what;
    }
}

}  // namespace
