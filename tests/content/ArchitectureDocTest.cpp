#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the text names the folder: "src/farm" followed by a slash or by anything that cannot go
// on a folder's name ("src/farm " or "`src/farm`", not "src/farmer").
bool NamesFolder(const std::string& text, const std::string& folder) {
    for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 1)) {
        const auto next = at + folder.size();
        if (next == text.size()) return true;
        const char c = text[next];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return true;
    }
    return false;
}

// The architecture page names every folder of the code as "src/<folder>", with or without its
// last slash, so a folder that appears without its description fails here.
TEST(ArchitectureDocTest, DescribesEveryFolderOfTheCode) {
    const fs::path root = fs::path(COBBLEFIELD_SOURCE);
    const std::string doc = ReadFile(root / "docs" / "ARCHITECTURE.md");
    ASSERT_FALSE(doc.empty()) << "docs/ARCHITECTURE.md is missing";
    std::vector<std::string> missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (!entry.is_directory()) continue;
        const std::string name = "src/" + fs::relative(entry.path(), root / "src").generic_string();
        if (!NamesFolder(doc, name)) missing.push_back(name + "/");
    }
    EXPECT_TRUE(missing.empty()) << "not described in docs/ARCHITECTURE.md: " << ::testing::PrintToString(missing);
}

}  // namespace
