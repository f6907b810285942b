/*
 * Turns the staff file into steps per kind and answers price, attribute and chance questions from
 * them. Parse checks the values and stores ranges with an inclusive upper end; GetValue maps the
 * asked name to a stored column, chooses which steps count, and leaves the bounds check to At and
 * the random draw to Value::Draw. Because ranges are drawn at each call, asking twice can give two
 * answers, so a caller that shows a value and then applies it must keep the first.
 */
#include "store/StaffCatalogue.hpp"

#include <utility>

#include <pugixml.hpp>

#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"
#include "platform/Random.hpp"
#include "platform/Resources.hpp"
#include "platform/XmlText.hpp"

using platform::DataError;

namespace {
// What the course from a level costs and adds: the step at that level's index alone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kTrainingAttributes{
    {{"trainingCost", "cost"}, {"trainingSpeed", "speed"}, {"trainingHealth", "health"}, {"trainingMental", "mental"}}};
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
}  // namespace

int StaffCatalogue::Value::Draw() const { return low == high ? low : platform::Random::Range(low, high); }

StaffCatalogue StaffCatalogue::Read(const std::string& path) { return Parse(platform::Resources::RequireText(path), path); }

StaffCatalogue StaffCatalogue::Parse(std::string_view text, const std::string& resource) {
    pugi::xml_document document;
    platform::XmlText::Parse(document, resource, text);
    pugi::xml_node root = document.document_element();
    if (!root) throw DataError(resource, "", "", "the document has no element");
    StaffCatalogue catalogue;
    catalogue.resource_ = resource;
    for (pugi::xml_node kindNode : XmlValue::ChildElements(root)) {
        std::string element = XmlValue::PathOf(kindNode);
        auto id = XmlValue::ParseInt(kindNode.attribute("id").value(), kFirstKind, kLastKind);
        if (!id) throw DataError(resource, element, "id", Quoted(kindNode.attribute("id").value()) + " is not a staff kind 1 to 4");
        // Without this check the assignment at the end of the loop would silently replace the
        // first entry's steps.
        if (catalogue.kinds_.count(*id)) throw DataError(resource, element, "id", "staff kind " + std::to_string(*id) + " is listed twice");
        std::vector<Step> steps;
        for (pugi::xml_node stepNode : XmlValue::ChildElements(kindNode)) {
            Step step;
            for (size_t a = 0; a < kAttributes.size(); ++a) {
                std::string_view value = stepNode.attribute(kAttributes[a]).value();
                auto pieces = XmlValue::SplitAtDash(value);
                auto low = XmlValue::ParseInt(pieces.front(), 0, kMaxValue);
                // A single piece leaves high equal to low; three or more pieces do too, and are
                // refused by the size test below.
                auto high = pieces.size() == 2 ? XmlValue::ParseInt(pieces.back(), 0, kMaxValue) : low;
                bool isRange = pieces.size() == 2;
                // The percent is a chance, and never drawn.
                bool fits = low && high && pieces.size() <= 2 && (!isRange || *low < *high) && (a != 3 || (!isRange && *low <= 100));
                if (!fits)
                    throw DataError(
                        resource, XmlValue::PathOf(stepNode), kAttributes[a],
                        Quoted(value) + (a == 3 ? " is not a percent 0 to 100" : " is not a whole number or a range a-b with a < b"));
                // "3-6" is stored as 3 to 5, and "4-5" as 4 to 4, which Draw then returns without
                // a random draw.
                step[a] = {*low, isRange ? *high - 1 : *low};
            }
            steps.push_back(step);
        }
        if (steps.empty()) throw DataError(resource, element, "", "staff kind " + std::to_string(*id) + " has no level steps");
        catalogue.kinds_[*id] = std::move(steps);
    }
    return catalogue;
}

int StaffCatalogue::Steps(int kind) const {
    auto found = kinds_.find(kind);
    return found == kinds_.end() ? 0 : static_cast<int>(found->second.size());
}

// step is the index that is read; level serves only the error message, since the two differ for
// sums and costs.
const StaffCatalogue::Value& StaffCatalogue::At(int kind, size_t attribute, int step, int level) const {
    auto found = kinds_.find(kind);
    if (found == kinds_.end()) throw DataError(resource_, "", "id", "no staff kind " + std::to_string(kind));
    if (step < 0 || step >= static_cast<int>(found->second.size()))
        throw DataError(resource_, "", kAttributes[attribute],
                        "staff kind " + std::to_string(kind) + " has no step for level " + std::to_string(level));
    return found->second[static_cast<size_t>(step)][attribute];
}

int StaffCatalogue::GetValue(int kind, std::string_view attribute, int level) const {
    std::string_view stored = attribute;
    bool training = false;
    for (const auto& [name, step] : kTrainingAttributes)
        if (attribute == name) {
            stored = step;
            training = true;
        }
    size_t a = 0;
    while (a < kAttributes.size() && stored != kAttributes[a]) ++a;
    if (a == kAttributes.size()) throw DataError(resource_, "", std::string(attribute), "not a staff attribute");
    // Level 0 has to be refused here: the sum below would run no steps and return 0 without an
    // error.
    if (level < 1) throw DataError(resource_, "", std::string(attribute), "no staff level " + std::to_string(level));
    // Reads index level, one past the steps summed for that level, so a kind with 3 steps answers
    // here for levels 1 and 2 only.
    if (attribute == "percent" || training) return At(kind, a, level, level).Draw();
    if (attribute == "cost") {
        int cost = At(kind, a, 0, level).Draw();
        // With step costs 100, 50 and 84, level 3 gives 100 + truncate(100.8) = 200; the middle
        // step is not counted.
        if (level > 1) cost += static_cast<int>(1.2 * At(kind, a, level - 1, level).Draw());
        return cost;
    }
    int sum = 0;
    // With step speeds 10, 5 and "3-6", level 3 gives 18 to 20.
    for (int step = 0; step < level; ++step) sum += At(kind, a, step, level).Draw();
    return sum;
}
