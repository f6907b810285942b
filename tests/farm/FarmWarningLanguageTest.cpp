#include <string>

#include <gtest/gtest.h>

#include "farm/FarmCenterScript.hpp"
#include "profile/ProfileState.hpp"

namespace {

// The farm's warnings follow the same language rule as every other screen: a profile whose
// language is empty or unknown sees them in English.
TEST(FarmWarningLanguage, AnEmptyOrUnknownLanguageWarnsInEnglish) {
    const ProfileState kept = profileState;
    for (const char* language : {"English", "", "French"}) {
        profileState.player.language = language;
        EXPECT_EQ(FarmCenterScript::WarningText(FarmCenterScript::kWarningSick), "Something on the farm is sick!")
            << "\"" << language << "\"";
    }
    profileState.player.language = "Vietnamese";
    EXPECT_EQ(FarmCenterScript::WarningText(FarmCenterScript::kWarningSick), "Dịch bệnh ở nông trại!");
    profileState = kept;
}

}  // namespace
