#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"

namespace {

// What pugixml finds for a name: the first attribute of that name in document order.
const char* PugiFinds(pugi::xml_node node, const char* name) {
    auto attribute = node.attribute(name);
    return attribute ? attribute.value() : nullptr;
}

std::string Shown(const char* value) { return value ? std::string("\"") + value + "\"" : "nothing"; }

// Every name finds what pugixml's own lookup finds: names that share letters, repeated names,
// elements with more attributes than are kept, and an attribute without a name (which only a
// document built in code can have) in the middle of the others.
TEST(XmlAttributesTest, FindsWhatPugixmlFinds) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<r>
        <a startNumber="1" startLevel="2" targetNumber="3" targetLevel="4" s="5" startNumber="6"/>
        <b a1="1" a2="2" a3="3" a4="4" a5="5" a6="6" a7="7" a8="8" a9="9" a10="10" a1="dup" a11="11"/>
        <c/>
        <d id="7" Id="8" idx="9" i="10"/>
    </r>)"));
    auto nameless = document.document_element().append_child("e");
    nameless.append_attribute("before") = "x";
    nameless.append_attribute("") = "no name";
    nameless.append_attribute("after") = "y";

    const std::vector<const char*> names = {"startNumber", "startLevel", "targetNumber", "targetLevel", "s",   "start",  "startNumberX",
                                            "a1",          "a8",         "a9",           "a11",         "a12", "id",     "Id",
                                            "idx",         "i",          "before",       "after",       "",    "target", "maxLevel"};
    for (auto element : XmlValue::Elements(document.document_element())) {
        XmlAttributes attributes(element);
        for (const char* name : names) {
            EXPECT_EQ(Shown(attributes.Find(name)), Shown(PugiFinds(element, name))) << "<" << element.name() << "> @" << name;
        }
    }
}

TEST(XmlAttributesTest, TheFirstAttributeIsTheFirstInDocumentOrder) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<r><p startNumber="4" id="9"/><q/><s id="20"/></r>)"));
    auto root = document.document_element();
    EXPECT_EQ(XmlAttributes(root.child("p")).FirstInt16("a product number"), 4);
    try {
        XmlAttributes(root.child("q")).FirstInt16("a product number");
        ADD_FAILURE() << "an element without attributes gave a first one";
    } catch (const XmlValue::Error& error) {
        EXPECT_EQ(error.Element(), "q");
        EXPECT_EQ(error.Attribute(), "");
    }
    try {
        XmlAttributes(root.child("s")).FirstId(7, 16, "a product number");
        ADD_FAILURE() << "a number outside its range was accepted";
    } catch (const XmlValue::Error& error) {
        EXPECT_EQ(error.Attribute(), "id");
        EXPECT_EQ(error.Problem(), "20 is not a product number (7 to 16)");
    }
}

}  // namespace
