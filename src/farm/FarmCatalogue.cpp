/*
 * Reads two XML files into arrays the farm can index directly. Both readers open their file and
 * then do the reading inside Checked, which turns a value error into a DataError that also carries
 * the path. The array is returned only after its last record has passed, so a caller gets a full
 * one or an exception.
 */
#include "farm/FarmCatalogue.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "mission/ReadXML.hpp"
#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"

namespace {
constexpr int kLevels = 4;
constexpr int kMaxPrice = 1000000;
constexpr int kMaxSeconds = 24 * 100;
constexpr int kMaxYield = 100;
constexpr size_t kFrameChild = 5;

// The mission records' value rules, reported against this file.
template <typename Read>
auto Checked(const std::string& path, Read read) {
    // The caught error tells the element, the attribute and the problem; the path is added here.
    // Exceptions of other types pass through unchanged.
    try {
        return read();
    } catch (const XmlValue::Error& error) {
        throw platform::DataError(path, error.Element(), error.Attribute(), error.Problem());
    }
}

BreedData ReadBreed(pugi::xml_node node, int id) {
    BreedData breed;
    breed.id = id;
    breed.price = XmlValue::RequiredInt32(node, "price");
    if (breed.price < 0 || breed.price > kMaxPrice) XmlValue::Fail(node, "price", "a price from 0 to 1000000");
    breed.timeGrowup = XmlValue::RequiredInt32(node, "timeGrowup");
    if (breed.timeGrowup < 1 || breed.timeGrowup > kMaxSeconds) XmlValue::Fail(node, "timeGrowup", "1 to 2400 seconds");
    std::string list = XmlValue::RequiredText(node, "yield");
    // A list "2-4-6-8" gives four entries in that order, the first for group level 1.
    for (std::string_view piece : XmlValue::SplitAtDash(list))
        breed.yield.push_back(XmlValue::ListPiece(piece, list, 1, kMaxYield, XmlValue::PathOf(node), "yield"));
    // A longer list is accepted. A shorter one would leave a group level for which Breed::SetData
    // throws in the middle of a level.
    if (breed.yield.size() < static_cast<size_t>(kLevels)) XmlValue::Fail(node, "yield", "one yield for each of the 4 group levels");
    return breed;
}

// Attributes are picked by position, not by name, so their order in the file matters; the name
// serves only the error text.
float Number(pugi::xml_node node, int position, const char* what) {
    int index = 0;
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (index++ != position) continue;
        std::string_view text = attribute.value();
        float value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so without the end check "12px"
        // would pass as 12. It also accepts "inf" and "nan", which isfinite turns away.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            XmlValue::Fail(node, attribute.name(), std::string("a number for the ") + what);
        return value;
    }
    XmlValue::Fail(node, "", std::string("no attribute for the ") + what);
}

pugi::xml_node Child(pugi::xml_node parent, size_t index, const std::string& what) {
    std::vector<pugi::xml_node> children = XmlValue::ChildElements(parent);
    if (index >= children.size()) XmlValue::Fail(parent, "", "no child " + std::to_string(index) + " for " + what);
    return children[index];
}
}  // namespace

std::array<BreedData, FarmCatalogue::kBreeds> FarmCatalogue::ReadElementFarm(const std::string& path) {
    ReadXML file(path, -1);
    return Checked(path, [&] {
        std::array<BreedData, kBreeds> breeds{};
        for (int id = 1; id <= kBreeds; ++id) {
            // Looked up by id, so the records may stand in any order in the file.
            pugi::xml_node node = file.GetDataByValue("id", std::to_string(id));
            if (!node) throw platform::DataError(path, "Breed", "id", "no breed with id " + std::to_string(id));
            breeds[static_cast<size_t>(id - 1)] = ReadBreed(node, id);
        }
        return breeds;
    });
}

std::array<FarmCatalogue::FrameLayout, FarmCatalogue::kMaxSlots> FarmCatalogue::ReadFrameItem(const std::string& path) {
    ReadXML file(path, -1);
    return Checked(path, [&] {
        std::array<FrameLayout, kMaxSlots> layouts{};
        pugi::xml_node root = file.DocumentElement();
        for (int n = 1; n <= kMaxSlots; ++n) {
            // The layouts stand in reverse order: the one for 4 slots is child 0, the one for 1
            // slot is child 3.
            pugi::xml_node layout = Child(root, static_cast<size_t>(kMaxSlots - n), "the layout of " + std::to_string(n) + " slots");
            FrameLayout& out = layouts[static_cast<size_t>(n - 1)];
            // All four slots are read for every layout, even the one for a single slot, so each
            // layout needs its four slot children.
            for (size_t k = 0; k < static_cast<size_t>(kMaxSlots); ++k) {
                pugi::xml_node slot = Child(layout, k, "slot " + std::to_string(k));
                out.slots[k] = {Number(slot, 0, "slot's x"), Number(slot, 1, "slot's y"), Number(slot, 2, "slot's scale")};
            }
            // The frame is child 5, not the one right after the slots; child 4 is not read.
            pugi::xml_node frame = Child(layout, kFrameChild, "the frame size");
            out.width = Number(frame, 0, "frame's width");
            out.height = Number(frame, 1, "frame's height");
            out.clickSide = Number(frame, 2, "click side");
            if (out.width <= 0 || out.height <= 0 || out.clickSide <= 0) XmlValue::Fail(frame, "", "a frame size above 0");
        }
        return layouts;
    });
}
