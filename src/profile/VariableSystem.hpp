#pragma once

#include <string>
#include <vector>

/// Loads and stores the player's small lasting values (ProfileState::Player): language, hearts,
/// diamonds, the id, and which missions' tutorials are done. Diamonds change only through
/// AddDiamond, which saves them at once.
class VariableSystem final {
public:
    static constexpr int kMaxHearts = 5;

    /// Loads the profile from the preference store; called once before the main menu opens.
    /// A stored heart count outside 0 to 5 or a negative diamond count is logged and repaired.
    static void Start();
    /// True once Start has read the profile in this run: before that nothing is written back.
    static bool IsLoaded();
    /// Adds (or with a negative value spends) diamonds; refuses to go below zero. The balance is
    /// stored at once, with the achievement counters that spending moves.
    static void AddDiamond(int value);
    /// Stores language, hearts and diamonds; does nothing before the profile was loaded.
    static void SaveData();
    /// Stores the tutorial list.
    static void SaveGuide();
    /// Whether mission's first-play bonus was paid; MarkGuideBonusPaid records it, stored at once.
    static bool GuideBonusPaid(int mission);
    static void MarkGuideBonusPaid(int mission);
    /// A list of flags, one per mission, as it is stored: "True;False;".
    static std::string FlagsText(const std::vector<bool>& flags);
    /// The mission the player is about to play (not stored: a new run starts on the map).
    static void SetMission(int mission);
    /// The player's language choice, stored at once.
    static void SetLanguage(const std::string& language);
    /// Brings values that other code may have left out of range back within it: no language
    /// reads as English, a heart count below zero as none.
    static void KeepWithinRange();
    /// True once after the diamonds changed: the screen showing them redraws its count.
    static bool TakeDiamondChange();

private:
    /// A stored list of flags ("True;False;"), one per mission; key names it in the log.
    static std::vector<bool> ParseFlags(const std::string& key, const std::string& text);
};
