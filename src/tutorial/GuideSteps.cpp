/*
 * Turns a guide's XML step file into a sorted, gap-free list of steps. The constructor reads every
 * node through ReadStep, which in turn reads the lines and pointers, and the first fault found
 * throws a DataError, so no partly read guide is ever used. Step then relies on the unbroken
 * numbering to reach a step by subtraction.
 */
#include "tutorial/GuideSteps.hpp"

#include <algorithm>
#include <string_view>

#include "mission/ReadXML.hpp"
#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"

namespace {

std::string StepName(pugi::xml_node step) { return std::string(step.name()) + " id=" + step.attribute("id").value(); }

std::string RequiredLine(const std::string& path, pugi::xml_node step, const char* attribute) {
    pugi::xml_attribute line = step.attribute(attribute);
    // An empty line is refused as well as a missing one; a step that shows no panel has to say so
    // with kNoPanel.
    if (!line || !*line.value()) throw platform::DataError(path, StepName(step), attribute, "the step has no line");
    return line.value();
}

int Int16(const std::string& path, pugi::xml_node step, std::string_view text, const char* what) {
    int value = 0;
    // The piece is copied because a string_view cut at the semicolon does not end in a null
    // character.
    if (!XmlValue::ParseIntInto(std::string(text).c_str(), XmlValue::kInt16Min, XmlValue::kInt16Max, value))
        throw platform::DataError(path, StepName(step), what, "\"" + std::string(text) + "\" is not a 16-bit integer");
    return value;
}

GuidePointer ReadPointer(const std::string& path, pugi::xml_node step, pugi::xml_node mark) {
    // Attributes are taken by position, whatever their names: a first value of "120;-45" gives x
    // 120 and y -45.
    pugi::xml_attribute place = mark.first_attribute();
    pugi::xml_attribute scale = place ? place.next_attribute() : pugi::xml_attribute();
    if (!scale) throw platform::DataError(path, StepName(step), mark.name(), "a pointer needs a position and a scale");
    std::string_view position = place.value();
    auto semicolon = position.find(';');
    if (semicolon == std::string_view::npos)
        throw platform::DataError(path, StepName(step), place.name(), "the position \"" + std::string(position) + "\" is not x;y");
    GuidePointer pointer;
    pointer.x = Int16(path, step, position.substr(0, semicolon), place.name());
    pointer.y = Int16(path, step, position.substr(semicolon + 1), place.name());
    pointer.scale = Int16(path, step, scale.value(), scale.name());
    pointer.hand = std::string_view(mark.name()) == "hand";
    return pointer;
}

GuideStep ReadStep(const std::string& path, pugi::xml_node node) {
    GuideStep step;
    step.id = Int16(path, node, node.attribute("id").value(), "id");
    step.english = RequiredLine(path, node, "textE");
    step.vietnamese = RequiredLine(path, node, "textV");
    for (pugi::xml_node mark : node.children())
        if (mark.type() == pugi::node_element) step.pointers.push_back(ReadPointer(path, node, mark));
    return step;
}

}  // namespace

GuideSteps::GuideSteps(const std::string& path) {
    ReadXML file(path, -1);
    for (pugi::xml_node node : file.Nodes()) steps_.push_back(ReadStep(path, node));
    if (steps_.empty()) throw platform::DataError(path, "", "", "the guide has no steps");
    // Sorting frees the file from any order and brings duplicates and gaps side by side: 1, 2, 4
    // reports step 3 as missing. The numbering may start above 1.
    std::sort(steps_.begin(), steps_.end(), [](const GuideStep& a, const GuideStep& b) { return a.id < b.id; });
    // The guide moves one step per count, so every number from the first to the last must be there once.
    for (size_t i = 1; i < steps_.size(); ++i)
        if (steps_[i].id != steps_[i - 1].id + 1)
            throw platform::DataError(path, "", "id",
                                      steps_[i].id == steps_[i - 1].id ? "step " + std::to_string(steps_[i].id) + " is given twice"
                                                                       : "step " + std::to_string(steps_[i - 1].id + 1) + " is missing");
}

const GuideStep* GuideSteps::Step(int id) const {
    if (steps_.empty() || id < First() || id > Last()) return nullptr;
    // With steps 9 to 14, id 11 gives index 2. The pointer leads into this object's list and must
    // not outlive it.
    return &steps_[static_cast<size_t>(id - First())];
}
