#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Statics.hpp"
#include "common/ProcessValues.hpp"
#include "platform/ValueRegistry.hpp"
#include "profile/VariableSystem.hpp"

namespace {

using platform::ValueRegistry;

class ProcessValuesTest : public ::testing::Test {
protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
};

TEST_F(ProcessValuesTest, ResetAllBringsEveryDeclaredValueBackToItsStart) {
    const std::map<std::string, std::string> start = ProcessValues::Snapshot();
    ASSERT_FALSE(start.empty());
    for (const auto& entry : ProcessValues::Entries()) entry.change();
    const std::map<std::string, std::string> changed = ProcessValues::Snapshot();
    for (const auto& [name, text] : start) {
        if (text == "(record)") continue;
        EXPECT_NE(changed.at(name), text) << name << " did not change";
    }

    Statics::ResetAll();
    EXPECT_EQ(ProcessValues::Snapshot(), start);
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
        if (!c.settable) continue;
        EXPECT_EQ(ValueRegistry::Get(c.name), std::string(c.value)) << c.name;
    }
    EXPECT_FALSE(ValueRegistry::Set("CommonObjectScript.arrayMaterials[9]", "1")) << "past the end of the stock";
    EXPECT_FALSE(ValueRegistry::Set("VariableSystem.diamond", "many"));
    EXPECT_EQ(VariableSystem::diamond, 12);
}

}  // namespace
