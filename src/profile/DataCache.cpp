/*
 * Keeps three profile tables (missions, current missions and achievement groups) as text in the
 * preferences and as records in profileState. A text is a row of pieces split at ",", each split
 * again at "-" into fields. Updates and saves that work on the held records load the table first
 * if its flag is not set, so blank records are not written over stored ones. Saving writes the
 * text under its key and again as the last good copy, which loading falls back on when the main
 * text cannot be read.
 */
#include "profile/DataCache.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "profile/AchievementLevels.hpp"
#include "profile/ProfileState.hpp"

using platform::Log;
using platform::Preferences;

namespace {

// A stored table text that cannot be read: which piece and which field, and why.
class TableFault final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// These are 65535, 4294967295, 32767 and 2147483647. The second does not fit a 32-bit int, so
// fields travel as 64-bit numbers.
constexpr std::int64_t kUnsigned16 = std::numeric_limits<std::uint16_t>::max();
constexpr std::int64_t kUnsigned32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kSigned16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kSigned32 = std::numeric_limits<std::int32_t>::max();

// The name appears only in log and fault messages; the stored text holds bare numbers.
struct FieldLimit {
    const char* name;
    std::int64_t max;  // numbers are written without sign, because "-" separates the fields
};
using Fields = std::array<std::int64_t, 4>;
using Limits = std::array<FieldLimit, 4>;

// A limit's place in the list is its field's place in the text, in ToFields and in FromFields, so
// all of them must change together.
constexpr Limits kMissionLimits = {{{"Mission", kUnsigned16}, {"Score", kUnsigned32}, {"Star", kUnsigned16}, {"Open", kUnsigned16}}};
constexpr Limits kAchievementLimits = {{{"Group", kSigned32}, {"Level", kSigned16}, {"Value", kSigned32}, {"Notify", kSigned16}}};
constexpr int kCurrentMissionFields = 3;
const std::string kMe = "Me";
const std::string kDefaultCurrentMission = "Me-User-1";
const std::string kLastGoodSuffix = ".last_good";

// Returns one piece more than there are separators, empty ones included: "a,b," gives "a", "b" and
// an empty piece. The pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Accepts digits alone: an empty text, a sign or a blank is refused, while leading zeros pass, so
// "007" is 7.
std::optional<std::int64_t> ParseNumber(std::string_view text, std::int64_t max) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Compared while still unsigned: a number above the signed 64-bit range would turn negative in
    // the cast and slip under max. Digits too many even for 64 bits are caught by error.
    if (error != std::errc() || end != text.data() + text.size() || value > static_cast<std::uint64_t>(max)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// Takes a zero-based index and reports it counted from 1.
[[noreturn]] void Fault(std::size_t piece, std::string_view text, const std::string& problem) {
    throw TableFault("piece " + std::to_string(piece + 1) + " (\"" + std::string(text) + "\") " + problem);
}

std::vector<std::string_view> SplitPieces(std::string_view text, std::size_t needed) {
    auto pieces = Split(text, ',');
    if (pieces.size() < needed) {
        throw TableFault("it has " + std::to_string(pieces.size()) + " pieces, " + std::to_string(needed) + " needed");
    }
    return pieces;
}

// A negative number shows up as an empty field: "1--5-0-1" splits into "1", "", "5", "0", "1", and
// ParseField then refuses the second one.
std::vector<std::string_view> SplitFields(std::string_view piece, std::size_t index, std::size_t needed) {
    auto fields = Split(piece, '-');
    if (fields.size() < needed) {
        Fault(index, piece, "has " + std::to_string(fields.size()) + " fields, " + std::to_string(needed) + " needed");
    }
    return fields;
}

std::int64_t ParseField(std::string_view piece, std::size_t index, std::string_view field, const FieldLimit& limit) {
    const auto value = ParseNumber(field, limit.max);
    if (!value) {
        Fault(index, piece,
              std::string("has ") + limit.name + " \"" + std::string(field) + "\", not a number from 0 to " + std::to_string(limit.max));
    }
    // Fault throws and does not return, so value holds a number here.
    return *value;
}

Fields ParseFields(std::string_view piece, std::size_t index, const Limits& limits) {
    const auto parts = SplitFields(piece, index, limits.size());
    Fields fields{};
    for (std::size_t f = 0; f < limits.size(); ++f) fields[f] = ParseField(piece, index, parts[f], limits[f]);
    return fields;
}

// A value that the reader would refuse is stored at the nearest value it accepts, so that a save
// can never make the table unreadable; the log says which record was changed.
std::string FormatFields(const std::string& key, std::size_t slot, const Fields& fields, const Limits& limits) {
    std::string text;
    for (std::size_t f = 0; f < limits.size(); ++f) {
        // Only the text is corrected; the record in memory keeps its value. A Star of 70000 is
        // stored as 65535, a negative one as 0.
        const std::int64_t value = std::clamp<std::int64_t>(fields[f], 0, limits[f].max);
        if (value != fields[f]) {
            Log::Error("{}: slot {} has {} = {}, outside 0 to {}; stored as {}", key, slot + 1, limits[f].name, fields[f], limits[f].max,
                       value);
        }
        text += (f == 0 ? "" : "-") + std::to_string(value);
    }
    return text;
}

// These overloads, with FromFields below, let one pair of templates read and write both tables.
Fields ToFields(const MissionDataSave& record) { return {record.Mission, record.Score, record.Star, record.Open}; }
Fields ToFields(const AchievementCache& record) { return {record.Group, record.Level, record.Value, record.Notify}; }

void FromFields(const Fields& fields, MissionDataSave& record) {
    // The casts lose nothing, because ParseField has already held these fields to 65535. Score may
    // exceed an int and is passed on uncast.
    record = {static_cast<int>(fields[0]), fields[1], static_cast<int>(fields[2]), static_cast<int>(fields[3])};
}
void FromFields(const Fields& fields, AchievementCache& record) {
    record = {static_cast<int>(fields[0]), static_cast<int>(fields[1]), static_cast<int>(fields[2]), static_cast<int>(fields[3])};
}

// The position of a piece decides its slot; pieces after the last slot (the empty one after the
// final ",") are ignored.
template <typename Record, std::size_t kN>
std::array<Record, kN> ParseRecords(std::string_view text, const Limits& limits) {
    const auto pieces = SplitPieces(text, kN);
    std::array<Record, kN> records{};
    // One bad field throws out of the whole table, so the caller gets either all kN records or
    // none.
    for (std::size_t i = 0; i < kN; ++i) FromFields(ParseFields(pieces[i], i, limits), records[i]);
    return records;
}

template <typename Record, std::size_t kN>
std::string FormatRecords(const std::string& key, const std::array<Record, kN>& records, const Limits& limits) {
    std::string text;
    // The "," after the last record gives the reader one empty piece beyond kN, which it ignores.
    for (std::size_t i = 0; i < kN; ++i) text += FormatFields(key, i, ToFields(records[i]), limits) + ",";
    return text;
}

// The number of records is open here, so each piece must be a full record. A "," at the end would
// leave an empty piece with one field instead of three, and the whole text would be refused.
std::vector<CurrentMission> ParseCurrentMissions(std::string_view text) {
    std::vector<CurrentMission> records;
    const auto pieces = Split(text, ',');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto fields = SplitFields(pieces[i], i, kCurrentMissionFields);
        // SetMeCurrentMission compares the mission as a number, so a record must hold one.
        ParseField(pieces[i], i, fields[2], {"Mission", kSigned32});
        records.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    }
    return records;
}

std::string FormatCurrentMissions(const std::vector<CurrentMission>& records) {
    std::string text;
    for (const auto& record : records) {
        text += (text.empty() ? "" : ",") + record.FB_id + "-" + record.Name + "-" + record.Mission;
    }
    return text;
}

// Gives "1-0-0-1,2-0-0-0," and so on: only the first mission starts open.
std::string DefaultMissionText() {
    std::string text = "1-0-0-1,";
    for (int mission = 2; mission <= DataCache::kMissionCount; ++mission) text += std::to_string(mission) + "-0-0-0,";
    return text;
}

// Gives "1-1-0-0,2-1-0-0," and so on: each group starts at level 1 with its counter at 0.
std::string DefaultAchievementText() {
    std::string text;
    for (int group = 1; group <= DataCache::kAchievementGroupCount; ++group) text += std::to_string(group) + "-1-0-0,";
    return text;
}

// Replaces the table and its fallback together, so text must be one the reader accepts; otherwise
// no readable copy would be left.
void StoreTable(const std::string& key, const std::string& text) {
    Preferences::Transaction table;
    Preferences::SetString(key, text);
    Preferences::SetString(DataCache::LastGoodKey(key), text);
}

void RememberLastGood(const std::string& key, const std::string& text) {
    const std::string lastGoodKey = DataCache::LastGoodKey(key);
    // Written only when it differs, so loading an unchanged table does not set the copy again.
    if (!Preferences::HasKey(lastGoodKey) || Preferences::GetString(lastGoodKey) != text) {
        Preferences::SetString(lastGoodKey, text);
    }
}

// A damaged table must not stop the game: the last good copy (or the default table) is loaded
// instead, and the damaged text stays in the store untouched until the next save replaces it.
template <typename Parse>
auto LoadFallback(const std::string& key, const std::string& defaultText, Parse parse) -> decltype(parse(defaultText)) {
    const std::string lastGoodKey = DataCache::LastGoodKey(key);
    if (Preferences::HasKey(lastGoodKey)) {
        try {
            auto table = parse(Preferences::GetString(lastGoodKey));
            Log::Warning("{}: loaded the last good copy kept under \"{}\"", key, lastGoodKey);
            return table;
        } catch (const TableFault& fault) {
            Log::Error("{}: the last good copy under \"{}\" cannot be read either: {}", key, lastGoodKey, fault.what());
        }
    } else {
        Log::Error("{}: there is no last good copy under \"{}\"", key, lastGoodKey);
    }
    Log::Error("{}: loaded the default table instead", key);
    // No handler surrounds this call, so the default text must itself be readable by parse.
    return parse(defaultText);
}

template <typename Parse>
auto LoadTable(const std::string& key, const std::string& defaultText, Parse parse) -> decltype(parse(defaultText)) {
    // A default that cannot be stored (a full disk) is still the table of this run.
    std::string text = defaultText;
    Preferences::Transaction load;
    // On a first run the default is stored and then parsed like any stored text, which also makes
    // it the first last good copy.
    if (Preferences::HasKey(key))
        text = Preferences::GetString(key);
    else
        Preferences::SetString(key, defaultText);
    try {
        auto table = parse(text);
        // Must come after parse: a damaged text has thrown by then and cannot overwrite the copy
        // that LoadFallback needs.
        RememberLastGood(key, text);
        return table;
    } catch (const TableFault& fault) {
        Log::Error("{}: the stored table cannot be read: {}", key, fault.what());
    }
    return LoadFallback(key, defaultText, parse);
}

// Adds in 64 bits, since overflow of an int is undefined: 2147483647 plus 1 stays 2147483647.
int SaturatedSum(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::string DataCache::LastGoodKey(const std::string& key) { return key + kLastGoodSuffix; }

// Called directly, it reads the store again and replaces the records in memory, dropping changes
// not yet saved. EnsureMissionTable avoids that by checking the flag.
void DataCache::GetMissionDataCache() {
    profileState.tables.dataMissionCache = LoadTable(Mission_data_key, DefaultMissionText(), [](std::string_view text) {
        return ParseRecords<MissionDataSave, kMissionCount>(text, kMissionLimits);
    });
    profileState.tables.missionTableLoaded = true;
}

void DataCache::UpdateMissionScore(std::int64_t score, int star, int mission, int open) {
    if (mission < 1 || mission > kMissionCount) {
        Log::Error("mission table: there is no mission {} to record", mission);
        return;
    }
    EnsureMissionTable();
    MissionDataSave& record = profileState.tables.dataMissionCache[static_cast<std::size_t>(mission - 1)];
    // Stars and score keep their best separately: 3 stars with 900 points, then 2 stars with 1200,
    // leaves 3 stars and 1200. Open is simply overwritten, so passing 0 closes the mission.
    // Nothing is stored until SaveMissionDataCache.
    record.Star = std::max(record.Star, star);
    record.Score = std::max(record.Score, score);
    record.Open = open;
}

void DataCache::SaveMissionDataCache(bool /*submitToServer*/) {
    EnsureMissionTable();
    StoreTable(Mission_data_key, FormatRecords(Mission_data_key, profileState.tables.dataMissionCache, kMissionLimits));
}

void DataCache::GetCurrentMission() {
    profileState.tables.dataCurrentMissionCache = LoadTable(Current_mission_data_key, kDefaultCurrentMission, ParseCurrentMissions);
    profileState.tables.currentMissionsLoaded = true;
}

// Without data it stores the records held in memory; with data it replaces both those records and
// the stored text.
void DataCache::SaveCurrentMission(const std::string& data) {
    if (data.empty()) {
        EnsureCurrentMissions();
        StoreTable(Current_mission_data_key, FormatCurrentMissions(profileState.tables.dataCurrentMissionCache));
        return;
    }
    // A text that could not be loaded again is refused before it replaces the stored one.
    try {
        // The assignment happens only when parsing succeeds, so a refused text leaves the records
        // as they were.
        profileState.tables.dataCurrentMissionCache = ParseCurrentMissions(data);
    } catch (const TableFault& fault) {
        Log::Error("{}: refused the new table, it cannot be read: {}", Current_mission_data_key, fault.what());
        return;
    }
    // The records now come from data, so a later EnsureCurrentMissions need not read the store.
    profileState.tables.currentMissionsLoaded = true;
    StoreTable(Current_mission_data_key, data);
}

// Moves the player forward only: at mission 7, a call with 5 changes nothing and a call with 8
// moves on to 8.
void DataCache::SetMeCurrentMission(int mission) {
    if (mission < 1 || mission > kMissionCount) {
        Log::Warning("current mission: there is no mission {}; the player's mission stays as it is", mission);
        return;
    }
    EnsureCurrentMissions();
    for (auto& record : profileState.tables.dataCurrentMissionCache) {
        // Loaded records always hold a number; one set to anything else counts as not started.
        if (record.FB_id != kMe || ParseNumber(record.Mission, kSigned32).value_or(0) >= mission) continue;
        record.Mission = std::to_string(mission);
        // The zeros cannot lower the recorded score or stars, so this only opens the mission, in
        // memory.
        UpdateMissionScore(0, 0, mission, 1);
    }
    SaveCurrentMission("");
}

void DataCache::GetAchievementCacheData() {
    profileState.tables.dataAchievementCache = LoadTable(Achievement_data_key, DefaultAchievementText(), [](std::string_view text) {
        return ParseRecords<AchievementCache, kAchievementGroupCount>(text, kAchievementLimits);
    });
    profileState.tables.achievementTableLoaded = true;
    // Needs the records in place, as it corrects them directly. The store keeps the old levels
    // until the next save.
    AchievementLevels::Repair();
}

bool DataCache::HasAchievementGroup(int group) { return group >= 1 && group <= kAchievementGroupCount; }

void DataCache::AddAchievementCache(int groupLevel, int addValue, int addLevel) {
    if (!HasAchievementGroup(groupLevel)) {
        Log::Error("achievements: there is no group {} to add to", groupLevel);
        return;
    }
    EnsureAchievementTable();
    AchievementCache& record = profileState.tables.dataAchievementCache[static_cast<std::size_t>(groupLevel - 1)];
    // Neither sum is held to the group's ladder here; they stop only at the limits of an int, and
    // negative amounts subtract.
    record.Level = SaturatedSum(record.Level, addLevel);
    record.Value = SaturatedSum(record.Value, addValue);
}

void DataCache::ReplaceAchievementCache(int groupLevel, int value, int level) {
    if (!HasAchievementGroup(groupLevel)) {
        Log::Error("achievements: there is no group {} to set", groupLevel);
        return;
    }
    EnsureAchievementTable();
    AchievementCache& record = profileState.tables.dataAchievementCache[static_cast<std::size_t>(groupLevel - 1)];
    record.Value = value;
    // A level of -1 means "keep the present one"; the counter is replaced either way.
    if (level != -1) record.Level = level;
}

void DataCache::SaveAchievementCache(bool /*sendServer*/) {
    // Without this, a save before the first load would write blank records over the stored
    // progress.
    EnsureAchievementTable();
    StoreTable(Achievement_data_key, FormatRecords(Achievement_data_key, profileState.tables.dataAchievementCache, kAchievementLimits));
}

void DataCache::EnsureMissionTable() {
    if (!profileState.tables.missionTableLoaded) GetMissionDataCache();
}

void DataCache::EnsureCurrentMissions() {
    if (!profileState.tables.currentMissionsLoaded) GetCurrentMission();
}

// Loading through here also runs the level repair, once, before the first change or save.
void DataCache::EnsureAchievementTable() {
    if (!profileState.tables.achievementTableLoaded) GetAchievementCacheData();
}
