#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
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
/// A number scripts may set is declared with its range (Within): a set outside it is refused, so
/// that no script drives the game past what its sums hold (money that wraps, a weekday 11).
///
/// Names are "Class.member": ResetGroup("Class.") resets one class's values from the same table.
class ProcessValues final {
    // What a range bounds: the value, or each item of an array.
    template <typename T>
    struct Element {
        using type = T;
    };
    template <typename E, size_t kN>
    struct Element<std::array<E, kN>> {
        using type = E;
    };
    template <typename T>
    using ElementOf = typename Element<T>::type;
    template <typename T>
    static constexpr bool kNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

public:
    enum class Access { ReadOnly, Settable };

    /// The values a script may give a number: least to most, and for a float that counts whole
    /// things (days) whole numbers only.
    template <typename T>
    struct Within {
        T least;
        T most;
        bool whole = false;

        bool Holds(T value) const {
            return value >= least && value <= most && (!whole || value == static_cast<T>(static_cast<long long>(value)));
        }
        std::string Text() const {
            return (whole ? "a whole number from " : "") + platform::ValueRegistry::Format(least) + " to " +
                   platform::ValueRegistry::Format(most);
        }
    };

    struct Entry {
        std::string name;
        std::function<void()> reset;
        std::function<std::string()> text;  // what the snapshot shows
        std::function<void()> change;       // moves the value away from its start (for the reset test);
                                            // empty for what is reset only
    };

    /// Bools, texts and what scripts only read; a settable number takes the overload with its range.
    template <typename T>
    static void Declare(const std::string& name, T& variable, std::type_identity_t<T> initial, Access access = Access::ReadOnly) {
        if (access == Access::Settable && kNumber<ElementOf<T>>)
            throw std::logic_error(name + ": a settable number is declared with its range");
        AddDeclared(name, variable, std::move(initial));
        Expose(name, variable, access == Access::Settable ? Within<ElementOf<T>>{} : std::optional<Within<ElementOf<T>>>{});
    }
    /// A number (or an array of numbers) scripts may set within `settable`; `shown`, when given,
    /// runs after each set that is taken, so that what shows the value follows it.
    template <typename T>
    static void Declare(const std::string& name, T& variable, std::type_identity_t<T> initial, Within<ElementOf<T>> settable,
                        std::function<void()> shown = {}) {
        static_assert(kNumber<ElementOf<T>>, "a range is for numbers");
        AddDeclared(name, variable, std::move(initial));
        Expose(name, variable, std::optional(settable), std::move(shown));
    }

    /// A field of a subsystem's state struct, started from the struct's own default member
    /// initialiser, so that a start value is written once, in the struct:
    /// `DeclareField("CommonObjectScript.dollar", levelState, &LevelState::dollar, range)`.
    template <typename State, typename T>
    static void DeclareField(const std::string& name, State& state, T State::*field, Access access = Access::ReadOnly) {
        Declare(name, state.*field, State{}.*field, access);
    }
    template <typename State, typename T>
    static void DeclareField(const std::string& name, State& state, T State::*field, Within<ElementOf<T>> settable,
                             std::function<void()> shown = {}) {
        Declare(name, state.*field, State{}.*field, settable, std::move(shown));
    }

    /// Reads text into `out` when it reads as the type and, for a number, lies within the range:
    /// the check every settable value makes, also those of a running place outside this table.
    template <typename E>
    static bool SetWithin(const std::string& text, E& out, const Within<E>& range) {
        E value{};
        if (!platform::ValueRegistry::Parse(text, value)) return false;
        if constexpr (kNumber<E>)
            if (!range.Holds(value)) return false;
        out = value;
        return true;
    }

    /// What SetWithin takes, for the error a refused set gives: the range of a number, nothing else.
    template <typename E>
    static std::string Accepts(const Within<E>& range) {
        if constexpr (kNumber<E>) return range.Text();
        return "";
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
    static void AddDeclared(const std::string& name, T& variable, T initial) {
        Add({name, [&variable, initial] { variable = initial; }, [&variable] { return Text(variable); },
             [&variable] { Change(variable); }});
    }

    template <typename T>
    static constexpr bool kScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

    template <typename T>
    struct IsScalarArray : std::false_type {};
    template <typename E, size_t kN>
    struct IsScalarArray<std::array<E, kN>> : std::bool_constant<kScalar<E>> {};

    // `settable` empty: scripts only read the value.
    template <typename T>
    static void Expose(const std::string& name, T& variable, std::optional<Within<ElementOf<T>>> settable,
                       std::function<void()> shown = {}) {
        using platform::ValueRegistry;
        if constexpr (kScalar<T> && requires(const std::string& text) { ValueRegistry::Parse(text, variable); }) {
            ValueRegistry::Setter set;
            if (settable)
                set = [&variable, range = *settable, shown](const std::string& text) {
                    if (!SetWithin(text, variable, range)) return false;
                    if (shown) shown();
                    return true;
                };
            ValueRegistry::Expose(
                name, [&variable] { return ValueRegistry::Format(variable); }, std::move(set), settable ? Accepts(*settable) : "");
        } else if constexpr (kScalar<T>) {
            // Read only: scripts have no text form to set it from (a double clock).
            ValueRegistry::Expose(name, [&variable] { return ValueRegistry::Format(variable); });
        } else if constexpr (IsScalarArray<T>::value) {
            ValueRegistry::IndexedSetter set;
            if (settable)
                set = [&variable, range = *settable](int index, const std::string& text) {
                    return index >= 0 && static_cast<size_t>(index) < variable.size() &&
                           SetWithin(text, variable[static_cast<size_t>(index)], range);
                };
            ValueRegistry::ExposeIndexed(
                name,
                [&variable](int index) -> std::optional<std::string> {
                    if (index < 0 || static_cast<size_t>(index) >= variable.size()) return std::nullopt;
                    return ValueRegistry::Format(variable[static_cast<size_t>(index)]);
                },
                std::move(set), settable ? Accepts(*settable) : "");
        }
    }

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
