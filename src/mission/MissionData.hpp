#pragma once

#include <string>
#include <string_view>

struct MissionRecords;

// Reads the records of the mission being played (missionState.records) from its file as a whole.
// Everything that runs during the level takes its start values and targets from there; nothing
// writes them back to the file.
class MissionData final {
public:
    static constexpr int kFirstMission = 1;
    static constexpr int kLastMission = 100;

    /// Reads "Mission/DataMission" + level. Mission 0 or below reads nothing and changes nothing; a
    /// mission above kLastMission, a missing or malformed file or a broken reading rule throws a
    /// DataError naming the file, the element and the attribute, and leaves every record as it was.
    static void READ_XML(int level);
    /// The same for the mission file at any resource path (content tools and tests read through it).
    static void ReadResource(const std::string& path);
    /// The same for a mission file's text already in memory; path names it in errors.
    static void ReadText(const std::string& path, std::string_view text);

private:
    /// Reads next.readXML's document into the rest of next, every record from its defaults.
    static void Read(const std::string& path, MissionRecords& next);
    /// Swaps next with the records in use.
    static void Install(MissionRecords& next);
};
