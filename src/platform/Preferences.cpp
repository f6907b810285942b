#include "platform/Preferences.hpp"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Log.hpp"
#include "platform/WallClock.hpp"

namespace platform {

namespace {

// A damaged file is moved aside rather than opened; everything else that fails is a plain error.
class CorruptStore final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file or its folder cannot be written (full disk, read-only or unreachable profile): the
// store is then opened for reading only, and every change fails with the reason.
class DiskFault final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Statement { Has, Get, SetInt, SetText, Delete, DeleteAll, Count };

constexpr std::array<const char*, static_cast<std::size_t>(Statement::Count)> kStatementSql = {
    "SELECT 1 FROM preferences WHERE key = ?1",
    "SELECT kind, int_value, text_value FROM preferences WHERE key = ?1",
    "INSERT OR REPLACE INTO preferences (key, kind, int_value, text_value) VALUES (?1, 'int', ?2, NULL)",
    "INSERT OR REPLACE INTO preferences (key, kind, int_value, text_value) VALUES (?1, 'text', NULL, ?2)",
    "DELETE FROM preferences WHERE key = ?1",
    "DELETE FROM preferences",
};

constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
    " int_value INTEGER,"
    " text_value TEXT)";

// Another copy of the game holding the file gets this long before a change counts as failed.
constexpr int kBusyTimeoutMs = 1000;

struct Store {
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, static_cast<std::size_t>(Statement::Count)> statements{};
    int lockFd = -1;            // the lock file that keeps a second copy of the game off this store
    std::string writesRefused;  // why every change fails, when the store could only be read
    std::function<void(const std::string&)> writeFailureHandler;
    bool simulateWriteFailure = false;
    int transactionDepth = 0;       // open Transaction scopes; the outermost one commits
    bool transactionBegun = false;  // the outermost scope holds an SQLite transaction
    std::string transactionFault;   // why the open transaction will be rolled back, once a change failed
    long commits = 0;
    long killAfterCommit = -1;  // the crash test's hook: -1 off, 0 counts (logged), N kills after commit N
};

Store& TheStore() {
    static Store store;
    return store;
}

bool IsCorruptCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsDiskCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_PERM;
}

[[noreturn]] void Fail(const std::string& what, sqlite3* db, int code) {
    const std::string message = "preferences: " + what + " failed: " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (IsCorruptCode(code)) throw CorruptStore(message);
    Log::Error("{}", message);
    if (IsDiskCode(code)) throw DiskFault(message);
    throw std::runtime_error(message);
}

void CloseConnection(Store& store) {
    for (auto*& statement : store.statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (store.db) sqlite3_close_v2(store.db);
    store.db = nullptr;
    store.writesRefused.clear();
}

// Runs a pragma or statement and returns the first column of its first row ("" when none).
std::string ExecFirst(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) Fail(sql, db, code);
    std::string first;
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        if (text) first = reinterpret_cast<const char*>(text);
        while (code == SQLITE_ROW) code = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) Fail(sql, db, code);
    return first;
}

// A process killed in the middle of a change made before the store switched to its write-ahead
// log (the very first start) leaves a rollback journal beside the file. A read-only connection
// cannot roll it back, so a read-write one does, exactly as SQLite would on any ordinary open.
void RollBackLeftoverJournal(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path journal = file.string() + "-journal";
    if (!std::filesystem::exists(journal, error) || std::filesystem::file_size(journal, error) == 0) return;
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    try {
        if (code != SQLITE_OK) Fail("opening " + file.string(), db, code);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        ExecFirst(db, "SELECT count(*) FROM sqlite_master");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    sqlite3_close_v2(db);
    Log::Warning("preferences: {} had the journal of an interrupted change; it was rolled back", file.string());
}

// Looks at an existing file through a read-only connection, which never checkpoints, truncates
// or deletes its write-ahead log: a damaged file must be set aside exactly as it was found.
void CheckExisting(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0) return;
    RollBackLeftoverJournal(file);
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    try {
        if (code != SQLITE_OK) Fail("opening " + file.string(), db, code);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // quick_check reads every page, so a damaged file is found here and not in the middle of play.
        const std::string check = ExecFirst(db, "PRAGMA quick_check");
        if (check != "ok") throw CorruptStore("preferences: " + file.string() + " fails its check: " + check);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    sqlite3_close_v2(db);
}

void PrepareStatements(Store& store) {
    for (std::size_t i = 0; i < store.statements.size(); ++i) {
        const int code = sqlite3_prepare_v3(store.db, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &store.statements[i], nullptr);
        if (code != SQLITE_OK) Fail(kStatementSql[i], store.db, code);
    }
}

void OpenConnection(Store& store, const std::filesystem::path& file) {
    CheckExisting(file);
    int code = sqlite3_open_v2(file.c_str(), &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) Fail("opening " + file.string(), store.db, code);
    sqlite3_extended_result_codes(store.db, 1);
    sqlite3_busy_timeout(store.db, kBusyTimeoutMs);
    const std::string mode = ExecFirst(store.db, "PRAGMA journal_mode=WAL");
    if (mode != "wal") Log::Warning("preferences: {} cannot use WAL, journal mode is \"{}\"", file.string(), mode);
    ExecFirst(store.db, "PRAGMA synchronous=FULL");
    ExecFirst(store.db, kSchemaSql);
    PrepareStatements(store);
}

// Leaves the store closed, not half open, when the file cannot be used.
void OpenOrClose(Store& store, const std::filesystem::path& file) {
    try {
        OpenConnection(store, file);
    } catch (...) {
        CloseConnection(store);
        throw;
    }
}

void CreateParentFolder(const std::filesystem::path& file) {
    if (!file.has_parent_path()) return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!error) return;
    const std::string message = "preferences: cannot create the folder of " + file.string() + ": " + error.message();
    Log::Error("{}", message);
    throw std::runtime_error(message);
}

// Keeps the damaged file (and its journal) to be looked at later, under a name nothing reuses;
// the player's data is never deleted, only set aside so that the game can start.
std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& fault) {
    const auto now = static_cast<long long>(std::floor(WallClock::NowSeconds()));
    std::filesystem::path aside = file.string() + ".corrupt-" + std::to_string(now);
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file.string() + ".corrupt-" + std::to_string(now) + "." + std::to_string(n);
    }
    try {
        std::filesystem::rename(file, aside);
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::filesystem::path companion = file.string() + suffix;
            if (std::filesystem::exists(companion)) std::filesystem::rename(companion, aside.string() + suffix);
        }
    } catch (const std::filesystem::filesystem_error& error) {
        const std::string message = fault + "; it could not be moved aside: " + error.what();
        Log::Error("{}", message);
        throw std::runtime_error(message);
    }
    return aside;
}

// An advisory lock on "<file>.lock", held while the store is open: two copies of the game on one
// profile would each write back what they hold in memory over the other's progress. Returns why
// there is no lock when the lock file cannot be made; the store then opens for reading only, since
// a profile that this copy could still write might be written by another copy at the same time.
std::string AcquireLock(Store& store, const std::filesystem::path& file) {
    const std::string lockFile = file.string() + ".lock";
    const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM || errno == ENOSPC || errno == EDQUOT)) {
        const std::string reason = "no lock file " + lockFile + " (" + std::strerror(errno) + ")";
        Log::Warning("preferences: {}; the profile can only be read", reason);
        return reason;
    }
    if (fd < 0) {
        const std::string message = "preferences: cannot create the lock file " + lockFile + ": " + std::strerror(errno);
        Log::Error("{}", message);
        throw std::runtime_error(message);
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        const std::string reason = std::strerror(errno);
        close(fd);
        const std::string message = held ? "the profile " + file.string() + " is in use by another copy of the game; close that one first"
                                         : "preferences: cannot lock " + lockFile + ": " + reason;
        Log::Error("{}", message);
        throw std::runtime_error(message);
    }
    store.lockFd = fd;
    return "";
}

void ReleaseLock(Store& store) {
    if (store.lockFd < 0) return;
    close(store.lockFd);  // closing the only descriptor releases the lock
    store.lockFd = -1;
}

Store& OpenStore() {
    Store& store = TheStore();
    if (!store.db) {
        const std::string message = "preferences: the store is not open";
        Log::Error("{}", message);
        throw std::runtime_error(message);
    }
    return store;
}

// One use of a cached statement: bound, stepped, and reset for the next caller whatever happens.
class StatementUse final {
public:
    explicit StatementUse(Statement which) : store_(OpenStore()), statement_(store_.statements[static_cast<std::size_t>(which)]) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    StatementUse& Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8), "binding");
        return *this;
    }
    StatementUse& Bind(int index, int value) {
        Check(sqlite3_bind_int(statement_, index, value), "binding");
        return *this;
    }
    /// True when a row is ready; false when the statement is done.
    bool Step(const std::string& what) {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        Check(code == SQLITE_DONE ? SQLITE_OK : code, what);
        return false;
    }
    sqlite3_stmt* Raw() const { return statement_; }

private:
    void Check(int code, const std::string& what) {
        if (code == SQLITE_OK) return;
        const std::string message = "preferences: " + what + " failed: " + sqlite3_errmsg(store_.db);
        Log::Error("{}", message);
        throw std::runtime_error(message);
    }

    Store& store_;
    sqlite3_stmt* statement_;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool IsAbsolute(const char* value) { return value && std::filesystem::path(value).is_absolute(); }

}  // namespace

namespace {

void OpenLocked(const std::filesystem::path& file) {
    std::string fault;
    try {
        OpenOrClose(TheStore(), file);
        return;
    } catch (const CorruptStore& corrupt) {
        fault = corrupt.what();
    }
    const auto aside = MoveAside(file, fault);
    Log::Error("{}; it was moved to {} and a fresh store is started", fault, aside.string());
    try {
        OpenOrClose(TheStore(), file);
    } catch (const CorruptStore& corrupt) {
        Log::Error("{}", corrupt.what());
        throw std::runtime_error(corrupt.what());
    }
}

// A file name as an SQLite URI: the characters that end or escape a path are escaped.
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri;
}

// The player's file as it stands, read without locks, journal or shared memory (none of which a
// full or read-only disk can hold); a profile not created yet is an empty store in memory.
void OpenForReading(Store& store, const std::filesystem::path& file, const std::string& reason) {
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error) && std::filesystem::file_size(file, error) > 0;
    const std::string name = exists ? FileUri(file) + "?immutable=1" : ":memory:";
    const int flags = exists ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE;
    const int code = sqlite3_open_v2(name.c_str(), &store.db, flags, nullptr);
    if (code != SQLITE_OK) Fail("opening " + file.string() + " for reading", store.db, code);
    sqlite3_extended_result_codes(store.db, 1);
    if (exists) {
        const std::string check = ExecFirst(store.db, "PRAGMA quick_check");
        if (check != "ok") throw std::runtime_error("preferences: " + file.string() + " fails its check: " + check);
    } else {
        ExecFirst(store.db, kSchemaSql);
    }
    PrepareStatements(store);
    store.writesRefused = reason;
    Log::Error("preferences: {} cannot be written ({}); the game reads it and saves nothing", file.string(), reason);
}

void OpenReadOnlyOrClose(Store& store, const std::filesystem::path& file, const std::string& reason) {
    try {
        OpenForReading(store, file, reason);
    } catch (...) {
        CloseConnection(store);
        throw;
    }
}

void ReportWriteFailure(Store& store, const std::string& message) {
    if (!store.writeFailureHandler) throw std::runtime_error(message);
    store.writeFailureHandler(message);
}

// Why a change cannot be made now ("" when it can): a store that is only read, the tests' full
// disk, or an earlier change of the same transaction that failed (what follows it would be
// committed without it).
std::string WriteRefusal(const Store& store) {
    if (!store.writesRefused.empty()) return store.writesRefused;
    if (store.simulateWriteFailure) return sqlite3_errstr(SQLITE_FULL);
    if (!store.transactionFault.empty()) return "an earlier change of the same action failed (" + store.transactionFault + ")";
    return "";
}

// The crash test's hook: the process dies right after a commit, as a kill at that instant would.
void CountCommit(Store& store) {
    ++store.commits;
    if (store.killAfterCommit < 0) return;
    Log::Warning("preferences: commit {} (the crash test's hook is on)", store.commits);
    if (store.commits == store.killAfterCommit) raise(SIGKILL);
}

long KillHookFromEnvironment() {
    const char* value = std::getenv("COBBLEFIELD_KILL_AFTER_COMMIT");
    if (!value || !*value) return -1;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return *end == '\0' && n >= 0 ? n : -1;
}

// One change of the store. A failure reaches the write-failure handler when there is one.
template <typename Change>
void Write(const std::string& what, Change change) {
    Store& store = TheStore();
    try {
        if (const std::string why = WriteRefusal(store); !why.empty()) {
            const std::string message = "preferences: " + what + " failed: " + why;
            Log::Error("{}", message);
            throw std::runtime_error(message);
        }
        change();
        if (store.transactionDepth == 0) CountCommit(store);
    } catch (const std::runtime_error& failure) {
        if (store.transactionDepth > 0 && store.transactionFault.empty()) store.transactionFault = failure.what();
        ReportWriteFailure(store, failure.what());
    }
}

// A statement of the transaction itself; "" when it worked, else the reason.
std::string ExecTransaction(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    std::string reason;
    if (code != SQLITE_OK) reason = error ? error : sqlite3_errstr(code);
    sqlite3_free(error);
    return reason;
}

void BeginTransaction(Store& store) {
    store.transactionFault.clear();
    store.transactionBegun = false;
    if (!store.db || !WriteRefusal(store).empty()) return;  // every change will fail and say why
    if (std::string reason = ExecTransaction(store.db, "BEGIN IMMEDIATE"); !reason.empty()) {
        // Without the transaction its changes would be committed one by one: they fail instead.
        Log::Error("preferences: starting a transaction failed: {}", reason);
        store.transactionFault = "the transaction could not start: " + reason;
        return;
    }
    store.transactionBegun = true;
}

// Ends the outermost scope: commits, or rolls back; returns the failure to report ("" for none).
std::string EndTransaction(Store& store, bool unwinding) {
    const bool begun = store.transactionBegun;
    store.transactionBegun = false;
    const std::string fault = std::exchange(store.transactionFault, "");
    if (!begun || !store.db) return "";
    if (unwinding || !fault.empty()) {
        if (std::string reason = ExecTransaction(store.db, "ROLLBACK"); !reason.empty())
            Log::Error("preferences: rolling back a transaction failed: {}", reason);
        return "";
    }
    if (std::string reason = ExecTransaction(store.db, "COMMIT"); !reason.empty()) {
        ExecTransaction(store.db, "ROLLBACK");
        const std::string message = "preferences: committing the changes of one action failed: " + reason;
        Log::Error("{}", message);
        return message;
    }
    CountCommit(store);
    return "";
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
    Close();
    CreateParentFolder(file);
    TheStore().commits = 0;
    TheStore().killAfterCommit = KillHookFromEnvironment();
    const std::string noLock = AcquireLock(TheStore(), file);
    try {
        try {
            if (!noLock.empty()) {
                OpenReadOnlyOrClose(TheStore(), file, "it could only be opened for reading: " + noLock);
                return;
            }
            OpenLocked(file);
        } catch (const DiskFault& fault) {
            const std::string reason = fault.what();
            OpenReadOnlyOrClose(TheStore(), file, "it could only be opened for reading: " + reason.substr(reason.find(": ") + 2));
        }
    } catch (...) {
        ReleaseLock(TheStore());
        throw;
    }
}

void Preferences::Close() {
    // A scope still open when the store closes (a quit from inside an action) loses its changes.
    TheStore().transactionBegun = false;
    TheStore().transactionFault.clear();
    CloseConnection(TheStore());
    ReleaseLock(TheStore());
}

void Preferences::SetWriteFailureHandler(std::function<void(const std::string& reason)> handler) {
    TheStore().writeFailureHandler = std::move(handler);
}

void Preferences::SimulateWriteFailure(bool fail) { TheStore().simulateWriteFailure = fail; }

bool Preferences::IsOpen() { return TheStore().db != nullptr; }

long Preferences::CommitCount() { return TheStore().commits; }

Preferences::Transaction::Transaction() : exceptionsAtStart_(std::uncaught_exceptions()) {
    Store& store = TheStore();
    if (store.transactionDepth++ == 0) BeginTransaction(store);
}

Preferences::Transaction::~Transaction() noexcept(false) {
    Store& store = TheStore();
    if (--store.transactionDepth > 0) return;
    const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart_;
    const std::string failure = EndTransaction(store, unwinding);
    if (failure.empty()) return;
    if (store.writeFailureHandler) {
        store.writeFailureHandler(failure);
        return;
    }
    throw std::runtime_error(failure);
}

std::filesystem::path Preferences::DefaultFile() {
    // Relative values are not valid for these variables and are ignored, as the XDG rules say.
    if (const char* data = std::getenv("XDG_DATA_HOME"); IsAbsolute(data)) {
        return std::filesystem::path(data) / "cobblefield" / "profile.db";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "cobblefield" / "profile.db";
    }
    const std::string message = "preferences: neither XDG_DATA_HOME nor HOME is set, no place for the profile";
    Log::Error("{}", message);
    throw std::runtime_error(message);
}

bool Preferences::HasKey(const std::string& key) {
    StatementUse use(Statement::Has);
    return use.Bind(1, key).Step("reading \"" + key + "\"");
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    StatementUse use(Statement::Get);
    if (!use.Bind(1, key).Step("reading \"" + key + "\"")) return defaultValue;
    if (ColumnText(use.Raw(), 0) != "int") {
        Log::Warning("preferences: \"{}\" holds a text, not an int; using {}", key, defaultValue);
        return defaultValue;
    }
    const sqlite3_int64 value = sqlite3_column_int64(use.Raw(), 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Log::Warning("preferences: \"{}\" holds {}, too large for an int; using {}", key, value, defaultValue);
        return defaultValue;
    }
    return static_cast<int>(value);
}

void Preferences::SetInt(const std::string& key, int value) {
    const std::string what = "writing \"" + key + "\"";
    Write(what, [&] { StatementUse(Statement::SetInt).Bind(1, key).Bind(2, value).Step(what); });
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    StatementUse use(Statement::Get);
    if (!use.Bind(1, key).Step("reading \"" + key + "\"")) return defaultValue;
    if (ColumnText(use.Raw(), 0) != "text") {
        Log::Warning("preferences: \"{}\" holds an int, not a text; using \"{}\"", key, defaultValue);
        return defaultValue;
    }
    return ColumnText(use.Raw(), 2);
}

std::optional<std::string> Preferences::Describe(const std::string& key) {
    StatementUse use(Statement::Get);
    if (!use.Bind(1, key).Step("reading \"" + key + "\"")) return std::nullopt;
    if (ColumnText(use.Raw(), 0) == "int") return std::to_string(sqlite3_column_int64(use.Raw(), 1));
    return ColumnText(use.Raw(), 2);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    const std::string what = "writing \"" + key + "\"";
    Write(what, [&] { StatementUse(Statement::SetText).Bind(1, key).Bind(2, value).Step(what); });
}

void Preferences::DeleteKey(const std::string& key) {
    const std::string what = "deleting \"" + key + "\"";
    Write(what, [&] { StatementUse(Statement::Delete).Bind(1, key).Step(what); });
}

void Preferences::DeleteAll() {
    const std::string what = "deleting all keys";
    Write(what, [&] { StatementUse(Statement::DeleteAll).Step(what); });
}

}  // namespace platform
