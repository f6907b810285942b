#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mission/FactoryDataMission.hpp"
#include "mission/FarmDataMission.hpp"
#include "mission/NewItem.hpp"
#include "mission/ReadXML.hpp"
#include "mission/ShopDataMission.hpp"
#include "mission/StarMission.hpp"
#include "mission/TargetCommon.hpp"
#include "mission/TownDataMission.hpp"

// The records of the mission being played, read from its file as a whole. Everything that runs during
// the level takes its start values and targets from here; nothing writes them back to the file.
class MissionData final {
public:
    static constexpr int kFirstMission = 1;
    static constexpr int kLastMission = 100;

    static inline TargetCommon targetCommon;
    static inline StarMission starMission;
    static inline FarmDataMission farmDataMission;
    static inline FactoryDataMission factoryDataMission;
    static inline ShopDataMission shopDataMission;
    static inline TownDataMission townDataMission;
    static inline std::vector<NewItem> itemsInNew;
    static inline std::string tip_en;
    static inline std::string tip_vi;
    static inline ReadXML readXML;  // the last file read, for later lookups in the same document
    /// Counts the installs of new records: whoever keeps a pointer to a record checks it is still this read's.
    static inline int readCount = 0;

    /// Reads "Mission/DataMission" + level. Mission 0 or below reads nothing and changes nothing; a
    /// mission above kLastMission, a missing or malformed file or a broken reading rule throws a
    /// DataError naming the file, the element and the attribute, and leaves every record as it was.
    static void READ_XML(int level);
    /// The same for the mission file at any resource path (content tools and tests read through it).
    static void ReadResource(const std::string& path);
    /// The same for a mission file's text already in memory; path names it in errors.
    static void ReadText(const std::string& path, std::string_view text);
    /// Lets go of the spare records that the next read fills (a fresh process has none).
    static void ResetHidden();

private:
    struct Records {
        TargetCommon targetCommon;
        StarMission starMission;
        FarmDataMission farmDataMission;
        FactoryDataMission factoryDataMission;
        ShopDataMission shopDataMission;
        TownDataMission townDataMission;
        std::vector<NewItem> itemsInNew;
        std::string tip_en;
        std::string tip_vi;
        ReadXML readXML;
    };

    /// Reads next.readXML's document into the rest of next, every record from its defaults.
    static void Read(const std::string& path, Records& next);
    /// Swaps next with the records in use.
    static void Install(Records& next);

    static inline Records spare_;
};
