// Content checks of the shipped text tables: the general table (Mission/Language) and the factory
// table (Factory/XMLFile), each in English and Vietnamese.

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

std::string AssetFile(const std::string& resource) { return std::string(COBBLEFIELD_ASSETS) + "/" + resource + ".xml"; }

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string. Binary
// mode keeps the bytes as stored, so the UTF-8 check sees what ships.
std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Decodes UTF-8; nullopt on any malformed, overlong, surrogate or out-of-range sequence.
std::optional<std::u32string> DecodeUtf8(const std::string& bytes) {
    std::u32string out;
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        char32_t code = 0;
        // The high bits of the first byte give the length, and its low bits start the code. For
        // the bytes C3 A9 the length is 2 and the code starts at 3; the next byte adds 0x29, so (3
        // << 6) | 0x29 = 0xE9, the letter é.
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            // A continuation byte (10xxxxxx) cannot start a character, and no sequence starts with
            // F8 or above.
            return std::nullopt;
        }
        // Checked before the loop below, which would otherwise read past the end when the text
        // stops in the middle of a character.
        if (i + length > bytes.size()) return std::nullopt;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by that length; entry 0 only fills the
        // place. C0 80 decodes to 0, below 0x80, so it is refused as overlong; F4 90 80 80 gives
        // 0x110000, above the last code point.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(code);
        i += length;
    }
    return out;
}

// Combining marks: a Vietnamese letter written as base letter + mark (NFD) instead of one
// precomposed character (NFC) falls in one of these blocks.
bool IsCombiningMark(char32_t c) {
    // The letter ế written as ê and U+0301 is caught by the first range, while the single
    // character U+1EBF passes.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

// Covers the four whitespace characters of XML, all ASCII. Bytes of a multi-byte letter are 0x80
// or above, so none is taken for a space; a no-break space does not count as one.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The entry's value: all text inside the element, markup removed.
void AppendInnerText(pugi::xml_node node, std::string& text) {
    // Goes depth first, so the pieces join in document order: "Buy <b>two</b> now" gives "Buy two
    // now". Comments and processing instructions, which Load keeps in the tree, match neither
    // branch and add nothing.
    for (auto child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendInnerText(child, text);
        }
    }
}

// Serves the failure messages only; the kinds not named here show their number.
std::string NodeKind(pugi::xml_node_type type) {
    switch (type) {
        case pugi::node_pcdata: return "text";
        case pugi::node_cdata: return "CDATA section";
        case pugi::node_comment: return "comment";
        case pugi::node_pi: return "processing instruction";
        default: return "node of type " + std::to_string(type);
    }
}

// What Load learned of one file, filled as far as it got: a file that cannot be read leaves all
// but the path at their defaults, and one that does not parse has no keys, values or strays. A
// default parse result counts as failed, so a test that asserts only on parse also stops at a
// missing file. The strings are copies and outlive the XML document.
struct LanguageFile {
    std::string path;
    std::string bytes;
    bool read = false;
    pugi::xml_parse_result parse;
    std::string rootName;
    std::vector<std::string> keys;              // document order, duplicates kept
    std::map<std::string, std::string> values;  // first entry of a key
    std::vector<std::string> strayNodes;        // children of the root that are not elements
};

// Reports problems through the result and asserts nothing itself, so each test decides which of
// them matter to it.
LanguageFile Load(const std::string& resource) {
    LanguageFile file;
    file.path = AssetFile(resource);
    auto bytes = ReadBytes(file.path);
    if (!bytes) return file;
    file.read = true;
    file.bytes = *bytes;
    pugi::xml_document doc;
    // Comments and processing instructions are kept so that they show up as stray children.
    file.parse = doc.load_buffer(file.bytes.data(), file.bytes.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi,
                                 pugi::encoding_utf8);
    if (!file.parse) return file;
    auto root = doc.document_element();
    file.rootName = root.name();
    for (auto child : root.children()) {
        if (child.type() != pugi::node_element) {
            file.strayNodes.push_back(NodeKind(child.type()) + " \"" + child.value() + "\"");
            continue;
        }
        std::string value;
        AppendInnerText(child, value);
        file.keys.push_back(child.name());
        // emplace leaves an existing key alone, so the first text wins; the repeat still shows in
        // keys, where KeysAreUnique finds it.
        file.values.emplace(child.name(), value);
    }
    return file;
}

// One table in its two languages, the parameter of the tests below. The name becomes part of the
// test names, so it must be unique and hold only letters, digits and underscores.
struct TablePair {
    std::string name;
    std::string english;
    std::string vietnamese;
    // Keys whose text the game follows directly with a number ("Level " + 2): one space ends them.
    std::set<std::string> numberFollows;
};

// GoogleTest finds this by its name and argument type and prints the table's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const TablePair& table, std::ostream* out) { *out << table.name << " table"; }

// Built on the first call, so the list is ready whenever GoogleTest asks for the parameters. A
// table added here gets all the tests of the suite.
const std::vector<TablePair>& Tables() {
    static const std::vector<TablePair> tables = {
        {"General", "Mission/Language/EN", "Mission/Language/VI", {}},
        {"Factory", "Factory/XMLFile/EN", "Factory/XMLFile/VI", {"Level", "UNLOCKPRODUCT"}},
    };
    return tables;
}

class LanguageFilesTable : public ::testing::TestWithParam<TablePair> {};

TEST_P(LanguageFilesTable, BothFilesAreUtf8XmlWithEntries) {
    for (const auto& resource : {GetParam().english, GetParam().vietnamese}) {
        auto file = Load(resource);
        // An assert leaves the whole test, so a missing English file hides the state of the
        // Vietnamese one. The UTF-8 check below only records its failure, so a bad encoding and a
        // parse error can be reported together.
        ASSERT_TRUE(file.read) << file.path << " is missing";
        EXPECT_TRUE(DecodeUtf8(file.bytes).has_value()) << file.path << " is not valid UTF-8";
        ASSERT_TRUE(file.parse) << file.path << ": " << file.parse.description() << " at byte " << file.parse.offset;
        EXPECT_FALSE(file.rootName.empty()) << file.path << " has no document element";
        EXPECT_FALSE(file.keys.empty()) << file.path << " has no entries";
    }
}

// Loose text, comments and processing instructions between the entries fail here. Indentation does
// not: pugixml's default options drop text that is only whitespace.
TEST_P(LanguageFilesTable, EveryChildOfTheRootIsAnElement) {
    for (const auto& resource : {GetParam().english, GetParam().vietnamese}) {
        auto file = Load(resource);
        ASSERT_TRUE(file.parse) << file.path;
        for (const auto& stray : file.strayNodes) ADD_FAILURE() << file.path << ": " << stray;
    }
}

TEST_P(LanguageFilesTable, KeysAreUnique) {
    for (const auto& resource : {GetParam().english, GetParam().vietnamese}) {
        auto file = Load(resource);
        ASSERT_TRUE(file.parse) << file.path;
        std::map<std::string, int> seen;
        for (const auto& key : file.keys) {
            // Compares with 2 exactly, so a key that occurs three times is still reported once.
            if (++seen[key] == 2) ADD_FAILURE() << file.path << ": key \"" << key << "\" repeats";
        }
    }
}

TEST_P(LanguageFilesTable, EnglishAndVietnameseHaveTheSameKeys) {
    auto english = Load(GetParam().english);
    auto vietnamese = Load(GetParam().vietnamese);
    ASSERT_TRUE(english.parse) << english.path;
    ASSERT_TRUE(vietnamese.parse) << vietnamese.path;
    // Checked in both directions, since each loop sees only the keys its own table has.
    for (const auto& [key, value] : english.values) {
        EXPECT_TRUE(vietnamese.values.count(key)) << "\"" << key << "\" has no Vietnamese text";
    }
    for (const auto& [key, value] : vietnamese.values) {
        EXPECT_TRUE(english.values.count(key)) << "\"" << key << "\" has no English text";
    }
}

// Texts are joined with single spaces and numbers by the game, so a value is never blank and has no
// stray whitespace at its ends; the few texts that a number follows directly end in one space.
TEST_P(LanguageFilesTable, ValuesAreNonEmptyAndFitTheirJoins) {
    for (const auto& resource : {GetParam().english, GetParam().vietnamese}) {
        auto file = Load(resource);
        ASSERT_TRUE(file.parse) << file.path;
        for (const auto& [key, value] : file.values) {
            const std::string where = file.path + ": \"" + key + "\"";
            // all_of is true for an empty range, so this covers both an empty value and one of
            // spaces only. Such a value is skipped below, because front() and back() need at least
            // one character.
            const bool blank = std::all_of(value.begin(), value.end(), IsSpace);
            EXPECT_FALSE(blank) << where << " is empty";
            if (blank) continue;
            EXPECT_FALSE(IsSpace(value.front())) << where << " starts with a space";
            if (GetParam().numberFollows.count(key)) {
                // "Level " passes; "Level" and a text with two spaces at its end fail. The size is
                // tested first, so that size() - 2 cannot wrap below zero.
                const bool oneSpace = value.size() >= 2 && value.back() == ' ' && !IsSpace(value[value.size() - 2]);
                EXPECT_TRUE(oneSpace) << where << " must end in one space: a number follows it";
            } else {
                EXPECT_FALSE(IsSpace(value.back())) << where << " ends with a space";
            }
            // Finds breaks inside the text. A CR LF pair is found too, because pugixml's default
            // options turn it into one line feed.
            EXPECT_EQ(value.find('\n'), std::string::npos) << where << " spans lines";
        }
    }
}

TEST_P(LanguageFilesTable, VietnameseIsPrecomposed) {
    auto file = Load(GetParam().vietnamese);
    ASSERT_TRUE(file.parse) << file.path;
    for (const auto& [key, value] : file.values) {
        auto decoded = DecodeUtf8(value);
        // An assert, because the loop below reads the decoded text, and there is none after a
        // failure.
        ASSERT_TRUE(decoded.has_value()) << file.path << ": \"" << key << "\" is not UTF-8";
        for (char32_t c : *decoded) {
            // The cast makes the character print as a number, and the width and fill pad it to
            // four digits: 0x301 shows as U+0301.
            EXPECT_FALSE(IsCombiningMark(c)) << file.path << ": \"" << key << "\" holds the combining mark U+" << std::hex << std::uppercase
                                             << std::setw(4) << std::setfill('0') << static_cast<unsigned>(c)
                                             << "; write the precomposed letter (NFC)";
        }
    }
}

// A Vietnamese text equal to its English one was copied and not translated; draft markers must
// not ship either.
TEST_P(LanguageFilesTable, VietnameseIsTranslatedAndNoDraftMarkersShip) {
    auto english = Load(GetParam().english);
    auto vietnamese = Load(GetParam().vietnamese);
    ASSERT_TRUE(english.parse) << english.path;
    ASSERT_TRUE(vietnamese.parse) << vietnamese.path;
    for (const auto& [key, value] : vietnamese.values) {
        auto found = english.values.find(key);
        // A key without an English text is passed over here; EnglishAndVietnameseHaveTheSameKeys
        // reports it.
        if (found != english.values.end()) {
            // The comparison is exact and has no exceptions, so a word that is spelled alike in
            // both languages fails as well.
            EXPECT_NE(value, found->second) << "\"" << key << "\" is the same in both languages";
        }
    }
    for (const auto* file : {&english, &vietnamese}) {
        for (const auto& [key, value] : file->values) {
            // A marker is found anywhere in a text, even inside a longer word, and only in this
            // letter case.
            for (const char* marker : {"TODO", "FIXME", "TBD", "XXX", "???"}) {
                EXPECT_EQ(value.find(marker), std::string::npos) << file->path << ": \"" << key << "\" holds \"" << marker << "\"";
            }
        }
    }
}

// The last argument names each run after its table, General or Factory, in place of an index, so a
// failing test tells which files to open.
INSTANTIATE_TEST_SUITE_P(LanguageFiles, LanguageFilesTable, ::testing::ValuesIn(Tables()),
                         [](const ::testing::TestParamInfo<TablePair>& instance) { return instance.param.name; });

// A table's two files and the keys that both must have.
struct RequiredKeys {
    std::string english;
    std::string vietnamese;
    std::vector<std::string> keys;
};

// Keys that the title screen, the mission map and the dialogs look up, and those of the factory
// floor and its panels; a lookup of a missing key stops the screen.
TEST(LanguageFilesRequiredKeys, ScreensFindTheirKeysInBothLanguages) {
    // A key that is absent from both languages passes the comparison of their key sets, so the
    // keys are listed here by hand. The spelling must be that of the files, odd forms included,
    // since keys are compared exactly.
    const std::vector<RequiredKeys> required = {
        {"Mission/Language/EN",
         "Mission/Language/VI",
         {"Ok", "Cancel", "Quit", "Quit_detail", "TOUCH_START", "Login", "Check_Network", "REFILL", "Heart_full", "MISSION", "START",
          "Days", "Fund", "Time_limit", "Require", "Your_Score"}},
        {"Factory/XMLFile/EN",
         "Factory/XMLFile/VI",
         {"DAY",
          "DAYS",
          "HOUR",
          "HOURS",
          "AGREE",
          "CANCEL",
          "EXIT",
          "COMFIREXIT",
          "CHANGEDOLAR",
          "COMFIRCHANGEDOLAR",
          "MACHINEFAIL",
          "LACKOFMATERIAL",
          "FULLQUEU",
          "UNLOCKPRODUCT",
          "LOCKED",
          "Level",
          "SELLMACHINE",
          "COMFIRMSELLMACHINE",
          "UNLOCKPOSITION",
          "COMFIRUNLOCKPOSITION",
          "TAPANDHOLD"}},
    };
    for (const auto& table : required) {
        for (const auto& resource : {table.english, table.vietnamese}) {
            auto file = Load(resource);
            ASSERT_TRUE(file.parse) << file.path;
            for (const auto& key : table.keys) {
                // Only records the failure, so one run lists all the keys a file lacks.
                EXPECT_TRUE(file.values.count(key)) << file.path << " lacks \"" << key << "\"";
            }
        }
    }
}

}  // namespace
