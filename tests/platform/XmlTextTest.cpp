/*
 * Writes generated or broken XML under a temporary resource root and lets the game's own readers
 * load it by resource name. Text that is nested too deeply or malformed must end in a DataError
 * that names the resource, while nesting within the bound must load completely. Scenes and
 * templates are cached, so the cache is emptied whenever a file is rewritten under a name already
 * used.
 */
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/LanguageTable.hpp"
#include "frontend/AchievementTable.hpp"
#include "mission/MissionData.hpp"
#include "mission/ReadXML.hpp"
#include "platform/DataError.hpp"
#include "platform/Node.hpp"
#include "platform/Resources.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/XmlText.hpp"
#include "store/StaffCatalogue.hpp"
#include "support/TempDir.hpp"

namespace {

// levels elements nested one in another, the innermost holding a word of text.
std::string Nested(const std::string& outer, const std::string& inner, int levels) {
    // The outer element is not counted in levels: Nested("L", "b", 2) gives
    // <L><b><b>word</b></b></L>, three elements deep.
    std::string text = "<" + outer + ">";
    for (int i = 0; i < levels; ++i) text += "<" + inner + ">";
    text += "word";
    for (int i = 0; i < levels; ++i) text += "</" + inner + ">";
    return text + "</" + outer + ">";
}

// One way of loading XML: the resource its file is written to, the element names that file needs,
// and the call that reads it.
struct Reader {
    const char* name;
    const char* resource;
    const char* outer;
    const char* inner;
    // Receives the resource name. The scene entry ignores it, because the scene loader takes the
    // bare name "Deep" without its folder.
    std::function<void(const std::string&)> read;
};

class XmlTextTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Resources::SetRoot(dir_.Path()); }
    // The cache goes before the real root returns, or a scene built from a temporary file could be
    // served to a later test.
    void TearDown() override {
        platform::SceneLoader::ClearCache();
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    }
    void Write(const std::string& resource, const std::string& text) {
        std::filesystem::create_directories((dir_ / resource).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a reader opens it.
        std::ofstream(dir_ / (resource + ".xml")) << text;
    }

    static std::vector<Reader> Readers() {
        return {
            {"scene", "Scenes/Deep", "Scene", "Node",
             [](const std::string&) {
                 // Both stages run, listing the roots and building each one, so a refusal in
                 // either is caught.
                 for (const auto& root : platform::SceneLoader::SceneRoots("Deep")) platform::SceneLoader::BuildSceneRoot("Deep", root);
             }},
            {"template", "Templates/Deep", "Template", "Node",
             [](const std::string& resource) {
                 platform::Node holder("holder");
                 holder.SetActive(false);
                 platform::SceneLoader::Instantiate(resource, &holder);
             }},
            {"language table", "Language/Deep", "L", "b", [](const std::string& resource) { LanguageTable::Load(resource); }},
            {"mission file", "Mission/Deep", "Missions", "Target",
             [](const std::string& resource) { MissionData::ReadResource(resource); }},
            {"catalogue", "Factory/Deep", "Root", "Machine", [](const std::string& resource) { ReadXML(resource, -1); }},
            {"staff catalogue", "Town/Deep", "Staff", "Kind", [](const std::string& resource) { StaffCatalogue::Read(resource); }},
            {"achievement table", "Mission/DeepAchievements", "Achievements", "Group",
             [](const std::string& resource) { AchievementTable::Read(resource); }},
        };
    }

    testsupport::TempDir dir_;
};

// Far deeper than any game file, deep enough that reading it recursively would exhaust the stack.
TEST_F(XmlTextTest, EveryReaderRefusesDeepNestingNamingTheFile) {
    // The first depth is just beyond the bound; the other two are the ones that would overflow the
    // stack of a recursive reader.
    for (int levels : {platform::XmlText::kMaxDepth + 1, 20'000, 60'000}) {
        for (const Reader& reader : Readers()) {
            Write(reader.resource, Nested(reader.outer, reader.inner, levels));
            // Every depth reuses the same resource names, so a cached result could otherwise hide
            // the new file.
            platform::SceneLoader::ClearCache();
            try {
                reader.read(reader.resource);
                // Records the failure without leaving the test, so the remaining readers and
                // depths are still tried.
                ADD_FAILURE() << reader.name << " read " << levels << " nested levels";
            } catch (const platform::DataError& error) {
                EXPECT_EQ(error.Resource(), reader.resource) << reader.name << ": " << error.what();
                EXPECT_NE(std::string(error.what()).find("nest deeper"), std::string::npos) << reader.name << ": " << error.what();
            }
        }
    }
}

TEST_F(XmlTextTest, NestingWithinTheBoundReadsAsBefore) {
    // With the Scene element around them, the nodes make the file kMaxDepth - 1 elements deep,
    // inside the bound.
    Write("Scenes/Deep", Nested("Scene", "Node", platform::XmlText::kMaxDepth - 2));
    auto roots = platform::SceneLoader::SceneRoots("Deep");
    ASSERT_EQ(roots.size(), 1u);
    auto root = platform::SceneLoader::BuildSceneRoot("Deep", roots.front());
    int depth = 0;
    for (platform::Node* node = root.get(); !node->Children().empty(); node = node->Children().front().get()) ++depth;
    // The walk counts steps from the root node to the innermost, one fewer than there are nodes:
    // kMaxDepth - 2 nodes give kMaxDepth - 3 steps.
    EXPECT_EQ(depth, platform::XmlText::kMaxDepth - 3);

    Write("Language/Rich", Nested("L", "b", platform::XmlText::kMaxDepth - 2));
    EXPECT_EQ((*LanguageTable::Load("Language/Rich"))["b"], "word");
}

TEST_F(XmlTextTest, MalformedTextNamesTheFileAndTheLine) {
    // B is still open when L is closed, which happens on the third line; that is the line the
    // message must name.
    Write("Language/Broken", "<L>\n<A>1</A>\n<B>2</L>");
    try {
        LanguageTable::Load("Language/Broken");
        FAIL() << "a table that does not parse was read";
    } catch (const platform::DataError& error) {
        EXPECT_EQ(error.Resource(), "Language/Broken");
        EXPECT_NE(std::string(error.what()).find("malformed XML at line 3"), std::string::npos) << error.what();
    }
}

}  // namespace
