/*
 * Keeps two process-wide tables of named getters and setters, one for plain names and one for
 * names carrying an index. Get, Set and Accepts look for the full name among the plain entries
 * first; only when that fails do they split off the index and look up the base name. Values travel
 * as text, which Format and Parse convert.
 */
#include "platform/ValueRegistry.hpp"

#include <charconv>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

namespace platform {

// Built on first use, so values can be exposed even while other static objects are still being
// constructed.
std::map<std::string, ValueRegistry::Entry>& ValueRegistry::Plain() {
    static std::map<std::string, Entry> entries;
    return entries;
}

std::map<std::string, ValueRegistry::IndexedEntry>& ValueRegistry::Indexed() {
    static std::map<std::string, IndexedEntry> entries;
    return entries;
}

namespace {
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    // Parsing into a local leaves out untouched on failure. The whole text must be used up: "12"
    // passes, while "12a", " 12" and a number too large for T are refused.
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    // No game value means anything as infinity or not-a-number (money, times, positions).
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}
}  // namespace

// Gives the shortest text that reads back as the same value, 0.1 rather than the 0.100000 of
// std::to_string.
std::string ValueRegistry::Format(float value) { return fmt::format("{}", value); }
std::string ValueRegistry::Format(double value) { return fmt::format("{}", value); }

bool ValueRegistry::Parse(const std::string& text, bool& out) {
    // The comma returns success rather than the assigned value; otherwise a valid "false" would
    // look like a refusal.
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}
bool ValueRegistry::Parse(const std::string& text, int& out) { return ParseNumber(text, out); }
bool ValueRegistry::Parse(const std::string& text, long& out) { return ParseNumber(text, out); }
bool ValueRegistry::Parse(const std::string& text, long long& out) { return ParseNumber(text, out); }
bool ValueRegistry::Parse(const std::string& text, float& out) { return ParseNumber(text, out); }

// Exposing a name again replaces its entry. Nothing here removes one, so whatever the functions
// refer to must live as long as the name is used.
void ValueRegistry::Expose(const std::string& name, Getter getter, Setter setter, std::string accepts) {
    Plain()[name] = {std::move(getter), std::move(setter), std::move(accepts)};
}

void ValueRegistry::ExposeIndexed(const std::string& name, IndexedGetter getter, IndexedSetter setter, std::string accepts) {
    Indexed()[name] = {std::move(getter), std::move(setter), std::move(accepts)};
}

// "Table[3]" and "Machine[6].timeLeft": the index may sit anywhere in the name; the base is the
// name without it ("Table", "Machine.timeLeft").
bool ValueRegistry::SplitIndex(const std::string& name, std::string& base, int& index) {
    auto open = name.find('[');
    if (open == std::string::npos) return false;
    auto close = name.find(']', open);
    if (close == std::string::npos) return false;
    base = name.substr(0, open) + name.substr(close + 1);
    std::string_view digits(name.data() + open + 1, close - open - 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // "[]" and "[3x]" fail here, but "[-1]" passes as -1, so checking the range is up to the
    // indexed getter or setter.
    return error == std::errc() && end == digits.data() + digits.size();
}

std::optional<std::string> ValueRegistry::Get(const std::string& name) {
    if (auto it = Plain().find(name); it != Plain().end()) return it->second.get();
    std::string base;
    int index = 0;
    if (!SplitIndex(name, base, index)) return std::nullopt;
    auto it = Indexed().find(base);
    if (it == Indexed().end()) return std::nullopt;
    return it->second.get(index);
}

bool ValueRegistry::Set(const std::string& name, const std::string& value) {
    // A plain match settles the result: an empty setter means read-only and is tested first,
    // because calling an empty std::function throws.
    if (auto it = Plain().find(name); it != Plain().end()) return it->second.set && it->second.set(value);
    std::string base;
    int index = 0;
    if (!SplitIndex(name, base, index)) return false;
    auto it = Indexed().find(base);
    return it != Indexed().end() && it->second.set && it->second.set(index, value);
}

std::string ValueRegistry::Accepts(const std::string& name) {
    if (auto it = Plain().find(name); it != Plain().end()) return it->second.accepts;
    std::string base;
    int index = 0;
    if (!SplitIndex(name, base, index)) return "";
    auto it = Indexed().find(base);
    return it != Indexed().end() ? it->second.accepts : "";
}

}  // namespace platform
