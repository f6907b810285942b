#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// Process-wide values readable (and some settable) by their documented names, for scripts and
/// tests: "VariableSystem.diamond", "CommonObjectScript.arrayMaterials[3]", ...
class ValueRegistry final {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<bool(const std::string&)>;
    /// Resolves indexed names ("Name[3]") that a plain lookup does not know.
    using IndexedGetter = std::function<std::optional<std::string>(int)>;
    using IndexedSetter = std::function<bool(int, const std::string&)>;

    /// `accepts` says which values the setter takes ("1 to 7"), for the error a refused set gives.
    static void Expose(const std::string& name, Getter getter, Setter setter = {}, std::string accepts = {});
    /// A variable by reference: ints, 64-bit ints, floats, bools and texts; settable when asked.
    template <typename T>
    static void ExposeVariable(const std::string& name, T& variable, bool settable = false) {
        Expose(
            name, [&variable] { return Format(variable); },
            settable ? Setter([&variable](const std::string& text) { return Parse(text, variable); }) : Setter{});
    }
    static std::string Format(bool value) { return value ? "true" : "false"; }
    static std::string Format(const std::string& value) { return value; }
    static std::string Format(float value);
    static std::string Format(double value);
    template <typename T>
    static std::string Format(T value) {
        return std::to_string(value);
    }
    static bool Parse(const std::string& text, bool& out);
    static bool Parse(const std::string& text, int& out);
    static bool Parse(const std::string& text, long& out);
    static bool Parse(const std::string& text, long long& out);
    static bool Parse(const std::string& text, float& out);
    static bool Parse(const std::string& text, std::string& out) {
        out = text;
        return true;
    }
    static void ExposeIndexed(const std::string& name, IndexedGetter getter, IndexedSetter setter = {}, std::string accepts = {});

    static std::optional<std::string> Get(const std::string& name);
    /// False when the name is unknown, read-only, or the value does not fit.
    static bool Set(const std::string& name, const std::string& value);
    /// Which values a settable name takes, as its declaration says; empty when it did not say.
    static std::string Accepts(const std::string& name);

private:
    struct Entry {
        Getter get;
        Setter set;
        std::string accepts;
    };
    struct IndexedEntry {
        IndexedGetter get;
        IndexedSetter set;
        std::string accepts;
    };
    static std::map<std::string, Entry>& Plain();
    static std::map<std::string, IndexedEntry>& Indexed();
    static bool SplitIndex(const std::string& name, std::string& base, int& index);
};

}  // namespace platform
