/*
 * Checks how Resources turns a relative name into a file below a root folder: texts with or
 * without their extension, mounted folders, image folders and required texts. Names that could
 * climb out of the root are refused with the same empty answer as names that do not exist. The
 * root is shared static state, so the fixture points it at the test files before each test and
 * back at the assets afterwards.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DataError.hpp"
#include "platform/Resources.hpp"

using platform::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(COBBLEFIELD_FIXTURES "/engine"); }
    void TearDown() override { Resources::SetRoot(COBBLEFIELD_ASSETS); }
};

TEST_F(ResourcesTest, TextsAreFoundByPathWithOrWithoutTheirExtension) {
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Texts/Greeting", "<Words><Word>hello</Word></Words>\n"},
        {"Texts/Notes", "plain words\n"},
        {"Texts/Raw.dat", "raw"},
        {"Texts/Absent", std::nullopt},
        {"Texts", std::nullopt},  // a folder is not a text
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
}

TEST_F(ResourcesTest, APathThatWouldLeaveTheAssetsIsRefused) {
    // An absolute path to a file inside the root: it is refused for its form, not for where it
    // leads.
    const std::string outside = std::string(COBBLEFIELD_FIXTURES) + "/engine/Texts/Notes";
    // Each of these names a file that exists.
    for (const std::string& path : {std::string("../engine/Texts/Notes"), std::string("Texts/../Texts/Notes"), outside,
                                    std::string("Texts/Notes/.."), std::string("")}) {
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::Find(path, {".txt"}), std::nullopt) << path;
    }
    EXPECT_TRUE(Resources::ImageFolder("../engine/Anim/walk").empty());
    EXPECT_TRUE(Resources::ImageFolder(std::string(COBBLEFIELD_FIXTURES) + "/engine/Anim/walk").empty());
    // Dots inside a name are only a name.
    EXPECT_EQ(Resources::LoadText("Texts/Raw.dat"), "raw");
}

TEST_F(ResourcesTest, AMountedFolderAnswersForItsNameAndKeepsItsPathsInside) {
    // The mounted folder is the root's own Texts folder under a second name, so both names reach
    // the same Notes file.
    Resources::Mount("Kept", std::string(COBBLEFIELD_FIXTURES) + "/engine/Texts");
    EXPECT_EQ(Resources::LoadText("Kept/Notes"), "plain words\n");
    // Simply joined to the mounted folder, this path would reach a file that exists, so the empty
    // answer comes from the refusal and not from a missing file.
    EXPECT_EQ(Resources::LoadText("Kept/../Texts/Notes"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Kept"), std::nullopt) << "the name alone is no file";
    EXPECT_EQ(Resources::LoadText("Texts/Notes"), "plain words\n") << "the assets answer for every other name";
}

TEST_F(ResourcesTest, AMissingRequiredTextNamesTheResource) {
    try {
        Resources::RequireText("Texts/Absent");
        FAIL() << "no error";
    } catch (const platform::DataError& error) {
        EXPECT_EQ(error.Resource(), "Texts/Absent");
        EXPECT_NE(std::string(error.what()).find("Texts/Absent"), std::string::npos);
    }
    EXPECT_EQ(Resources::RequireText("Texts/Notes"), "plain words\n");
}

TEST_F(ResourcesTest, AnImageFolderListsItsPicturesInNumberOrder) {
    std::vector<std::string> names;
    for (const auto& file : Resources::ImageFolder("Anim/walk")) names.push_back(file.filename().string());
    // Sorting the names as text would put 10.png before 2.png.
    EXPECT_EQ(names, (std::vector<std::string>{"0.png", "1.png", "2.png", "10.png"}));
    EXPECT_TRUE(Resources::ImageFolder("Anim/none").empty());
    EXPECT_TRUE(Resources::ImageFolder("Anim/absent").empty());
    // Find takes the name without its extension and tries those in the list; the result carries
    // the one that matched.
    auto picture = Resources::Find("Pictures/red", {".jpg", ".png"});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->filename(), "red.png");
}

}  // namespace
