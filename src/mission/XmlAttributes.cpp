/*
 * Walks an element's attributes once, keeping pointers to the first names and values for the
 * inline lookups, and holds the slower readings and the failures. The pointers refer to pugixml's
 * own text, so the document must outlive this object, with these attributes unchanged.
 */
#include "mission/XmlAttributes.hpp"

XmlAttributes::XmlAttributes(pugi::xml_node node) : node_(node) {
    // Past the last attribute pugixml gives an empty one, whose name is "". A parsed attribute
    // always has a name, so only an empty name needs asking pugixml whether the walk has ended.
    for (auto attribute = node.first_attribute();; attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        if (*name == '\0' && !attribute) return;
        // Tested before storing: a ninth attribute sets more_ without being kept, while exactly
        // eight leave it false and spare a failed lookup the call into pugixml.
        if (count_ == kKept) {
            more_ = true;
            return;
        }
        names_[count_] = name;
        values_[count_] = attribute.value();
        // "item" and "id" share a bit, so a set bit means only that a name may be kept; a clear
        // one rules it out.
        firstLetters_ |= LetterBit(name);
        ++count_;
    }
}

const char* XmlAttributes::FindPastTheKept(const char* name) const {
    auto attribute = node_.attribute(name);
    // Testing the attribute itself keeps a present but empty value distinct from an absent one.
    return attribute ? attribute.value() : nullptr;
}

bool XmlAttributes::RequiredBool(const char* name) const {
    Require(name);
    // Require has already thrown for an absent attribute, so this fallback is never returned.
    return Bool(name, false);
}

bool XmlAttributes::Bool(const char* name, bool fallback) const {
    const char* value = Find(name);
    if (!value) return fallback;
    if (auto flag = XmlValue::ParseBool(value)) return *flag;
    XmlValue::Fail(node_, name, XmlValue::Quoted(value) + " is neither \"True\" nor \"False\"");
}

void XmlAttributes::FailRequired(const char* name) const { XmlValue::Fail(node_, name, "the attribute is required"); }

void XmlAttributes::FailInteger(const char* name, const char* value, int low, int high) const {
    XmlValue::Fail(node_, name, XmlValue::Quoted(value) + " is not " + XmlValue::KindOfNumber(low, high));
}

void XmlAttributes::FailRange(const char* name, int value, int first, int last, std::string_view what) const {
    XmlValue::Fail(
        node_, name,
        std::to_string(value) + " is not " + std::string(what) + " (" + std::to_string(first) + " to " + std::to_string(last) + ")");
}

void XmlAttributes::FailNoFirst(std::string_view what) const {
    XmlValue::Fail(node_, "", "the first attribute must be " + std::string(what) + ", but there is none");
}
