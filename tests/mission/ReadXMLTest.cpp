/*
 * Exercises the reader that keeps a parsed document together with a working list of its nodes. The
 * second constructor argument chooses that list: -1 takes the elements under the document element,
 * any other valid index takes the children of the element at that place. Look-ups by index and by
 * value search the working list, a look-up by name goes to the children of <Missions>, and all of
 * them return an empty node when nothing fits. A resource that cannot be read throws
 * platform::DataError instead.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "mission/MissionFixture.hpp"
#include "mission/ReadXML.hpp"
#include "platform/DataError.hpp"

namespace {

class ReadXMLTest : public MissionFixture {};

// pugixml returns an empty string both for a missing attribute and for an empty node, so a test
// that must tell the two apart has to check the node itself first.
std::string TextOf(pugi::xml_node node) { return node.attribute("textE").value(); }

TEST_F(ReadXMLTest, WorkingListHoldsTheElementsOfTheDocumentElement) {
    ReadXML reader("reader/Steps", -1);
    EXPECT_EQ(TextOf(reader.GetDataByIndex(0)), "First");
    // The comment and the stray text between the first two steps are not nodes.
    EXPECT_EQ(TextOf(reader.GetDataByIndex(1)), "No number");
    // Steps holds five elements, so 4 is the last valid index and 5 the first one outside.
    EXPECT_STREQ(reader.GetDataByIndex(4).name(), "Group");
    EXPECT_FALSE(reader.GetDataByIndex(5)) << "an index equal to the number of nodes finds nothing";
    EXPECT_FALSE(reader.GetDataByIndex(-1));
}

TEST_F(ReadXMLTest, ChildNodeMakesTheChildrenOfThatNodeTheWorkingList) {
    // Index 4 is the Group element. Its three children, A to C, replace the steps as the working
    // list and are numbered from 0 again.
    ReadXML reader("reader/Steps", 4);
    EXPECT_STREQ(reader.GetDataByIndex(0).name(), "A");
    EXPECT_STREQ(reader.GetDataByIndex(2).name(), "C");
    EXPECT_FALSE(reader.GetDataByIndex(3));
}

TEST_F(ReadXMLTest, ChildNodeBeyondTheListIsAnErrorNamingFileAndElement) {
    // One value on each side of what is accepted: 5 equals the number of elements, and -2 is just
    // below -1, which selects the whole list.
    for (int childNode : {5, -2}) {
        try {
            ReadXML reader("reader/Steps", childNode);
            ADD_FAILURE() << "ChildNode " << childNode << " was accepted";
        } catch (const platform::DataError& error) {
            EXPECT_EQ(error.Resource(), "reader/Steps");
            EXPECT_EQ(error.Element(), "Steps");
        }
    }
}

TEST_F(ReadXMLTest, GetDataByValueFindsTheFirstExactMatch) {
    ReadXML reader("reader/Steps", -1);
    struct Case {
        const char* attribute;
        const char* value;
        std::optional<std::string> text;  // textE of the node found, nullopt for nothing
    };
    const Case cases[] = {
        {"id", "1", "First"},
        {"id", "2", "Second"},  // the first of two nodes with that value
        {"textE", "No number", "No number"},
        {"id", "group", ""},            // the group has no textE
        {"id", "GROUP", std::nullopt},  // the comparison is case-sensitive
        {"id", "3", std::nullopt},
        {"id", " 1", std::nullopt},      // exact text, no number parsing
        {"missing", "1", std::nullopt},  // nodes without the attribute never match
    };
    for (const auto& c : cases) {
        auto node = reader.GetDataByValue(c.attribute, c.value);
        // An expected empty text still demands a node, as for the group that has no textE, while
        // nullopt demands that no node is found.
        if (c.text) {
            ASSERT_TRUE(node) << c.attribute << "=" << c.value;
            EXPECT_EQ(TextOf(node), *c.text) << c.attribute << "=" << c.value;
        } else {
            EXPECT_FALSE(node) << c.attribute << "=" << c.value;
        }
    }
}

TEST_F(ReadXMLTest, GetDataByNameLooksUnderMissionsWhateverTheWorkingList) {
    ReadXML steps("reader/Steps", -1);
    EXPECT_FALSE(steps.GetDataByName("Step")) << "a document without <Missions> has no named data";

    // The working list here is the children of the first element, yet Target is found, because the
    // name is looked up under <Missions> itself.
    ReadXML mission("Mission/DataMission1", 0);
    auto target = mission.GetDataByName("Target");
    ASSERT_TRUE(target);
    EXPECT_STREQ(target.attribute("startMoney").value(), "2000") << "the first <Target> wins";
    EXPECT_FALSE(mission.GetDataByName("Nothing"));
}

TEST_F(ReadXMLTest, MissingResourceIsADataErrorNamingIt) {
    try {
        // try and catch are needed here because EXPECT_THROW checks the type only and gives no
        // access to the resource name.
        ReadXML reader("reader/NoSuchFile", -1);
        FAIL() << "a missing file was read";
    } catch (const platform::DataError& error) {
        EXPECT_EQ(error.Resource(), "reader/NoSuchFile");
    }
}

TEST_F(ReadXMLTest, MalformedDocumentIsADataErrorWithTheLine) {
    try {
        ReadXML reader("Mission/DataMission3", -1);
        FAIL() << "a malformed file was read";
    } catch (const platform::DataError& error) {
        EXPECT_EQ(error.Resource(), "Mission/DataMission3");
        // Only this part of the message is searched for, so the text around it is free to change.
        EXPECT_NE(std::string(error.what()).find("malformed XML at line 5"), std::string::npos) << error.what();
    }
}

TEST_F(ReadXMLTest, CopiesKeepTheDocumentAliveAndAnEmptyReaderFindsNothing) {
    // The optional lets the test destroy the original at a chosen moment. The look-ups after
    // reset() show that the copy shares ownership of the document and does not merely point into
    // the original.
    std::optional<ReadXML> original(std::in_place, "reader/Steps", -1);
    ReadXML copy = *original;
    original.reset();
    EXPECT_EQ(TextOf(copy.GetDataByValue("id", "2")), "Second");
    EXPECT_EQ(copy.Path(), "reader/Steps");

    ReadXML empty;
    EXPECT_FALSE(empty.GetDataByIndex(0));
    EXPECT_FALSE(empty.GetDataByName("Target"));
    EXPECT_FALSE(empty.GetDataByValue("id", "1"));
    EXPECT_FALSE(empty.DocumentElement());
}

TEST_F(ReadXMLTest, RereadingLeavesCopiesTheirDocumentAndAFailureLeavesTheReaderEmpty) {
    ReadXML reader("reader/Steps", -1);
    ReadXML copy = reader;
    // At this point copy shares the document, so parsing the new text into it would destroy the
    // nodes copy still uses. The reader has to move to another document.
    reader.Reread("reader/Other", "<Missions><Target startMoney='5'/><Farm/></Missions>", -1);
    EXPECT_EQ(reader.Path(), "reader/Other");
    EXPECT_STREQ(reader.GetDataByIndex(1).name(), "Farm");
    EXPECT_FALSE(reader.GetDataByIndex(2));
    EXPECT_STREQ(reader.GetDataByName("Target").attribute("startMoney").value(), "5");
    EXPECT_EQ(TextOf(copy.GetDataByIndex(0)), "First") << "the copy still reads the document it shared";
    EXPECT_EQ(copy.Path(), "reader/Steps");

    // Nobody shares the document now: the reader reads into it again, with a child list this time.
    reader.Reread("reader/Again", "<R><A/><B><C/><D/></B></R>", 1);
    EXPECT_STREQ(reader.GetDataByIndex(1).name(), "D");
    EXPECT_FALSE(reader.GetDataByIndex(2));

    // The two texts fail at different stages: the first is malformed because <R> is never closed,
    // the second parses but has no element 0 whose children could be listed. After either one the
    // path, the document and the list must all be empty, with nothing left from the previous read.
    for (const char* text : {"<R><A/>", "<R/>"}) {
        EXPECT_THROW(reader.Reread("reader/Broken", text, 0), platform::DataError) << text;
        EXPECT_EQ(reader.Path(), "");
        EXPECT_FALSE(reader.DocumentElement());
        EXPECT_FALSE(reader.GetDataByIndex(0));
    }
    EXPECT_EQ(TextOf(copy.GetDataByIndex(0)), "First");
}

}  // namespace
