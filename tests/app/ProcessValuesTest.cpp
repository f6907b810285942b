/*
 * Checks the table of process-wide values from three sides: that a reset restores them, that the
 * table names the variables a scan of the headers finds, and that ValueRegistry keeps to the read
 * and set rights of each name it is tried with. The reset tests dirty values, call Statics and
 * compare with the start. The scan reads .hpp files as plain text, line by line, and looks the
 * names up among ProcessValues::Entries(). All of this state outlives a single test, so the
 * fixture resets it around each one.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "common/DialogAbs.hpp"
#include "common/NotYetBuilt.hpp"
#include "common/ProcessValues.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Application.hpp"
#include "platform/ValueRegistry.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

namespace {

using platform::ValueRegistry;

class ProcessValuesTest : public ::testing::Test {
protected:
    // Reset before as well as after: a test then starts clean whatever ran earlier in the process,
    // and leaves nothing behind.
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
};

TEST_F(ProcessValuesTest, ResetAllBringsEveryDeclaredValueBackToItsStart) {
    const std::map<std::string, std::string> start = ProcessValues::Snapshot();
    ASSERT_FALSE(start.empty());
    for (const auto& entry : ProcessValues::Entries())
        if (entry.change) entry.change();
    const std::map<std::string, std::string> changed = ProcessValues::Snapshot();
    for (const auto& [name, text] : start) {
        // These two texts stand in for a value, so they read the same before and after a change
        // and can't show one.
        if (text == "(record)" || text == "(reset only)") continue;
        EXPECT_NE(changed.at(name), text) << name << " did not change";
    }

    Statics::ResetAll();
    // Compares whole maps, so a name that appeared or vanished along the way fails as well as a
    // value that did not come back.
    EXPECT_EQ(ProcessValues::Snapshot(), start);
}

// What is reset only shows in no snapshot: each such reset is checked by what it resets.
TEST_F(ProcessValuesTest, ResetAllEmptiesWhatIsResetOnly) {
    struct Case {
        const char* what;
        std::function<void()> dirty;
        std::function<bool()> isAtStart;
    };
    // The lambda below captures this by reference and passes its address on, so it has to outlive
    // the case list.
    const int owner = 0;
    for (const Case& c :
         {Case{"NotYetBuilt", [] { NotYetBuilt::Call("a test feature"); }, [] { return !NotYetBuilt::WasCalled("a test feature"); }},
          Case{"DialogAbs", [&owner] { DialogAbs::Hold(&owner); }, [] { return DialogAbs::OpenPanels() == 0; }},
          Case{"Application", [] { platform::Application::Quit(); }, [] { return !platform::Application::QuitRequested(); }},
          Case{"MissionData", [] { missionState.records.targetCommon.itemsInShop.push_back(3); },
               [] { return missionState.records.targetCommon.itemsInShop.empty(); }}}) {
        c.dirty();
        // Proves that the dirtying step took effect; without it a case that changes nothing would
        // pass the check after the reset.
        ASSERT_FALSE(c.isAtStart()) << c.what;
        Statics::ResetAll();
        EXPECT_TRUE(c.isAtStart()) << c.what;
    }
}

TEST_F(ProcessValuesTest, ResettingOneClassLeavesTheOthers) {
    profileState.player.diamond = 40;
    missionState.records.tip_en = "kept";
    // The diamonds live in profileState but are declared under VariableSystem, so this takes them
    // from 40 back to 8, while tip_en, set just before, stays "kept".
    Statics::Reset("VariableSystem.");
    EXPECT_EQ(profileState.player.diamond, 8);
    EXPECT_EQ(missionState.records.tip_en, "kept");
}

// Scripts and stored files know a few classes by the spelling the game's data gave them.
std::string ValueNameOf(const std::string& className) {
    // Left is the class name in the header, right the one in the table; a class without a pair is
    // returned as it is. A class whose two names differ needs a pair here, or the scan reports its
    // values as undeclared.
    static const std::map<std::string, std::string> kept{{"CreateAndControlPanelHelp", "CreatAndControlPanelHelp"}};
    const auto it = kept.find(className);
    return it == kept.end() ? className : it->second;
}

// Every process-wide variable the game's headers hold ("static inline", not a constant nor another
// name for one) is in the table: by its own name, or, for a private one (name ending in "_"), by
// its class's reset-only entry "Class.hidden". A value added without its declaration fails here.
TEST_F(ProcessValuesTest, EveryProcessWideVariableIsDeclared) {
    std::set<std::string> declared;
    for (const auto& entry : ProcessValues::Entries()) declared.insert(entry.name);
    const std::filesystem::path source = std::filesystem::path(COBBLEFIELD_SOURCE) / "src";
    // Matches only at the start of a line and without a semicolon, so a forward declaration such
    // as "class Foo;" does not change the owner.
    const std::regex classLine(R"(^(?:class|struct) (\w+)\b[^;]*$)");
    // The name must be followed by "=", "{" or ";", and no "(" may come before it: "static inline
    // int count = 0;" gives "count", while a function gives nothing.
    const std::regex member(R"(^\s*static inline (?!const\b|constexpr\b)[^=({;]*?[^&\s]\s+(\w+)\s*(?:=|\{|;))");
    // A class's state struct: its fields are the class's values, known by "Class.field".
    const std::regex stateStruct(R"(^struct (\w+State) \{$)");
    const std::regex stateField(R"(^    (?!static\b|struct\b|using\b|//)[^=({;]*?[^&\s]\s+(\w+)\s*(?:=|\{|;))");
    const std::regex stateInstance(R"(^\s*static inline (\w+State) \w+;)");
    // A subsystem's state instance ("inline LevelState levelState;") is reset whole, by its type's name.
    const std::regex namespaceStateInstance(R"(^inline (\w+) \w+;)");
    std::set<std::string> subsystemStates;
    for (const char* folder : {"profile", "common", "mission", "level", "factory", "frontend", "farm", "store", "town", "tutorial"}) {
        // The directory iterator would throw on a folder that isn't there; the check after the
        // scan notices if one of the listed states was lost that way.
        if (!std::filesystem::exists(source / folder)) continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(source / folder)) {
            if (file.path().extension() != ".hpp") continue;
            std::ifstream in(file.path());
            std::string line, owner, stateName;
            // Starts empty for each header, so the fields of a state struct are known only to a
            // class further down in the same header.
            std::map<std::string, std::vector<std::string>> stateFields;
            std::smatch match;
            auto expectDeclared = [&](const std::string& field) {
                const std::string name = owner + "." + field;
                // A class Foo with the entry "Foo.hidden" thereby covers "Foo.count_", and also
                // the fields of its state instance whatever their names end in. A plain
                // "Foo.count" still needs its own entry.
                const bool hidden = (name.ends_with("_") || !stateName.empty()) && declared.contains(owner + ".hidden");
                EXPECT_TRUE(declared.contains(name) || hidden) << name << " (" << file.path().filename().string() << ") is not declared";
            };
            while (std::getline(in, line)) {
                // The closing line at the left margin ends the state struct, so members of the
                // class that follows are not collected as its fields.
                if (line == "};") stateName.clear();
                if (!stateName.empty() && std::regex_search(line, match, stateField)) stateFields[stateName].push_back(match[1]);
                if (std::regex_search(line, match, stateStruct)) stateName = match[1];
                if (std::regex_search(line, match, namespaceStateInstance)) {
                    subsystemStates.insert(match[1].str());
                    EXPECT_TRUE(declared.contains(match[1].str())) << match[1] << " is not reset as a whole";
                    continue;
                }
                if (std::regex_search(line, match, classLine)) owner = ValueNameOf(match[1]);
                if (std::regex_search(line, match, stateInstance)) {
                    // Set while the fields are checked, since expectDeclared reads a non-empty
                    // stateName as leave to accept the class's hidden entry.
                    stateName = match[1];
                    for (const auto& field : stateFields[stateName]) expectDeclared(field);
                    stateName.clear();
                    // The instance's line also fits the member pattern; going on would demand an
                    // entry for the instance itself besides its fields.
                    continue;
                }
                if (!std::regex_search(line, match, member) || line.find('&') != std::string::npos) continue;
                expectDeclared(match[1]);
            }
        }
    }
    // The scan must have found every subsystem's state, or it is reading the headers wrong.
    for (const char* state :
         {"LevelState", "ProfileState", "MissionState", "FrontendState", "FactoryState", "FarmState", "StoreState", "TownState"})
        EXPECT_TRUE(subsystemStates.contains(state)) << "the header scan did not find " << state;
    // The platform folder is not among those scanned, so its values are listed by hand.
    for (const char* platformValue : {"Time.timeScale", "Time.deltaTime", "Time.unscaledDeltaTime", "Time.time", "Time.unscaledTime",
                                      "Time.frameCount", "Application.quitRequested_"})
        EXPECT_TRUE(declared.contains(platformValue)) << platformValue;
}

TEST_F(ProcessValuesTest, TheDeclarationDecidesWhatScriptsMayReadAndSet) {
    struct Case {
        const char* name;
        const char* value;
        bool settable;
    };
    for (Case c : {Case{"VariableSystem.diamond", "12", true}, Case{"VariableSystem.user_id", "3", false},
                   Case{"CommonObjectScript.arrayMaterials[2]", "4", true}, Case{"AudioControl.max_time_receive_heat", "5", false},
                   Case{"MissionData.targetCommon.startScene", "2", true}}) {
        ASSERT_TRUE(ValueRegistry::Get(c.name).has_value()) << c.name;
        EXPECT_EQ(ValueRegistry::Set(c.name, c.value), c.settable) << c.name;
        // For a read-only name it is enough that Get finds a value and Set returns false.
        if (!c.settable) continue;
        EXPECT_EQ(ValueRegistry::Get(c.name), std::string(c.value)) << c.name;
    }
    EXPECT_FALSE(ValueRegistry::Set("CommonObjectScript.arrayMaterials[9]", "1")) << "past the end of the stock";
    EXPECT_FALSE(ValueRegistry::Set("VariableSystem.diamond", "many"));
    // Still the 12 set by the first case: the refused "many" has not touched it.
    EXPECT_EQ(profileState.player.diamond, 12);
}

}  // namespace
