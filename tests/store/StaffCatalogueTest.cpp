/*
 * Checks how StaffCatalogue turns staff XML into values for a kind, an attribute and a level.
 * Parse builds the catalogue from text and refuses bad data with a DataError naming the resource
 * and attribute; GetValue then adds up or picks steps, depending on the attribute. Most tests use
 * a small made-up file whose numbers can be traced by hand, and the last one reads the game's own
 * file.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/DataError.hpp"
#include "platform/Random.hpp"
#include "platform/Resources.hpp"
#include "store/StaffCatalogue.hpp"

namespace {

// The ids skip 2, which gives the tests a missing kind. Kind 1 has different numbers in its steps,
// so a result shows which of them were used, and kind 3 holds the only range.
constexpr const char* kTwoKinds = R"(<Staffs>
  <Staff id="1"><Level speed="10" health="20" mental="30" percent="0" cost="100"/>
                <Level speed="5" health="6" mental="7" percent="40" cost="200"/>
                <Level speed="1" health="1" mental="1" percent="25" cost="300"/></Staff>
  <Staff id="3"><Level speed="2-5" health="0" mental="0" percent="0" cost="50"/>
                <Level speed="0" health="0" mental="0" percent="9" cost="0"/></Staff>
</Staffs>)";

StaffCatalogue TwoKinds() { return StaffCatalogue::Parse(kTwoKinds, "test"); }

TEST(StaffCatalogueTest, ValuesFollowTheStepsOfTheKind) {
    StaffCatalogue catalogue = TwoKinds();
    // Attributes add the steps up to the level; the percent is the step at the level's index.
    EXPECT_EQ(catalogue.GetValue(1, "speed", 1), 10);
    EXPECT_EQ(catalogue.GetValue(1, "speed", 2), 15);
    // 30 + 7 + 1, the mental values of all three steps.
    EXPECT_EQ(catalogue.GetValue(1, "mental", 3), 38);
    // The index counts from 0, so level 1 reads the second Level element, 40, and not the 0 of the
    // first.
    EXPECT_EQ(catalogue.GetValue(1, "percent", 1), 40);
    EXPECT_EQ(catalogue.GetValue(1, "percent", 2), 25);
    // The cost: the first step, plus 1.2 x the step one below the level from level 2.
    EXPECT_EQ(catalogue.GetValue(1, "cost", 1), 100);
    EXPECT_EQ(catalogue.GetValue(1, "cost", 2), 100 + 240);
    // 1.2 x 300 is 360. The 200 of the step between is left out: the cost does not add up as the
    // attributes do.
    EXPECT_EQ(catalogue.GetValue(1, "cost", 3), 100 + 360);
    // Training from a level costs the step at the level's index alone.
    EXPECT_EQ(catalogue.GetValue(1, "trainingCost", 1), 200);
    EXPECT_EQ(catalogue.GetValue(1, "trainingCost", 2), 300);
    // What a course adds is its own step, whatever the member was hired with.
    EXPECT_EQ(catalogue.GetValue(1, "trainingSpeed", 1), 5);
    EXPECT_EQ(catalogue.GetValue(1, "trainingHealth", 1), 6);
    EXPECT_EQ(catalogue.GetValue(1, "trainingMental", 2), 1);
    EXPECT_EQ(catalogue.Steps(1), 3);
    EXPECT_FALSE(catalogue.HasKind(2));
}

// The range "2-5" can give 2, 3 or 4. The fixed seed makes the draws repeat from run to run, and
// 400 of them leave practically no chance of missing either end.
TEST(StaffCatalogueTest, ARangeDrawsFromItsLowEndUpToOneBelowItsHighEnd) {
    StaffCatalogue catalogue = TwoKinds();
    platform::Random::Seed(7);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 400; ++i) {
        int value = catalogue.GetValue(3, "speed", 1);
        ASSERT_GE(value, 2);
        ASSERT_LE(value, 4);
        sawLow = sawLow || value == 2;
        sawTop = sawTop || value == 4;
    }
    EXPECT_TRUE(sawLow && sawTop);
}

TEST(StaffCatalogueTest, AskingBeyondTheDataIsAnError) {
    StaffCatalogue catalogue = TwoKinds();
    EXPECT_THROW(catalogue.GetValue(2, "speed", 1), platform::DataError);    // kind not in the file
    // Kind 3 has two steps, at indexes 0 and 1, so its percent ends at level 1 while its speed
    // still works at level 2.
    EXPECT_THROW(catalogue.GetValue(3, "percent", 2), platform::DataError);  // no step 2
    EXPECT_THROW(catalogue.GetValue(1, "speed", 4), platform::DataError);
    EXPECT_THROW(catalogue.GetValue(1, "charm", 1), platform::DataError);
    // Levels count from 1, so 0 is refused as well.
    EXPECT_THROW(catalogue.GetValue(1, "speed", 0), platform::DataError);
    EXPECT_THROW(catalogue.GetValue(1, "trainingCost", 3), platform::DataError);  // no training past the last step
}

TEST(StaffCatalogueTest, ABadFileIsRefusedWithWhereTheFaultIs) {
    struct Case {
        const char* text;
        const char* attribute;
    };
    // A range needs a high end above its low end: "5-5" would have nothing to draw, since the high
    // end is left out. Percent takes a single number up to 100. A kind without levels has no
    // attribute to blame, so an empty name is expected.
    const Case cases[] = {
        {R"(<S><Staff id="1"><Level health="1" mental="1" percent="1" cost="1"/></Staff></S>)", "speed"},
        {R"(<S><Staff id="1"><Level speed="5-5" health="1" mental="1" percent="1" cost="1"/></Staff></S>)", "speed"},
        {R"(<S><Staff id="1"><Level speed="9-3" health="1" mental="1" percent="1" cost="1"/></Staff></S>)", "speed"},
        {R"(<S><Staff id="1"><Level speed="1-2-3" health="1" mental="1" percent="1" cost="1"/></Staff></S>)", "speed"},
        {R"(<S><Staff id="1"><Level speed="-4" health="1" mental="1" percent="1" cost="1"/></Staff></S>)", "speed"},
        {R"(<S><Staff id="1"><Level speed="1" health="x" mental="1" percent="1" cost="1"/></Staff></S>)", "health"},
        {R"(<S><Staff id="1"><Level speed="1" health="1" mental="1" percent="120" cost="1"/></Staff></S>)", "percent"},
        {R"(<S><Staff id="1"><Level speed="1" health="1" mental="1" percent="1-5" cost="1"/></Staff></S>)", "percent"},
        {R"(<S><Staff id="5"><Level speed="1" health="1" mental="1" percent="1" cost="1"/></Staff></S>)", "id"},
        {R"(<S><Staff><Level speed="1" health="1" mental="1" percent="1" cost="1"/></Staff></S>)", "id"},
        {R"(<S><Staff id="2"/></S>)", ""},
        {R"(<S><Staff id="2"><Level speed="1" health="1" mental="1" percent="1" cost="1"/></Staff><Staff id="2"><Level speed="1" health="1" mental="1" percent="1" cost="1"/></Staff></S>)",
         "id"},
    };
    for (const Case& c : cases) {
        try {
            StaffCatalogue::Parse(c.text, "ElementStaff");
            // Reached only when Parse did not throw. The try block is used because the error's
            // fields are compared as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const platform::DataError& error) {
            EXPECT_EQ(error.Resource(), "ElementStaff") << c.text;
            EXPECT_EQ(error.Attribute(), c.attribute) << c.text << ": " << error.what();
        }
    }
    // Text that is not complete XML must end in the same error type as bad values, including no
    // text at all.
    EXPECT_THROW(StaffCatalogue::Parse("<S><Staff", "ElementStaff"), platform::DataError);
    EXPECT_THROW(StaffCatalogue::Parse("", "ElementStaff"), platform::DataError);
}

TEST(StaffCatalogueTest, TheGamesFileOffersFourKindsWithFourLevels) {
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    StaffCatalogue catalogue = StaffCatalogue::Read();
    for (int kind = 1; kind <= 4; ++kind) {
        // Four levels need five steps, because percent reads the step at the level's index: level
        // 4 uses index 4, the fifth.
        ASSERT_EQ(catalogue.Steps(kind), 5) << kind;
        int hire = catalogue.GetValue(kind, "cost", 1);
        EXPECT_GE(hire, 100) << kind;
        EXPECT_LE(hire, 250) << kind;
        // Training makes a staff member steadier.
        for (int level = 1; level < 4; ++level)
            EXPECT_GT(catalogue.GetValue(kind, "percent", level), catalogue.GetValue(kind, "percent", level + 1)) << kind;
    }
}

}  // namespace
