// Writes the seeds of the stored-tables target: the tables exactly as the game stores them for a
// new player, one file each, into the folder given, and an achievement table whose levels lie off
// every ladder (below the first level, past the last one, the largest a profile holds).
#include <fstream>
#include <iostream>

#include "platform/Preferences.hpp"
#include "profile/DataCache.hpp"

#include "FuzzProfile.hpp"

namespace {
std::string OffLadderAchievements() {
    const int levels[] = {0, 32767, 99, 0};
    std::string text;
    for (int group = 1; group <= DataCache::kAchievementGroupCount; ++group)
        text += std::to_string(group) + "-" + std::to_string(levels[group % 4]) + "-" + std::to_string(group * 1000) + "-1,";
    return text;
}
}  // namespace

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
    std::ofstream offLadder(folder / (DataCache::Achievement_data_key + "-off-ladder"), std::ios::binary);
    offLadder << OffLadderAchievements();
    if (!offLadder) {
        std::cerr << "cannot write the off-ladder seed\n";
        return 1;
    }
    return 0;
}
