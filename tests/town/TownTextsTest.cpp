// The town's and the store's texts as a player reads them: every key they look up is in its table in
// both languages, and neither writes a text of its own outside the tables.

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/LanguageTable.hpp"
#include "platform/Resources.hpp"
#include "store/StoreTextKeys.hpp"
#include "town/TownCatalogue.hpp"
#include "town/TownTextKeys.hpp"

namespace {

std::vector<std::string> TownKeys() {
    std::vector<std::string> keys(TownTextKey::All.begin(), TownTextKey::All.end());
    keys.insert(keys.end(), TownTextKey::HouseNames.begin(), TownTextKey::HouseNames.end());
    return keys;
}

TEST(TownTexts, EveryKeyTheTownLooksUpHasAnEnglishAndAVietnameseText) {
    const std::string previous = platform::Resources::Root();
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    const auto tables = TownCatalogue::ReadLanguage(TownCatalogue::kLanguage);
    platform::Resources::SetRoot(previous);
    for (const std::string& key : TownKeys()) {
        for (const auto* table : {&tables.english, &tables.vietnamese}) {
            auto found = table->find(key);
            ASSERT_NE(found, table->end()) << "the town table lacks \"" << key << "\"";
            EXPECT_FALSE(found->second.empty()) << "the town table has an empty text for \"" << key << "\"";
        }
    }
}

TEST(TownTexts, EveryKeyTheStoreLooksUpIsInBothGeneralTables) {
    const std::string previous = platform::Resources::Root();
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    for (const char* resource : {"Mission/Language/EN", "Mission/Language/VI"}) {
        auto table = LanguageTable::Load(resource);
        for (const char* key : StoreTextKey::All) EXPECT_TRUE(table->Has(key)) << resource << " lacks \"" << key << "\"";
    }
    platform::Resources::SetRoot(previous);
}

struct SourceLine {
    std::string file;
    int number;
    std::string text;
};

std::vector<SourceLine> LinesOf(const char* folder) {
    std::vector<SourceLine> lines;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(COBBLEFIELD_SOURCE) / "src" / folder)) {
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) lines.push_back({entry.path().filename().string(), number, line});
    }
    return lines;
}

// A text looked up by a written-out key escapes the key list, and a word written in the code escapes
// the tables (and the other language).
TEST(TownTexts, TheTownAndTheStoreLookTextsUpByListedKeysAndWriteNoWordsOfTheirOwn) {
    const std::regex literalKey(R"(\bText\(\s*")");
    const std::regex vietnameseWord(R"re("[^"]*[\x80-\xff][^"]*")re");
    size_t seen = 0;
    for (const char* folder : {"town", "store"}) {
        for (const SourceLine& line : LinesOf(folder)) {
            ++seen;
            EXPECT_FALSE(std::regex_search(line.text, literalKey))
                << folder << "/" << line.file << ":" << line.number << " looks a text up by a key outside the key lists: " << line.text;
            EXPECT_FALSE(std::regex_search(line.text, vietnameseWord))
                << folder << "/" << line.file << ":" << line.number << " writes a text outside the tables: " << line.text;
        }
    }
    EXPECT_GT(seen, 1000u) << "the sources were not found";
}

}  // namespace
