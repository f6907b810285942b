#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ValueRegistry.hpp"

/// The table of process-wide values. Each value is declared once, with the name scripts and tests
/// know it by, the variable, the value a run starts with and whether scripts may set it; from that
/// one declaration come the reset of every run (ResetAll), the script driver's `get` and `set`,
/// and the snapshot. A value the game adds is one more Declare line in its subsystem's list.
///
/// Scalars (bool, int, 64-bit int, float, text) are read and set by name. A std::array of scalars
/// is read and set by index ("CommonObjectScript.arrayMaterials[3]"). Anything else (records,
/// lists of records) is declared with its start value and reset only; a list's size is in the
/// snapshot.
/// What no caller can reach by reference (a private loaded flag, a cache, a kept instance) is
/// reset only, through the reset function its class gives, registered once here.
///
/// Names are "Class.member": ResetGroup("Class.") resets one class's values from the same table.
class ProcessValues final {
public:
    enum class Access { ReadOnly, Settable };

    struct Entry {
        std::string name;
        std::function<void()> reset;
        std::function<std::string()> text;  // what the snapshot shows
        std::function<void()> change;       // moves the value away from its start (for the reset test);
                                            // empty for what is reset only
    };

    template <typename T>
    static void Declare(const std::string& name, T& variable, std::type_identity_t<T> initial, Access access = Access::ReadOnly) {
        Add({name, [&variable, initial] { variable = initial; }, [&variable] { return Text(variable); },
             [&variable] { Change(variable); }});
        Expose(name, variable, access);
    }

    /// Something that is no script value, reset only: `reset` runs with every ResetAll.
    static void ResetOnly(const std::string& name, std::function<void()> reset);

    /// Every declared value back to its start value.
    static void ResetAll();
    /// The declared values whose names start with `prefix` ("WarningTextView.") back to their start.
    static void ResetGroup(std::string_view prefix);
    /// Every declared value as text, by name.
    static std::map<std::string, std::string> Snapshot();
    static const std::vector<Entry>& Entries();

private:
    static void Add(Entry entry);

    template <typename T>
    static constexpr bool kScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

    template <typename T>
    static void Expose(const std::string& name, T& variable, Access access) {
        using platform::ValueRegistry;
        if constexpr (kScalar<T> && requires(const std::string& text) { ValueRegistry::Parse(text, variable); }) {
            ValueRegistry::ExposeVariable(name, variable, access == Access::Settable);
        } else if constexpr (kScalar<T>) {
            // Read only: scripts have no text form to set it from (a double clock).
            ValueRegistry::Expose(name, [&variable] { return ValueRegistry::Format(variable); });
        } else if constexpr (IsScalarArray<T>::value) {
            ValueRegistry::IndexedSetter set;
            if (access == Access::Settable)
                set = [&variable](int index, const std::string& text) {
                    return index >= 0 && static_cast<size_t>(index) < variable.size() &&
                           ValueRegistry::Parse(text, variable[static_cast<size_t>(index)]);
                };
            ValueRegistry::ExposeIndexed(
                name,
                [&variable](int index) -> std::optional<std::string> {
                    if (index < 0 || static_cast<size_t>(index) >= variable.size()) return std::nullopt;
                    return ValueRegistry::Format(variable[static_cast<size_t>(index)]);
                },
                std::move(set));
        }
    }

    template <typename T>
    struct IsScalarArray : std::false_type {};
    template <typename E, size_t N>
    struct IsScalarArray<std::array<E, N>> : std::bool_constant<kScalar<E>> {};

    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (kScalar<T>) {
            return platform::ValueRegistry::Format(value);
        } else if constexpr (IsScalarArray<T>::value) {
            std::string text;
            for (const auto& item : value) text += platform::ValueRegistry::Format(item) + ";";
            return text;
        } else if constexpr (requires {
                                 value.size();
                                 value.clear();
                             }) {
            return "size " + std::to_string(value.size());
        } else {
            return "(record)";
        }
    }

    template <typename T>
    static void Change(T& value) {
        if constexpr (std::is_same_v<T, bool>)
            value = !value;
        else if constexpr (std::is_arithmetic_v<T>)
            value = static_cast<T>(value + 7);
        else if constexpr (std::is_same_v<T, std::string>)
            value += "~changed";
        else if constexpr (IsScalarArray<T>::value) {
            for (auto& item : value) Change(item);
        } else if constexpr (requires { value.emplace_back(); }) {
            value.emplace_back();
        } else if constexpr (requires { value.emplace(); }) {
            value.emplace();
        }
    }
};
