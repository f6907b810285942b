#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Each subsystem's state instance, by the folder that owns it.
const std::map<std::string, std::string> kOwners = {
    {"levelState", "level"},     {"profileState", "profile"}, {"missionState", "mission"}, {"frontendState", "frontend"},
    {"factoryState", "factory"}, {"farmState", "farm"},       {"storeState", "store"},     {"townState", "town"},
};

// A place advances the counters of its own target records (the farm its harvests, the store its
// sales, the level its money and rating): that is how the mission's targets are fed, not a write
// into another place's state.
bool AdvancesItsTargetRecord(const std::string& line) {
    static const std::regex target(R"(missionState\.records\.\w+(\.\w+)*\.(currentNumber|currentLevel))");
    return std::regex_search(line, target);
}

struct Write {
    std::string file;
    int line;
    std::string text;
};

std::vector<Write> WritesFromOutside(const std::filesystem::path& source) {
    static const std::regex assignment(R"(\b(\w+State)\.[\w.\[\]]+\s*(=[^=]|\+=|-=|\*=|/=|\+\+|--))");
    static const std::regex prefix(R"((\+\+|--)\s*(\w+State)\.)");
    std::vector<Write> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string folder = std::filesystem::relative(entry.path(), source).begin()->string();
        // The script driver's values are the one outside hand allowed to set any state.
        if (folder == "app") continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch match;
            std::string state;
            if (std::regex_search(text, match, assignment))
                state = match[1];
            else if (std::regex_search(text, match, prefix))
                state = match[2];
            else
                continue;
            auto owner = kOwners.find(state);
            if (owner == kOwners.end() || owner->second == folder || AdvancesItsTargetRecord(text)) continue;
            found.push_back({entry.path().filename().string(), number, text});
        }
    }
    return found;
}

TEST(StateOwnership, NoPlaceWritesAnotherSubsystemsStateButThroughItsOperations) {
    const auto writes = WritesFromOutside(std::filesystem::path(COBBLEFIELD_SOURCE) / "src");
    for (const auto& write : writes) ADD_FAILURE() << write.file << ":" << write.line << ": " << write.text;
}

}  // namespace
