// Writes the seeds of the stored-tables target: the tables exactly as the game stores them for a
// new player, one file each, into the folder given.
#include <fstream>
#include <iostream>

#include "platform/Preferences.hpp"
#include "profile/DataCache.hpp"

#include "FuzzProfile.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SEED_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    fuzzing::FuzzProfile profile;
    DataCache::GetMissionDataCache();
    DataCache::GetCurrentMission();
    DataCache::GetAchievementCacheData();
    for (const auto* key : {&DataCache::Mission_data_key, &DataCache::Current_mission_data_key, &DataCache::Achievement_data_key}) {
        std::ofstream out(folder / *key, std::ios::binary);
        out << platform::Preferences::GetString(*key);
        if (!out) {
            std::cerr << "cannot write " << (folder / *key) << "\n";
            return 1;
        }
    }
    return 0;
}
