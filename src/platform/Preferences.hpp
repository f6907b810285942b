#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The player's key/value store: ints and texts by key in one SQLite file. Every change is
/// committed (and synced) before the call returns, so a killed process loses nothing it was told;
/// the changes made inside a Transaction are committed together when it ends.
/// One process at a time holds a store: a second one is refused when it opens the file.
class Preferences final {
public:
    /// Every change of one player action as one commit, so that a process killed in the middle
    /// leaves the store as it was before the action or after it, never between. A scope opened
    /// inside another joins it: the outermost one commits when it ends normally and rolls back
    /// when it ends by an exception or when one of its changes failed (the failure is reported
    /// as for a lone change, and the game goes on from memory).
    class Transaction final {
    public:
        Transaction();
        ~Transaction() noexcept(false);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        int exceptionsAtStart_;
    };

    /// Opens (creating when needed) the store file; throws std::runtime_error when it cannot,
    /// also when another copy of the game holds it.
    static void Open(const std::filesystem::path& file);
    static void Close();
    static bool IsOpen();
    /// The default store file in the user's data folder ($XDG_DATA_HOME/cobblefield/profile.db).
    static std::filesystem::path DefaultFile();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    /// Whatever a key holds, as text (an int in decimal); nullopt when absent. For tools and scripts.
    static std::optional<std::string> Describe(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Where a failed change goes when the caller must go on: with a handler set, a change that
    /// cannot be written (full disk, read-only or locked store) is logged, handed to it with the
    /// reason, and the call returns; without one it throws std::runtime_error.
    static void SetWriteFailureHandler(std::function<void(const std::string& reason)> handler);
    /// For tests: while set, every change fails as on a full disk, before it reaches the file.
    static void SimulateWriteFailure(bool fail);
    /// Commits made since the store was opened (a lone change or a whole Transaction is one).
    static long CommitCount();
};

}  // namespace platform
