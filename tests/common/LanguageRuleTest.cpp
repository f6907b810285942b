#include <string>

#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"

namespace {

// A profile starts in English; only the name the settings store for Vietnamese switches the texts.
// A damaged or hand-edited profile (an empty or unknown name) reads as English, not as Vietnamese.
struct StoredLanguage {
    std::string name;
    bool vietnamese;
};

TEST(LanguageRule, OnlyTheVietnameseNameSelectsVietnamese) {
    for (const StoredLanguage& stored : {StoredLanguage{"English", false}, StoredLanguage{"Vietnamese", true}, StoredLanguage{"", false},
                                         StoredLanguage{"French", false}, StoredLanguage{"vietnamese", false}})
        EXPECT_EQ(LanguageTables::IsVietnamese(stored.name), stored.vietnamese) << "\"" << stored.name << "\"";
}

}  // namespace
