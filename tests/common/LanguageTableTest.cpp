/*
 * Checks how a language table is read from XML and how the profile's language picks the English or
 * the Vietnamese one. SetUp points the resource root at a temporary folder, where Write puts small
 * tables for LanguageTable::Load to find by name. Tests that need the shipped tables point the
 * root back at the assets first. The root, the chosen tables and the profile are shared by the
 * whole program, so TearDown puts them back.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "app/GameComponents.hpp"
#include "app/Statics.hpp"
#include "common/LanguageTable.hpp"
#include "common/LanguageTables.hpp"
#include "factory/FactoryScenesController.hpp"
#include "frontend/MissionControl.hpp"
#include "platform/DataError.hpp"
#include "platform/Resources.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "support/TempDir.hpp"

namespace {

class LanguageTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetRoot(dir_.Path());
        GameComponents::AnswerGameCalls();  // the profile's language picks the tables
    }
    void TearDown() override {
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
        Statics::Reset("LanguageTables.");
        Statics::Reset("VariableSystem.");
    }
    // The name is a resource name without its extension and may hold folders, which are created.
    // The unnamed stream closes at the end of its statement, so the text is on disk before a Load.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / (name + ".xml")) << text;
    }
    testsupport::TempDir dir_;
};

TEST_F(LanguageTableTest, EntriesAreChildElementsWithFlattenedText) {
    Write("T", "<L><Ok>Ok</Ok><Cancel>Cancel</Cancel><Rich>Buy <b>two</b> get <i>one</i></Rich><Space>Level </Space></L>");
    auto table = LanguageTable::Load("T");
    EXPECT_EQ((*table)["Ok"], "Ok");
    EXPECT_EQ((*table)["Cancel"], "Cancel");
    EXPECT_EQ((*table)["Rich"], "Buy two get one");
    EXPECT_EQ((*table)["Space"], "Level ") << "the game appends numbers to texts that end in a space";
}

TEST_F(LanguageTableTest, KeysAreCaseSensitiveAndAMissingKeyShowsItself) {
    // The text differs from its key on purpose: "OK" coming back for "OK" can then only be the
    // fallback, not a loose match of the "Ok" entry.
    Write("T", "<L><Ok>Fine</Ok></L>");
    auto table = LanguageTable::Load("T");
    EXPECT_FALSE(table->Has("OK"));
    EXPECT_EQ((*table)["OK"], "OK");
}

TEST_F(LanguageTableTest, BadFilesAreDataErrors) {
    Write("Dup", "<L><A>1</A><A>2</A></L>");
    Write("Text", "<L>loose text<A>1</A></L>");
    Write("Broken", "<L><A>1</L>");
    // Four ways to fail: a repeated key, text directly under the root, an element that is not
    // closed, and a file that was not written.
    for (const char* name : {"Dup", "Text", "Broken", "Absent"}) EXPECT_THROW(LanguageTable::Load(name), platform::DataError) << name;
}

TEST_F(LanguageTableTest, TheProfileLanguageChoosesTheTablesExactly) {
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    struct Case {
        const char* language;
        bool vietnamese;
    };
    for (Case c : {Case{"", false}, Case{"English", false}, Case{"Vietnamese", true}, Case{"vietnamese", false}}) {
        // Cleared for each case, so that the tables are chosen anew and not left from the language
        // before.
        Statics::Reset("LanguageTables.");
        profileState.player.language = c.language;
        LanguageTables::EnsureGeneral();
        LanguageTables::EnsureFactory();
        EXPECT_EQ(LanguageTables::state.general == LanguageTables::state.generalVI, c.vietnamese) << c.language;
        EXPECT_EQ(LanguageTables::state.factory == LanguageTables::state.factoryVI, c.vietnamese) << c.language;
    }
}

TEST_F(LanguageTableTest, SwitchingTheLanguageRepointsWithoutReading) {
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    LanguageTables::EnsureGeneral();
    LanguageTables::EnsureFactory();
    // Kept from before the switch: going back to English must give this table again.
    auto english = LanguageTables::state.generalEN;
    platform::Resources::SetRoot(dir_.Path());  // nothing to read here: a reload would fail
    LanguageTables::Select("Vietnamese");
    EXPECT_EQ(LanguageTables::state.general, LanguageTables::state.generalVI);
    EXPECT_EQ(LanguageTables::state.factory, LanguageTables::state.factoryVI);
    LanguageTables::Select("English");
    EXPECT_EQ(LanguageTables::state.general, english);
}

}  // namespace
