/*
 * Tests the preference store against real SQLite files in temporary folders. The fixture opens a
 * store under a fixed clock and closes it after each test, while RawDb looks at or locks the same
 * file from a second connection. Other tests damage the file, block its companion files, or fork
 * children that are killed while writing or hold the store open. Children report through pipes,
 * and the parent compares what they reported with what the reopened store holds. Preferences is
 * used as one process-wide store, so a test closes it or opens another file before it judges what
 * was kept.
 */
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Preferences.hpp"
#include "platform/WallClock.hpp"
#include "profile/ProfileFixture.hpp"
#include "support/TempDir.hpp"

using platform::LogLevel;
using platform::Preferences;

namespace {

// A second, independent connection to a store file, to look at it the way the engine does not.
class RawDb final {
public:
    // Opened without the create flag, so a wrong path is a test failure and not a new empty
    // database.
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
        }
    }
    // SQLite may hand out a handle even when opening fails, so it is closed in every case; closing
    // null does nothing.
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
        }
        // The message is allocated by SQLite and must go back through its own free, which accepts
        // null.
        sqlite3_free(error);
    }
    // Gives the first column of the first row as text. A statement that fails, a result without
    // rows and an SQL NULL all come back as "", so callers compare with a value that is not empty.
    std::string First(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            // The text belongs to the statement and dies with sqlite3_finalize, hence the copy
            // before it.
            if (text) result = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the content is in the file when this
// returns. Existing content is replaced.
void WriteFile(const std::filesystem::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is fixed before the store opens because the name of a damaged file's copy is
        // made from the time.
        platform::WallClock::SetFixed(kNow);
        Preferences::Open(File());
    }
    // Also runs after tests that closed the store themselves, so a second Close has to be
    // harmless.
    void TearDown() override {
        Preferences::Close();
        platform::WallClock::UseSystem();
    }
    std::filesystem::path File() const { return dir_ / "profile.db"; }

    // The copies of damaged files are expected to end in 1766000123: the fraction is cut off, as
    // rounding .75 would give 1766000124.
    static constexpr double kNow = 1'766'000'123.75;
    testsupport::TempDir dir_;
    testsupport::LogCapture log_;
};

TEST_F(PreferencesTest, StoresTextsExactlyWhateverTheyHold) {
    // Quotes and SQL in keys and values must be stored as plain data, not run. The value with a
    // nul gives its length, 6 + 1 + 5 = 12, because a string built from the bare literal would end
    // at "before".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "English"},
        {"", "the empty key is a key like any other"},
        {"quote'key", "it's \"quoted\""},
        {"x'); DROP TABLE preferences; --", "'); DELETE FROM preferences; --"},
        {"vietnamese", "Trừ nhiều tiền quá, không chấp nhận được"},
        {"empty value", ""},
        {"with nul", std::string("before\0after", 12)},
        {"long", std::string(100'000, 'x')},
    };
    for (const auto& [key, value] : cases) Preferences::SetString(key, value);
    // Reopening makes the reads below come from the file rather than from anything kept in memory.
    Preferences::Close();
    Preferences::Open(File());
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
        EXPECT_EQ(Preferences::GetString(key, "default"), value) << key;
    }
}

TEST_F(PreferencesTest, StoresIntsAcrossTheirWholeRange) {
    for (const int value : {0, 1, -1, 8, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        Preferences::SetInt("diamond", value);
        // The default 42 is not among the values, so a lost write cannot pass as a stored one.
        EXPECT_EQ(Preferences::GetInt("diamond", 42), value);
    }
    Preferences::SetInt("heart", 3);
    Preferences::Close();
    Preferences::Open(File());
    EXPECT_EQ(Preferences::GetInt("heart", 5), 3);
}

TEST_F(PreferencesTest, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(Preferences::HasKey("heart"));
    EXPECT_EQ(Preferences::GetInt("heart", 5), 5);
    EXPECT_EQ(Preferences::GetString("language", "English"), "English");
    // A missing key is an ordinary case and must not fill the log, unlike a value of the wrong
    // kind.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0u);
}

TEST_F(PreferencesTest, DeleteKeyRemovesOneKeyAndDeleteAllRemovesEveryKey) {
    Preferences::SetInt("a", 1);
    Preferences::SetString("b", "two");
    Preferences::SetInt("c", 3);
    Preferences::DeleteKey("a");
    // Deleting a key that does not exist is no error.
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    Preferences::DeleteAll();
    Preferences::Close();
    Preferences::Open(File());
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_FALSE(Preferences::HasKey("c"));
}

TEST_F(PreferencesTest, ReadingTheOtherKindGivesTheDefaultAndWarns) {
    struct Case {
        const char* name;
        std::function<void()> store;
        std::function<bool()> readsDefault;
    };
    // No conversion takes place: the text "5" read as an int gives the default 7, not 5. The last
    // case stores 1099511627776, which is 2 to the power 40; cut to 32 bits it would be 0, so the
    // expected 7 shows that the range is checked. It goes in through RawDb because SetInt cannot
    // pass such a number.
    const std::vector<Case> cases = {
        {"text read as int", [] { Preferences::SetString("k", "5"); }, [] { return Preferences::GetInt("k", 7) == 7; }},
        {"int read as text", [] { Preferences::SetInt("k", 5); }, [] { return Preferences::GetString("k", "d") == "d"; }},
        {"int too large for an int",
         [this] {
             Preferences::SetInt("k", 1);
             RawDb(File()).Exec("UPDATE preferences SET int_value = 1099511627776 WHERE key = 'k'");
         },
         [] { return Preferences::GetInt("k", 7) == 7; }},
    };
    for (const auto& c : cases) {
        // Each case must cause its own warning; one left from the case before would hide a missing
        // one.
        log_.Clear();
        c.store();
        EXPECT_TRUE(c.readsDefault()) << c.name;
        EXPECT_TRUE(log_.Has(LogLevel::Warning, {"\"k\""})) << c.name;
        EXPECT_TRUE(Preferences::HasKey("k")) << c.name;
    }
}

TEST_F(PreferencesTest, WritingTheOtherKindReplacesTheValue) {
    Preferences::SetString("heart", "five");
    Preferences::SetInt("heart", 5);
    EXPECT_EQ(Preferences::GetInt("heart", 0), 5);
    Preferences::SetString("heart", "five");
    EXPECT_EQ(Preferences::GetString("heart", ""), "five");
    // A key has one row whatever its kind, so the four writes above leave a single row and not one
    // for each kind.
    EXPECT_EQ(RawDb(File()).First("SELECT count(*) FROM preferences"), "1");
}

TEST_F(PreferencesTest, OpenCreatesTheMissingFoldersAndUsesWriteAheadLogging) {
    const auto nested = dir_ / "a" / "b" / "c" / "profile.db";
    // The store from SetUp is still open here; opening another file replaces it without a Close.
    Preferences::Open(nested);
    Preferences::SetInt("heart", 4);
    EXPECT_TRUE(std::filesystem::exists(nested));
    // Write-ahead mode is recorded in the database file, which is why an independent connection
    // can see it.
    EXPECT_EQ(RawDb(nested).First("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Preferences::GetInt("heart", 0), 4);
}

TEST_F(PreferencesTest, OpenFailsClearlyWhenTheFolderCannotBeMade) {
    // A plain file stands where a folder is needed, so creating the path must fail.
    WriteFile(dir_ / "a file", "not a folder");
    EXPECT_THROW(Preferences::Open(dir_ / "a file" / "profile.db"), std::runtime_error);
    // A failed Open does not leave the earlier store in use: the one from SetUp is gone too, and
    // reads throw.
    EXPECT_FALSE(Preferences::IsOpen());
    EXPECT_TRUE(log_.Has(LogLevel::Error, {"a file"}));
    EXPECT_THROW(Preferences::GetInt("heart", 5), std::runtime_error);
}

TEST_F(PreferencesTest, UseWhileClosedThrows) {
    Preferences::Close();
    EXPECT_FALSE(Preferences::IsOpen());
    EXPECT_THROW(Preferences::SetInt("heart", 1), std::runtime_error);
    EXPECT_THROW(Preferences::HasKey("heart"), std::runtime_error);
    EXPECT_TRUE(log_.Has(LogLevel::Error, {"not open"}));
}

// A store whose pages are overwritten in the middle: the header is fine, the content is not.
void WriteDamagedStore(const std::filesystem::path& file) {
    Preferences::Open(file);
    // 200 texts of 500 bytes make about 100,000 bytes, far more than the 23,480 that the
    // overwriting below reaches, so it lands inside the file.
    for (int i = 0; i < 200; ++i) Preferences::SetString("key " + std::to_string(i), std::string(500, static_cast<char>('a' + i % 26)));
    Preferences::Close();
    // Opening for both reading and writing keeps the existing bytes; writing alone would truncate
    // the file. The first 20,480 bytes, header included, stay as they were.
    std::fstream data(file, std::ios::in | std::ios::out | std::ios::binary);
    data.seekp(4096 * 5);
    data << std::string(3000, '\xff');
}

TEST_F(PreferencesTest, DamagedFilesAreMovedAsideUntouchedAndAFreshStoreStarts) {
    Preferences::Close();
    const std::string journal = "a journal that belongs to the damaged file";
    const std::string first = File().string() + ".corrupt-1766000123";
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::string aside;  // the same second twice must not overwrite the first copy
    };
    // The order matters: the second case expects the suffix ".2" because the first one has already
    // taken the plain name.
    const std::vector<Case> cases = {
        {"not a database", [this] { WriteFile(File(), "this was never a database, but it may hold the player's data"); }, first},
        {"damaged pages", [this] { WriteDamagedStore(File()); }, first + ".2"},
    };
    std::vector<std::string> kept;
    for (const auto& c : cases) {
        c.damage();
        // Written after the damage, since making the damaged store opens and closes it and would
        // disturb a journal already there. It must move along with its database, as it may hold
        // data that the main file lacks.
        WriteFile(File().string() + "-wal", journal);
        // Taken before Open, to compare the copy byte by byte with what was there.
        const std::string damaged = ReadFile(File());
        log_.Clear();
        Preferences::Open(File());
        EXPECT_TRUE(log_.Has(LogLevel::Error, {c.aside, "fresh store"})) << c.name;
        EXPECT_EQ(ReadFile(c.aside), damaged) << c.name;
        EXPECT_EQ(ReadFile(c.aside + "-wal"), journal) << c.name;
        // The damaged store did hold "key 1" in the second case, so this shows that the new store
        // starts empty.
        EXPECT_FALSE(Preferences::HasKey("key 1")) << c.name;
        Preferences::SetInt("heart", 5);
        EXPECT_EQ(Preferences::GetInt("heart", 0), 5) << c.name;
        Preferences::Close();
        kept.push_back(damaged);
    }
    // Looks at the first copy again after the second round, when a reused name would have
    // overwritten it.
    EXPECT_EQ(ReadFile(first), kept.front());
}

TEST_F(PreferencesTest, AnEmptyFileIsAnEmptyStoreNotADamagedOne) {
    Preferences::Close();
    // SQLite takes a file of zero length as a new database, so nothing is moved aside and no error
    // is logged.
    WriteFile(File(), "");
    Preferences::Open(File());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    Preferences::SetString("language", "Vietnamese");
    EXPECT_EQ(Preferences::GetString("language"), "Vietnamese");
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

TEST_F(PreferencesTest, AFailedWriteThrowsLogsAndKeepsTheOldValue) {
    Preferences::SetInt("diamond", 8);
    RawDb other(File());
    // Holds the write lock from another connection, so the next write finds the store busy.
    other.Exec("BEGIN EXCLUSIVE");
    EXPECT_THROW(Preferences::SetInt("diamond", 100), std::runtime_error);
    EXPECT_TRUE(log_.Has(LogLevel::Error, {"writing \"diamond\""}));
    other.Exec("ROLLBACK");
    EXPECT_EQ(Preferences::GetInt("diamond", 0), 8);
    // The failure does not stick: once the lock is released the same store takes writes again.
    Preferences::SetInt("diamond", 9);
    EXPECT_EQ(Preferences::GetInt("diamond", 0), 9);
}

TEST_F(PreferencesTest, WithAHandlerAFailedChangeIsReportedAndTheCallerGoesOn) {
    Preferences::SetInt("diamond", 8);
    std::vector<std::string> reasons;
    // With a handler set, a failed change calls it instead of throwing. The lambda refers to the
    // local vector, so it has to be removed before the test ends.
    Preferences::SetWriteFailureHandler([&](const std::string& reason) { reasons.push_back(reason); });
    Preferences::SimulateWriteFailure(true);
    EXPECT_NO_THROW(Preferences::SetInt("diamond", 100));
    EXPECT_NO_THROW(Preferences::SetString("language", "Vietnamese"));
    EXPECT_NO_THROW(Preferences::DeleteKey("diamond"));
    EXPECT_NO_THROW(Preferences::DeleteAll());
    Preferences::SimulateWriteFailure(false);
    // Four refused changes give four reports in the order of the calls, so the first is about
    // "diamond".
    ASSERT_EQ(reasons.size(), 4u);
    EXPECT_NE(reasons[0].find("writing \"diamond\""), std::string::npos) << reasons[0];
    EXPECT_NE(reasons[0].find("full"), std::string::npos) << reasons[0];
    // The old 8 also shows that the refused DeleteKey and DeleteAll removed nothing.
    EXPECT_EQ(Preferences::GetInt("diamond", 0), 8);
    EXPECT_FALSE(Preferences::HasKey("language"));

    // A real failure, the store locked by someone else, takes the same way.
    RawDb other(File());
    other.Exec("BEGIN EXCLUSIVE");
    EXPECT_NO_THROW(Preferences::SetInt("diamond", 100));
    other.Exec("ROLLBACK");
    EXPECT_EQ(reasons.size(), 5u);
    // An empty function removes the handler, and the next failed write throws again.
    Preferences::SetWriteFailureHandler({});
    Preferences::SimulateWriteFailure(true);
    EXPECT_THROW(Preferences::SetInt("diamond", 100), std::runtime_error);
    Preferences::SimulateWriteFailure(false);
    EXPECT_EQ(Preferences::GetInt("diamond", 0), 8);
}

// A folder that holds the file but cannot take its companions, as a full or read-only disk: the
// companions' names are taken by folders, so SQLite can create none of them.
TEST_F(PreferencesTest, AStoreThatCannotBeWrittenIsReadAndRefusesEveryChange) {
    Preferences::SetInt("diamond", 50);
    Preferences::SetString("language", "Vietnamese");
    Preferences::Close();
    // This folder gets no database, so nothing can be read and each read gives the caller's
    // default.
    const auto fresh = dir_ / "new" / "profile.db";
    // Put into a URI unescaped, "?" would start the query, "#" the fragment, and "%25" would turn
    // into "%", so another file would be opened.
    const auto odd = dir_ / "odd ?#%25" / "profile.db";  // characters that mean something in a URI
    std::filesystem::create_directories(fresh.parent_path());
    std::filesystem::create_directories(odd.parent_path());
    std::filesystem::copy_file(File(), odd);
    for (const auto& file : {File(), fresh, odd}) {
        for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::create_directory(file.string() + suffix);
    }
    struct Case {
        std::filesystem::path file;
        int diamonds;  // what the store reads
    };
    // The expected 8 for the new store is the default passed to GetInt below; the other two hold
    // the 50 saved above.
    for (const auto& c : {Case{File(), 50}, Case{fresh, 8}, Case{odd, 50}}) {
        SCOPED_TRACE(c.file.string());
        log_.Clear();
        ASSERT_NO_THROW(Preferences::Open(c.file));
        EXPECT_TRUE(log_.Has(LogLevel::Error, {"cannot be written", "saves nothing"}));
        EXPECT_EQ(Preferences::GetInt("diamond", 8), c.diamonds);
        std::vector<std::string> reasons;
        Preferences::SetWriteFailureHandler([&](const std::string& reason) { reasons.push_back(reason); });
        // Opening succeeds and only the change is refused: reported once while the handler is set,
        // thrown after it is removed.
        Preferences::SetInt("diamond", 99);
        Preferences::SetWriteFailureHandler({});
        ASSERT_EQ(reasons.size(), 1u);
        EXPECT_NE(reasons[0].find("could only be opened for reading"), std::string::npos) << reasons[0];
        EXPECT_EQ(Preferences::GetInt("diamond", 8), c.diamonds) << "a refused change was kept";
        EXPECT_THROW(Preferences::SetInt("diamond", 99), std::runtime_error);
        Preferences::Close();
    }
    // With the blocking folders gone the same file opens normally, and its content must be what
    // was saved before.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::remove(File().string() + suffix);
    Preferences::Open(File());
    EXPECT_EQ(Preferences::GetString("language"), "Vietnamese") << "the player's file was changed";
    EXPECT_EQ(Preferences::GetInt("diamond", 0), 50);
}

// Sets an environment variable (or removes it, for nullopt) for one test and restores it after.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied at once, because setenv or unsetenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was unset is removed again instead of being left empty, as the two are
        // different states.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PreferencesDefaultFile, FollowsTheUserDataFolderRules) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path. Unset, empty or relative, it gives
    // way to .local/share under HOME.
    const std::vector<Case> cases = {
        {"/data/me", "/home/me", "/data/me/cobblefield/profile.db"},
        {std::nullopt, "/home/me", "/home/me/.local/share/cobblefield/profile.db"},
        {"", "/home/me", "/home/me/.local/share/cobblefield/profile.db"},
        {"relative/data", "/home/me", "/home/me/.local/share/cobblefield/profile.db"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Preferences::DefaultFile(), std::filesystem::path(c.expected)) << c.expected;
    }
    // With neither variable there is no place to derive, and that is an error rather than a guess.
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    EXPECT_THROW(Preferences::DefaultFile(), std::runtime_error);
}

// The child writes increasing values and reports each one only after the store said it was
// written; it runs until it is killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    Preferences::Open(file);
    // Counting goes on from the stored value, so the numbers keep rising over several children
    // that use one file.
    for (std::int64_t value = Preferences::GetInt("counter", 0) + 1;; ++value) {
        // The number is written before its text, two separate changes, so a kill between them
        // leaves the text one behind.
        Preferences::SetInt("counter", static_cast<int>(value));
        Preferences::SetString("counter_text", std::to_string(value));
        // Eight bytes are below the size that a pipe writes in one piece, so the reader gets no
        // half report. _exit leaves without running the exit handlers inherited from the test
        // process.
        if (write(reportFd, &value, sizeof value) != sizeof value) _exit(2);
    }
}

// Reads the reports of a child; returns the last complete one (0 when none) once the pipe closes.
std::int64_t LastReport(int readFd, std::int64_t last) {
    std::int64_t value = 0;
    while (read(readFd, &value, sizeof value) == sizeof value) last = value;
    return last;
}

TEST(PreferencesDurability, AKilledWriterNeverLosesWhatItWasToldIsWritten) {
    testsupport::TempDir dir;
    const auto file = dir / "profile.db";
    // A fixed seed repeats the sequence of counts and delays, though the exact instant of a kill
    // still depends on scheduling.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> reportsBeforeKill(1, 60);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    std::int64_t reported = 0;
    for (int round = 0; round < 8; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Does not return, so the child never reaches the parent's part of the loop.
            WriteUntilKilled(file, fds[1]);
        }
        close(fds[1]);
        const int wanted = reportsBeforeKill(random);
        std::int64_t value = 0;
        // Waiting for at least one report makes sure that the child has opened the store and
        // written before it is killed.
        for (int n = 0; n < wanted && read(fds[0], &value, sizeof value) == sizeof value; ++n) reported = value;
        // The writer runs on during the pause, so the kill can land at any point of a write.
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that left through _exit(2) or crashed would not have tested a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself in round " << round;
        // The child may have reported more during the pause; those values are still in the pipe
        // and count as promised.
        reported = LastReport(fds[0], reported);
        close(fds[0]);

        EXPECT_EQ(RawDb(file).First("PRAGMA integrity_check"), "ok") << "round " << round;
        Preferences::Open(file);
        const int counter = Preferences::GetInt("counter", -1);
        const std::string text = Preferences::GetString("counter_text", "");
        Preferences::Close();
        // The kill may land after a write and before its report, so one more than reported is fine.
        EXPECT_TRUE(counter == reported || counter == reported + 1) << "round " << round << ": " << counter << " vs " << reported;
        // Say 12 was the last report. A kill after the number 13 was written leaves 13 and "12";
        // one after its text leaves 13 and "13".
        EXPECT_TRUE(text == std::to_string(counter) || text == std::to_string(counter - 1)) << "round " << round;
        // The next child starts from the stored number, which may be one above the last report.
        reported = counter;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

}  // namespace

namespace {

// A process that holds the store open until its pipe is closed; it writes "diamond" first.
pid_t HoldStore(const std::filesystem::path& file, int& release) {
    int ready[2];
    int hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        // The child has to drop its own copy of this write end, or its read below would never see
        // the pipe close.
        close(hold[1]);
        Preferences::Open(file);
        Preferences::SetInt("diamond", 50);
        const char ok = 1;
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        char ignored = 0;
        while (read(hold[0], &ignored, 1) > 0) {}
        Preferences::Close();
        _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char ok = 0;
    // Blocks until the child has written, so the caller cannot open the store too early; a child
    // that died gives end of file instead.
    if (read(ready[0], &ok, 1) != 1) ADD_FAILURE() << "the holder never opened the store";
    close(ready[0]);
    release = hold[1];
    return child;
}

}  // namespace

TEST(PreferencesLock, ASecondCopyOfTheGameIsRefusedAndTheFirstKeepsItsStore) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    const auto file = dir / "profile.db";
    int release = -1;
    const pid_t holder = HoldStore(file, release);
    ASSERT_GT(holder, 0);
    try {
        Preferences::Open(file);
        ADD_FAILURE() << "a second copy opened a store in use";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("in use by another copy of the game"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(Preferences::IsOpen());
    close(release);
    int status = 0;
    waitpid(holder, &status, 0);
    // Exit status 0 means that the holder got through its own Close, undisturbed by the refused
    // second opening.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first copy could not finish";
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("diamond", 0), 50);
    Preferences::Close();
    Preferences::Open(file);  // closing gave the lock back
    Preferences::Close();
}

TEST(PreferencesDurability, AJournalLeftByAKilledFirstStartIsRolledBack) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    const auto file = dir / "profile.db";
    // A child that dies in the middle of a change of a store not yet in write-ahead mode.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Uses SQLite directly, because Preferences would switch the file to write-ahead mode and
        // no rollback journal would appear.
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The table is committed before BEGIN. A cache of one page forces changed pages into the
        // file before any commit, so the journal is needed to undo them.
        sqlite3_exec(db, "CREATE TABLE filler (x); PRAGMA cache_size = 1; BEGIN;", nullptr, nullptr, nullptr);
        for (int i = 0; i < 200; ++i) {
            sqlite3_exec(db, "INSERT INTO filler VALUES (randomblob(2000))", nullptr, nullptr, nullptr);
        }
        // Ends the process without commit or close, which leaves the journal beside the
        // half-changed file.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_GT(std::filesystem::file_size(file.string() + "-journal"), 0u) << "the child left no journal";
    Preferences::Open(file);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"rolled back"}));
    Preferences::SetInt("heart", 4);
    EXPECT_EQ(Preferences::GetInt("heart", 0), 4);
    Preferences::Close();
    // "0" and not "": the committed table is still there, while the 200 uncommitted rows are gone.
    EXPECT_EQ(RawDb(file).First("SELECT count(*) FROM filler"), "0");
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

TEST(PreferencesDurability, AFirstStartKilledAtAnyInstantStartsAgain) {
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    for (int round = 0; round < 40; ++round) {
        // A new folder each round makes every child a first start.
        testsupport::TempDir dir;
        const auto file = dir / "profile.db";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(file, fds[1]);
        }
        close(fds[1]);
        // Early rounds land in the opening itself, later ones among the first writes.
        usleep(static_cast<useconds_t>(round < 10 ? round * 150 : delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Nothing was read before the kill, so the pipe holds all reports. A child killed before
        // its first one gives 0, which matches the default for the missing counter below.
        const std::int64_t reported = LastReport(fds[0], 0);
        close(fds[0]);

        ASSERT_NO_THROW(Preferences::Open(file)) << "round " << round;
        const int counter = Preferences::GetInt("counter", 0);
        // Opening alone would not prove that the store still takes changes.
        Preferences::SetInt("after", 1);
        Preferences::Close();
        EXPECT_TRUE(counter == reported || counter == reported + 1) << "round " << round;
        EXPECT_EQ(RawDb(file).First("PRAGMA integrity_check"), "ok") << "round " << round;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            // A store cut off while it was being made must be completed, not taken for a damaged
            // one and moved aside.
            EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << "round " << round << ": " << entry.path();
        }
    }
}
