#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The staff kinds of "Town/XMLFile/ElementStaff": one element per kind, found by its "id", with one
/// child per level step. Each step has "speed", "health", "mental", "percent" and "cost", each a whole
/// number or a range "a-b" (a draw from a up to b - 1). The whole file is checked when it is read:
/// a missing or unparsable value, an empty range, a kind listed twice or a kind without steps is a
/// DataError naming the file, the element and the attribute, and nothing of the file is taken.
class StaffCatalogue final {
public:
    static inline const std::string kPath = "Town/XMLFile/ElementStaff";
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 4;
    static constexpr int kMaxValue = 100000;

    /// Reads and checks the resource.
    static StaffCatalogue Read(const std::string& path = kPath);
    /// Checks and takes the file's text; resource names the file in errors.
    static StaffCatalogue Parse(std::string_view text, const std::string& resource);

    /// A kind's value of an attribute at a level (1 = as hired):
    /// "percent" is the step at index level, taken as it stands; "cost" is step 0 plus, from level 2,
    /// truncate(1.2 x step level - 1); "trainingCost" (the price of training from level) is the
    /// "cost" of step level alone, and "trainingSpeed", "trainingHealth", "trainingMental" what that
    /// course adds (the step level alone, so a course never lowers an attribute); the other attributes are the sum of steps 0 .. level - 1,
    /// a range drawn anew for each step. An unknown kind or attribute, or a level the steps do not reach, is a DataError.
    int GetValue(int kind, std::string_view attribute, int level) const;
    bool HasKind(int kind) const { return kinds_.count(kind) > 0; }
    /// The number of level steps of a kind (0 for an unknown kind).
    int Steps(int kind) const;

private:
    static constexpr std::array<const char*, 5> kAttributes{"speed", "health", "mental", "percent", "cost"};
    struct Value {
        int low = 0;
        int high = 0;  ///< the largest value a draw gives; equal to low for a plain number
        int Draw() const;
    };
    using Step = std::array<Value, kAttributes.size()>;

    const Value& At(int kind, size_t attribute, int step, int level) const;

    std::string resource_ = kPath;  // a catalogue that failed to read still names its file
    std::map<int, std::vector<Step>> kinds_;
};
