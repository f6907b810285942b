#pragma once

#include <string>
#include <vector>

/// The player's small lasting values: language, hearts, diamonds, the id, and which missions'
/// tutorials are done. Diamonds change only through AddDiamond, which saves them at once.
class VariableSystem final {
public:
    static inline std::string language = "English";
    static inline int heart = 5;
    static inline int diamond = 8;
    static inline int mission = 0;  // the mission being played; set by the mission dialog
    static inline bool isNeedUpdateValueDiamond = false;
    static inline std::vector<bool> guidedLevels;  // entry i: the tutorial of mission i + 1 is done
    static inline int user_id = 0;

    static constexpr int kMaxHearts = 5;

    /// Loads the profile from the preference store; called once before the main menu opens.
    /// A stored heart count outside 0 to 5 or a negative diamond count is logged and repaired.
    static void Start();
    /// True once Start has read the profile in this run: before that nothing is written back.
    static bool IsLoaded() { return loaded_; }
    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();
    /// Adds (or with a negative value spends) diamonds; refuses to go below zero. The balance is
    /// stored at once, with the achievement counters that spending moves.
    static void AddDiamond(int value);
    /// Stores language, hearts and diamonds; does nothing before the profile was loaded.
    static void SaveData();
    /// Stores the tutorial list.
    static void SaveGuide();

private:
    static std::vector<bool> ParseGuidedLevels(const std::string& text);

    static inline bool loaded_ = false;
};
