/*
 * Opens a profile database with SQLite directly and turns its preferences table into a map, so a
 * test can compare what is on disk without going through Preferences. Each value is the row's
 * kind, a colon and its content.
 */
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

/// Everything a stored profile holds, key by key, read straight from its file while no game runs.
inline std::map<std::string, std::string> StoredProfile(const std::filesystem::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Without the create flag a missing file fails here instead of becoming a new, empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        // SQLite usually hands back a handle even when the open fails, so it has to be closed on
        // this path too.
        sqlite3_close_v2(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    // The coalesce calls keep NULL columns from reaching std::string as null pointers. A row with
    // kind int, int_value 50 and no text becomes "int:50".
    const char* sql = "SELECT key, kind, coalesce(int_value, ''), coalesce(text_value, '') FROM preferences";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto column = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))); };
            rows[column(0)] = column(1) + ":" + column(2) + column(3);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return rows;
}

}  // namespace testsupport
