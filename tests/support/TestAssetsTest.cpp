#include <filesystem>

#include <gtest/gtest.h>

#include "frontend/AchievementTable.hpp"
#include "profile/DataCache.hpp"
#include "support/TempDir.hpp"

namespace {

// A test run from a folder without the game's files (an editor's, the source tree) still reads them.
TEST(TestAssetsTest, AGameTableReadsFromAnyWorkingFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    testsupport::TempDir elsewhere;
    std::filesystem::current_path(elsewhere.Path());
    std::size_t groups = 0;
    EXPECT_NO_THROW(groups = AchievementTable::Read().size());
    std::filesystem::current_path(before);
    EXPECT_EQ(groups, static_cast<std::size_t>(DataCache::kAchievementGroupCount));
}

}  // namespace
