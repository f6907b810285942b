/*
 * Fixes the rules by which text from mission files becomes values. The parse functions work on
 * bare text and answer bad input with an empty optional, while the attribute readers take a node
 * and throw an XmlValue::Error that carries the element's path, the attribute and the problem. The
 * element walks let callers pass over comments, text and instructions. Most tests run a table of
 * cases and print the offending input when a row fails.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "mission/XmlValue.hpp"

namespace {

TEST(MissionXmlValueTest, IntegersFollowTheDecimalRulesAndTheirRange) {
    struct Case {
        std::string_view text;
        // Expected result for the 16-bit range, and below it for the 32-bit range; nullopt means
        // the text is refused. "32768" is one above the 16-bit maximum, so it gives nullopt here
        // and 32768 in the next field.
        std::optional<int> int16;
        std::optional<int> int32;
    };
    // The rows step over each limit by one. The lowest 32-bit value is written as -2147483647 - 1
    // because 2147483648 does not fit an int, so its negation would be a constant of a wider type.
    const Case cases[] = {
        {"0", 0, 0},
        {"12", 12, 12},
        {"-7", -7, -7},
        {"+7", 7, 7},
        {" 42\t", 42, 42},  // surrounding white space is allowed
        {"007", 7, 7},
        {"32767", 32767, 32767},
        {"-32768", -32768, -32768},
        {"32768", std::nullopt, 32768},
        {"-32769", std::nullopt, -32769},
        {"2147483647", std::nullopt, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483648", std::nullopt, -2147483647 - 1},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"+-3", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"ten", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"True", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"-0", 0, 0},
        {"--5", std::nullopt, std::nullopt},
        {"5-", std::nullopt, std::nullopt},
        {"000000000000000000012", 12, 12},  // more digits than a plain reading takes at once
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"-9223372036854775809", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // An attribute's value is read without measuring it first: both forms follow the same rules.
        const std::string value(c.text);
        EXPECT_EQ(XmlValue::ParseInt(c.text, XmlValue::kInt16Min, XmlValue::kInt16Max), c.int16) << '"' << c.text << '"';
        EXPECT_EQ(XmlValue::ParseInt(c.text, XmlValue::kInt32Min, XmlValue::kInt32Max), c.int32) << '"' << c.text << '"';
        // The string copy supplies the terminating null character that this form depends on; a
        // string_view does not promise one.
        EXPECT_EQ(XmlValue::ParseInt(value.c_str(), XmlValue::kInt16Min, XmlValue::kInt16Max), c.int16) << '"' << c.text << '"';
        EXPECT_EQ(XmlValue::ParseInt(value.c_str(), XmlValue::kInt32Min, XmlValue::kInt32Max), c.int32) << '"' << c.text << '"';
    }
}

TEST(MissionXmlValueTest, BooleansAreTrueOrFalseInAnyCase) {
    struct Case {
        std::string_view text;
        std::optional<bool> value;
    };
    // Surrounding blanks and letter case do not matter, but the whole word must match: "Truee" is
    // refused, and so are "1" and "yes".
    const Case cases[] = {
        {"True", true},      {"true", true},        {"TRUE", true},     {" False ", false},      {"fAlSe", false},
        {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"Truee", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(XmlValue::ParseBool(c.text), c.value) << '"' << c.text << '"';
}

TEST(MissionXmlValueTest, DashListsKeepEmptyPieces) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(XmlValue::SplitAtDash("1-2-3"), (Pieces{"1", "2", "3"}));
    EXPECT_EQ(XmlValue::SplitAtDash("7"), (Pieces{"7"}));
    EXPECT_EQ(XmlValue::SplitAtDash(""), (Pieces{""}));
    // There is one piece more than there are dashes: three dashes here give four pieces, two of
    // them empty. By the same rule an empty text gives one empty piece and not an empty list.
    EXPECT_EQ(XmlValue::SplitAtDash("1--2-"), (Pieces{"1", "", "2", ""}));
    EXPECT_EQ(XmlValue::SplitAtDash(" 1 - 2"), (Pieces{" 1 ", " 2"})) << "pieces are not trimmed";
}

TEST(MissionXmlValueTest, PathsNameTheElementBelowTheDocumentElement) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        "<Missions><Farm><Field/><Breed/><Field/></Farm><City><Building/><Building><Staff/></Building></City></Missions>"));
    auto root = document.document_element();
    EXPECT_EQ(XmlValue::PathOf(root), "Missions");
    // The document element's name is left out of the paths below it; it appears only when it is
    // itself the element asked for.
    EXPECT_EQ(XmlValue::PathOf(root.child("Farm")), "Farm");
    EXPECT_EQ(XmlValue::PathOf(root.child("Farm").child("Breed")), "Farm/Breed");
    // The number counts siblings of the same name, starting at 1. The last child is the third
    // element of Farm but its second Field, so the path says [2].
    EXPECT_EQ(XmlValue::PathOf(root.child("Farm").last_child()), "Farm/Field[2]");
    EXPECT_EQ(XmlValue::PathOf(root.child("City").last_child().child("Staff")), "City/Building[2]/Staff");
}

TEST(MissionXmlValueTest, AttributeErrorsNameElementAndAttribute) {
    pugi::xml_document document;
    // Each value breaks one rule: "maybe" is no boolean, 70000 is above 32767, and 9 lies outside
    // the range 1 to 4 passed below.
    ASSERT_TRUE(document.load_string(R"(<Missions><Farm fail="maybe" size="70000" kind="9"/></Missions>)"));
    auto farm = document.document_element().child("Farm");
    struct Case {
        const char* attribute;
        // A plain function pointer is enough because the lambdas capture nothing. They drop the
        // value read, since only the exception matters.
        void (*read)(pugi::xml_node);
        std::string_view problemStart;
    };
    const Case cases[] = {
        {"fail", [](pugi::xml_node n) { XmlValue::Bool(n, "fail", false); }, "\"maybe\" is neither"},
        {"size", [](pugi::xml_node n) { XmlValue::Int16(n, "size", 0); }, "\"70000\" is not a signed 16-bit"},
        {"kind", [](pugi::xml_node n) { XmlValue::RequiredId(n, "kind", 1, 4, "a machine type"); }, "9 is not a machine type"},
        {"absent", [](pugi::xml_node n) { XmlValue::RequiredInt32(n, "absent"); }, "the attribute is required"},
    };
    for (const auto& c : cases) {
        try {
            c.read(farm);
            // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would end the test
            // at the first one.
            ADD_FAILURE() << c.attribute << " was accepted";
        } catch (const XmlValue::Error& error) {
            EXPECT_EQ(error.Element(), "Farm");
            EXPECT_EQ(error.Attribute(), c.attribute);
            // Only the beginning is compared, so the wording after it can change without breaking
            // the test.
            EXPECT_EQ(error.Problem().substr(0, c.problemStart.size()), c.problemStart) << error.Problem();
        }
    }
    EXPECT_EQ(XmlValue::Int16(farm, "absent", 5), 5) << "an absent optional attribute takes its default";
}

TEST(MissionXmlValueTest, ElementWalksSkipCommentsTextAndInstructions) {
    pugi::xml_document document;
    // By default pugixml drops comments and processing instructions while parsing. The extra flags
    // keep them in the tree; without them the walk would have fewer kinds of node to skip.
    ASSERT_TRUE(document.load_string("<a><!--c--><b/>text<?p x?><c><d/></c><![CDATA[e]]></a><!--f-->",
                                     pugi::parse_default | pugi::parse_comments | pugi::parse_pi));
    auto root = document.document_element();
    std::vector<std::string> names;
    for (auto child : XmlValue::Elements(root)) names.push_back(child.name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(XmlValue::CountElements(root), 2u);
    EXPECT_EQ(XmlValue::ChildElements(root).size(), 2u);
    EXPECT_EQ(XmlValue::CountElements(root.child("b")), 0u);
    // A null node counts as having no elements, so callers need not test for a missing parent
    // first.
    EXPECT_EQ(XmlValue::CountElements(pugi::xml_node()), 0u);
    EXPECT_TRUE(XmlValue::ChildElements(pugi::xml_node()).empty());
}

}  // namespace
