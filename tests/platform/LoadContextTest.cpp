/*
 * Checks typed reads of XML attributes: a good value is parsed, an absent attribute gives the
 * caller's fallback, and a malformed one throws a DataError that tells where it stands. The
 * fixture parses one small text with pugixml and gives the LoadContext the same text, from which
 * the expected line numbers follow. A last test builds a context without the text to show what an
 * error still carries then.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/DataError.hpp"
#include "platform/LoadContext.hpp"

using platform::Color;
using platform::DataError;
using platform::LoadContext;

namespace {

// Every attribute of line 3's <Item> is read by the cases below.
const std::string kSource =
    "<Root>\n"
    "  <First/>\n"
    "  <Item f=\"2.5\" neg=\"-3\" i=\"42\" t=\"true\" one=\"1\" no=\"false\" rgb=\"#ff8000\" rgba=\"#00ff0080\"\n"
    "        word=\"ten\" half=\"1.5\" yes=\"yes\" short=\"#fff\" hex=\"#gg0000\" nohash=\"ff00000\" padded=\" 5\" empty=\"\"\n"
    "        nan=\"nan\" inf=\"inf\" minusInf=\"-infinity\"/>\n"
    "</Root>\n";

class LoadContextTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no case runs on a half-parsed
    // document.
    void SetUp() override { ASSERT_TRUE(document_.load_string(kSource.c_str())); }
    pugi::xml_node Item() const { return document_.child("Root").child("Item"); }
    /// The error text of a read, "" when it succeeds.
    static std::string ErrorOf(const std::function<void()>& read) {
        try {
            // Only a DataError counts as an answer; another exception type passes through and
            // fails the test.
            read();
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }

    pugi::xml_document document_;
    // The pointer must lead to the text document_ was parsed from, or lines and elements would not
    // match.
    LoadContext context_{"Scenes/Sample", &kSource};
};

TEST_F(LoadContextTest, TypedReadsParseGoodValuesAndFallBackWhenAbsent) {
    auto item = Item();
    // The fallbacks of the present attributes differ from the expected values, so a read that
    // wrongly fell back would show.
    EXPECT_FLOAT_EQ(context_.Float(item, "f", 0), 2.5f);
    EXPECT_FLOAT_EQ(context_.Float(item, "neg", 0), -3);
    EXPECT_FLOAT_EQ(context_.Float(item, "absent", 7), 7);
    EXPECT_EQ(context_.Int(item, "i", 0), 42);
    EXPECT_EQ(context_.Int(item, "neg", 0), -3);
    EXPECT_EQ(context_.Int(item, "absent", -1), -1);
    EXPECT_TRUE(context_.Bool(item, "t", false));
    EXPECT_TRUE(context_.Bool(item, "one", false));
    EXPECT_FALSE(context_.Bool(item, "no", true));
    EXPECT_TRUE(context_.Bool(item, "absent", true));
    // "#ff8000" splits into ff, 80 and 00, that is 255/255, 128/255 and 0; with no fourth pair
    // alpha is 1.
    EXPECT_EQ(context_.ColorValue(item, "rgb", {}), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(context_.ColorValue(item, "rgba", {}), (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(context_.ColorValue(item, "absent", {0.5f, 0.5f, 0.5f, 0.5f}), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(context_.Text(item, "word"), "ten");
    EXPECT_EQ(context_.Text(item, "absent", "fallback"), "fallback");
    // An empty attribute is present, so the fallback stays unused; for a number the same empty
    // value is an error.
    EXPECT_EQ(context_.Text(item, "empty", "fallback"), "");
    EXPECT_EQ(context_.RequireText(item, "word"), "ten");
}

TEST_F(LoadContextTest, ABadValueIsAnErrorNamingTheFileTheLineTheElementAndTheAttribute) {
    auto item = Item();
    struct Case {
        const char* attribute;
        std::function<void()> read;
    };
    // One text can be bad for several kinds: "word" is tried as a float, an int and a color.
    const Case cases[] = {
        {"word", [&] { context_.Float(item, "word", 0); }},
        {"padded", [&] { context_.Float(item, "padded", 0); }},
        {"empty", [&] { context_.Float(item, "empty", 0); }},
        // A position or a scale that is not finite spreads into everything placed under it.
        {"nan", [&] { context_.Float(item, "nan", 0); }},
        {"inf", [&] { context_.Float(item, "inf", 0); }},
        {"minusInf", [&] { context_.Float(item, "minusInf", 0); }},
        {"half", [&] { context_.Int(item, "half", 0); }},
        {"word", [&] { context_.Int(item, "word", 0); }},
        {"yes", [&] { context_.Bool(item, "yes", false); }},
        {"short", [&] { context_.ColorValue(item, "short", {}); }},
        {"hex", [&] { context_.ColorValue(item, "hex", {}); }},
        {"nohash", [&] { context_.ColorValue(item, "nohash", {}); }},
        {"word", [&] { context_.ColorValue(item, "word", {}); }},
        {"missing", [&] { context_.RequireText(item, "missing"); }},
    };
    for (const auto& c : cases) {
        std::string error = ErrorOf(c.read);
        ASSERT_FALSE(error.empty()) << c.attribute;
        for (const std::string& piece :
             {std::string("Scenes/Sample"), std::string("<Item (line 3)>"), "attribute \"" + std::string(c.attribute) + "\""})
            EXPECT_NE(error.find(piece), std::string::npos) << error;
    }
}

TEST_F(LoadContextTest, LinesAreCountedFromOne) {
    auto root = document_.child("Root");
    EXPECT_EQ(context_.Line(root), 1);
    EXPECT_EQ(context_.Line(root.child("First")), 2);
    EXPECT_EQ(context_.Line(Item()), 3);
    // Without the text no line can be counted, and 0 cannot be mistaken for a real line, since
    // those start at 1.
    LoadContext withoutSource("Scenes/Sample", nullptr);
    EXPECT_EQ(withoutSource.Line(Item()), 0);
    try {
        withoutSource.Fail(Item(), "f", "a problem");
        // Reached only if Fail returns instead of throwing.
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(error.Resource(), "Scenes/Sample");
        EXPECT_EQ(error.Element(), "Item");
        EXPECT_EQ(error.Attribute(), "f");
        EXPECT_NE(std::string(error.what()).find("a problem"), std::string::npos);
    }
}

}  // namespace
