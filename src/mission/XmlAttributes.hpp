#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "mission/MissionLimits.hpp"
#include "mission/XmlValue.hpp"

// One element's attributes, walked once, with the typed readings of XmlValue. A record that reads
// several attributes of one element looks each name up among the names kept here instead of
// having pugixml compare it with every attribute of the element again. A name finds the first
// attribute of that name in document order, as pugi::xml_node::attribute does.
//
// The lookups and the readings of present, well-formed values are inline: a mission read makes
// about eighty of them, and a call each cost more than the work.
class XmlAttributes final {
public:
    explicit XmlAttributes(pugi::xml_node node);

    pugi::xml_node Node() const { return node_; }

    /// The value of the first attribute of this name; nullptr when there is none.
    const char* Find(const char* name) const {
        if (*name == '\0') return FindPastTheKept(name);  // pugixml's answer for a nameless attribute
        // Most names looked up are of optional attributes that the element does not have.
        if ((firstLetters_ & LetterBit(name)) != 0) {
            for (std::size_t i = 0; i < count_; ++i) {
                if (SameName(names_[i], name)) return values_[i];
            }
        }
        return more_ ? FindPastTheKept(name) : nullptr;
    }

    int RequiredInt16(const char* name) const { return Integer(name, Require(name), XmlValue::kInt16Min, XmlValue::kInt16Max); }
    int Int16(const char* name, int fallback) const {
        const char* value = Find(name);
        return value ? Integer(name, value, XmlValue::kInt16Min, XmlValue::kInt16Max) : fallback;
    }
    int RequiredInt32(const char* name) const { return Integer(name, Require(name), XmlValue::kInt32Min, XmlValue::kInt32Max); }
    int Int32(const char* name, int fallback) const {
        const char* value = Find(name);
        return value ? Integer(name, value, XmlValue::kInt32Min, XmlValue::kInt32Max) : fallback;
    }
    /// A number whose meaning bounds it (money, days, a count): outside [low, high] the file is refused.
    int RequiredInt(const char* name, int low, int high) const { return Integer(name, Require(name), low, high); }
    int Int(const char* name, int fallback, int low, int high) const {
        const char* value = Find(name);
        return value ? Integer(name, value, low, high) : fallback;
    }
    /// A count or a target: none below 0, and no more than a 16-bit value holds.
    int RequiredCount(const char* name) const { return RequiredInt(name, 0, XmlValue::kInt16Max); }
    int Count(const char* name, int fallback) const { return Int(name, fallback, 0, XmlValue::kInt16Max); }
    /// A level of a field, machine, staff member, building or new item: 1 to the highest a place has.
    int RequiredLevel(const char* name) const { return RequiredInt(name, 1, MissionLimits::kMaxLevel); }
    int Level(const char* name, int fallback) const { return Int(name, fallback, 1, MissionLimits::kMaxLevel); }
    bool RequiredBool(const char* name) const;
    bool Bool(const char* name, bool fallback) const;
    std::string RequiredText(const char* name) const { return Require(name); }
    /// A catalogue number that other places use as an array index ("what" names it in the message).
    int RequiredId(const char* name, int first, int last, std::string_view what) const {
        int value = RequiredInt16(name);
        if (value < first || value > last) FailRange(name, value, first, last, what);
        return value;
    }
    /// The first attribute, whatever its name, as a 16-bit integer.
    int FirstInt16(std::string_view what) const {
        if (count_ == 0) FailNoFirst(what);
        return Integer(names_[0], values_[0], XmlValue::kInt16Min, XmlValue::kInt16Max);
    }
    int FirstId(int first, int last, std::string_view what) const {
        int value = FirstInt16(what);
        if (value < first || value > last) FailRange(names_[0], value, first, last, what);
        return value;
    }

private:
    // Mission and catalogue elements carry up to seven attributes; names past these are looked
    // up through pugixml.
    static constexpr std::size_t kKept = 8;

    // Inline, as names differ at their first letters mostly: a call to strcmp costs more than the compare.
    static bool SameName(const char* a, const char* b) {
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        return *a == *b;
    }
    // One bit for the first letter of a name (letters fall on 32 bits by their low five bits).
    static std::uint32_t LetterBit(const char* name) { return std::uint32_t(1) << (static_cast<unsigned char>(name[0]) & 31u); }

    const char* Require(const char* name) const {
        const char* value = Find(name);
        if (!value) FailRequired(name);
        return value;
    }
    int Integer(const char* name, const char* value, int low, int high) const {
        int number = 0;
        if (!XmlValue::ParseIntInto(value, low, high, number)) FailInteger(name, value, low, high);
        return number;
    }

    /// pugixml's own lookup: for names past the kept ones, and for the empty name.
    const char* FindPastTheKept(const char* name) const;
    [[noreturn]] void FailRequired(const char* name) const;
    [[noreturn]] void FailInteger(const char* name, const char* value, int low, int high) const;
    [[noreturn]] void FailRange(const char* name, int value, int first, int last, std::string_view what) const;
    [[noreturn]] void FailNoFirst(std::string_view what) const;

    // Names and values as pugixml keeps them: reading them here costs no call into the library.
    pugi::xml_node node_;
    std::array<const char*, kKept> names_;
    std::array<const char*, kKept> values_;
    std::size_t count_ = 0;
    std::uint32_t firstLetters_ = 0;  // a bit for the first letter of each kept name
    bool more_ = false;               // the element has attributes past the kept ones
};
