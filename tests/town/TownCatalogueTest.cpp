/*
 * Reads the town's XML catalogues and checks both the shipped data and the readers' handling of
 * damaged files. Tests on shipped data use the source tree's assets; the others write a small file
 * into a temporary folder and make that folder the resource root. The defect table runs one
 * damaged file per entry through the reader its name selects and compares the file, element and
 * attribute named by the error.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/DataError.hpp"
#include "platform/Resources.hpp"
#include "support/TempDir.hpp"
#include "town/TownCatalogue.hpp"

namespace {

// Reads the shipped catalogues, or files written for the test under a resource root of its own.
class TownCatalogueTest : public ::testing::Test {
protected:
    // The resource root is shared by the whole test program, so the one found here is kept and put
    // back in TearDown, whichever root the test has switched to.
    void SetUp() override {
        previous_ = platform::Resources::Root();
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    }
    void TearDown() override { platform::Resources::SetRoot(previous_); }
    /// Writes "name.xml" under a fresh root and reads from there.
    std::string Write(const std::string& name, const std::string& text) {
        // From here to the end of the test the root is the temporary folder, so the shipped
        // catalogues can no longer be read by their usual paths. The returned name has no ".xml",
        // the form in which the readers take a path.
        platform::Resources::SetRoot(dir_.Path());
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before a reader opens it.
        std::ofstream(dir_ / (name + ".xml")) << text;
        return name;
    }

private:
    // Lives as long as the fixture, so the folder is removed only after TearDown has turned the
    // root away from it.
    testsupport::TempDir dir_;
    std::filesystem::path previous_;
};

TEST_F(TownCatalogueTest, TheShippedTechnologyCoversThePlotKindsAndMachineTypes) {
    auto records = TownCatalogue::ReadTechnology(TownCatalogue::kTechnology);
    ASSERT_EQ(records.size(), 7u);
    for (size_t i = 0; i < records.size(); ++i) {
        // Ids start at 1 and follow the file's order, so a record's id is its index plus one:
        // plots are 1 to 3 and machine types 1 to 4 are ids 4 to 7.
        EXPECT_EQ(records[i].iD, static_cast<int>(i) + 1);
        // A typical upgrade of two units costs about 500.
        EXPECT_GE(records[i].cost * 2, 200);
        // Together the two bounds keep the cost of one unit between 100 and 350.
        EXPECT_LE(records[i].cost * 2, 700);
    }
    // Each machine gains the products the factory unlocks at its next level.
    EXPECT_EQ(records[3].newProducts, (std::array<int, 3>{9, 11, -1}));
    EXPECT_EQ(records[6].newProducts, (std::array<int, 3>{18, 20, 22}));
    // A plot has zeros in all three places, while a machine with only two new products, such as
    // records[3], has -1 in the third.
    EXPECT_EQ(records[0].newProducts, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(TownCatalogueTest, TheShippedResearchOffersAndMediaAreBalanced) {
    // With false the ranges are read as written, without the raise a shop item gives.
    auto offers = TownCatalogue::ReadResearchItems(TownCatalogue::kResearchItems, false);
    ASSERT_EQ(offers.size(), 10u);
    // The price check compares two "is zero" answers, so exactly one price may be zero: 150 money
    // and 0 diamonds passes, while two zeros or two prices fail.
    for (const auto& offer : offers) {
        EXPECT_LE(offer.precisionMin, offer.precisionMax);
        EXPECT_LE(offer.precisionMax, 100);
        // Every offer has one price: money or diamonds.
        EXPECT_NE(offer.costCoin == 0, offer.costDiamond == 0) << offer.engName;
    }
    auto media = TownCatalogue::ReadMultimedia(TownCatalogue::kMultimedia, false);
    ASSERT_EQ(media.size(), 5u);
    EXPECT_EQ(media[0].cost, 300);  // a flyer campaign
    // The comparison is strict, so two media at the same price fail as well.
    for (size_t i = 1; i < media.size(); ++i) EXPECT_GT(media[i].cost, media[i - 1].cost);
}

TEST_F(TownCatalogueTest, EveryTownTextAndFormExistsInBothLanguages) {
    auto tables = TownCatalogue::ReadLanguage(TownCatalogue::kLanguage);
    // Equal sizes alone would not show a key missing from one table and an extra one in the other,
    // so the keys used by the town are also looked up by name.
    EXPECT_EQ(tables.english.size(), tables.vietnamese.size());
    for (const char* key : {"Unlock", "FreeSpin", "AgainSpin", "Immediately", "MutilmediaResultOne", "UpgradeTechnogy",
                            "MaketResearchResult", "Flyer", "Television", "Field", "Dairy", "HouseName5"}) {
        EXPECT_TRUE(tables.english.count(key)) << key;
        EXPECT_TRUE(tables.vietnamese.count(key)) << key;
    }
    // Every record name and media name is a key of the table.
    for (const auto& record : TownCatalogue::ReadTechnology(TownCatalogue::kTechnology))
        EXPECT_TRUE(tables.english.count(record.name)) << record.name;
    for (const auto& type : TownCatalogue::ReadMultimedia(TownCatalogue::kMultimedia, false))
        EXPECT_TRUE(tables.english.count(type.engName)) << type.engName;
    // One file holds both languages and the flag picks which is read; the same row is compared in
    // both.
    auto english = TownCatalogue::ReadResearchTypes(TownCatalogue::kResearchTypes, false);
    auto vietnamese = TownCatalogue::ReadResearchTypes(TownCatalogue::kResearchTypes, true);
    EXPECT_EQ(english[0].name, "Specialist");
    EXPECT_EQ(vietnamese[0].name, "Chuyên gia");
    // Every mission with a town tutorial has its lines in both languages.
    for (int mission : TownCatalogue::ReadIntroduceLevels(TownCatalogue::kIntroduceLevel)) {
        auto en = CatalogueRecord::ReadIntroduce(TownCatalogue::kIntroduceEnglish, mission);
        auto vi = CatalogueRecord::ReadIntroduce(TownCatalogue::kIntroduceVietnamese, mission);
        // The line counts must agree too, so that each tutorial step has its text in either
        // language.
        EXPECT_FALSE(en.lines.empty()) << mission;
        EXPECT_EQ(en.lines.size(), vi.lines.size()) << mission;
    }
}

TEST_F(TownCatalogueTest, ShopItemsRaiseTheRanges) {
    std::string media = Write("Media", R"(<M>
        <T a="0" b="Flyer" c="To" d="95" e="100" f="36" g="300"/><T a="1" b="A" c="B" d="10" e="20" f="36" g="300"/>
        <T a="2" b="A" c="B" d="1" e="2" f="1" g="1"/><T a="3" b="A" c="B" d="1" e="2" f="1" g="1"/>
        <T a="4" b="A" c="B" d="1" e="2" f="1" g="1"/></M>)");
    // True adds the raise of 10 to both ends of the range: 95 to 100 becomes 105 to 110, and 10 to
    // 20 becomes 20 to 30.
    auto bestAds = TownCatalogue::ReadMultimedia(media, true);
    EXPECT_EQ(bestAds[0].minRation, 105);  // no upper limit
    EXPECT_EQ(bestAds[0].maxRation, 110);
    EXPECT_EQ(bestAds[1].minRation, 20);
    EXPECT_EQ(bestAds[1].maxRation, 30);
    std::string offers = "<O>";
    // Ten equal offers, since the reader refuses a shorter list. Precision, unlike the media's
    // range, stops at 100: the minimum of 95 rises to it and the maximum stays there.
    for (int i = 0; i < 10; ++i) offers += R"(<I a="0" b="A" c="B" max="100" min="95" d="0" coin="10" t="0"/>)";
    auto percentPlus = TownCatalogue::ReadResearchItems(Write("Offers", offers + "</O>"), true);
    EXPECT_EQ(percentPlus[0].precisionMin, 100);
    EXPECT_EQ(percentPlus[0].precisionMax, 100);
}

// One damaged file and the error expected for it. The name serves as file name, as test name and,
// by its first letters, as the choice of reader. Elements are counted from 1 as in "O[7]", and an
// empty attribute means that the element itself is at fault. The pointers own nothing, so the
// texts must outlive the tests.
struct Defect {
    const char* name;
    const char* text;
    const char* element;
    const char* attribute;
};

class TownCatalogueDefectTest : public TownCatalogueTest, public ::testing::WithParamInterface<Defect> {};

TEST_P(TownCatalogueDefectTest, IsADataErrorNamingFileElementAndAttribute) {
    const Defect& defect = GetParam();
    std::string path = Write(defect.name, defect.text);
    try {
        std::string name = defect.name;
        // The prefix picks the reader, and a name with no known prefix goes to
        // ReadIntroduceLevels. A defect for another catalogue therefore needs a branch of its own
        // here.
        if (name.rfind("Tech", 0) == 0)
            TownCatalogue::ReadTechnology(path);
        else if (name.rfind("Media", 0) == 0)
            TownCatalogue::ReadMultimedia(path, false);
        else if (name.rfind("Forms", 0) == 0)
            TownCatalogue::ReadResearchTypes(path, true);
        else if (name.rfind("Offers", 0) == 0)
            TownCatalogue::ReadResearchItems(path, false);
        else if (name.rfind("Language", 0) == 0)
            TownCatalogue::ReadLanguage(path);
        else
            TownCatalogue::ReadIntroduceLevels(path);
        // Reached only when the reader accepted the file. An exception of another type is not
        // caught below and fails the test through the framework.
        FAIL() << "no error for " << defect.name;
    } catch (const platform::DataError& error) {
        EXPECT_EQ(error.Resource(), path);
        EXPECT_EQ(error.Element(), defect.element) << error.what();
        EXPECT_EQ(error.Attribute(), defect.attribute) << error.what();
    }
}

// Six good records with ids 1 to 6 come first, so the record under test is O[7] and is the only
// thing wrong with the file.
std::string SevenObjects(const std::string& last) {
    std::string text = "<T>";
    for (int id = 1; id <= 6; ++id) text += "<O id=\"" + std::to_string(id) + "\" n=\"Field\" c=\"1\" d=\"1\" p=\"\"/>";
    return text + last + "</T>";
}

// The record under test comes first here and four good ones with ids 1 to 4 follow, so its fault
// is reported at T[1].
std::string FiveMedia(const std::string& first) {
    std::string text = "<M>" + first;
    for (int id = 1; id < 5; ++id) text += "<T a=\"" + std::to_string(id) + "\" b=\"A\" c=\"B\" d=\"1\" e=\"2\" f=\"1\" g=\"1\"/>";
    return text + "</M>";
}

// These strings live for the whole run because Defect keeps only pointers into them. The first
// ends after four attributes, so the fifth is the one reported missing.
const std::string kMediaShort = FiveMedia(R"(<T a="0" b="Flyer" c="To" d="10"/>)");
// The minimum of 30 lies above the maximum of 20, and the error names the maximum, "e".
const std::string kMediaBackwards = FiveMedia(R"(<T a="0" b="F" c="T" d="30" e="20" f="36" g="300"/>)");
const std::string kTechBadProducts = SevenObjects(R"(<O id="7" n="Dairy" c="1" d="1" p="18;x"/>)");
// The seventh record carries id 9 where 7 is due, which breaks the rule that ids follow the file's
// order.
const std::string kTechOutOfOrder = SevenObjects(R"(<O id="9" n="Dairy" c="1" d="1" p=""/>)");
const std::string kTechNegativeCost = SevenObjects(R"(<O id="7" n="Dairy" c="-5" d="1" p=""/>)");

// The lambda turns each defect's name into the test's name, so names must be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Files, TownCatalogueDefectTest,
    ::testing::Values(
        Defect{"TechBadProducts", kTechBadProducts.c_str(), "O[7]", "p"}, Defect{"TechOutOfOrder", kTechOutOfOrder.c_str(), "O[7]", "id"},
        Defect{"TechNegativeCost", kTechNegativeCost.c_str(), "O[7]", "c"},
        Defect{"TechTooFew", "<T><O id=\"1\" n=\"F\" c=\"1\" d=\"1\" p=\"\"/></T>", "T", ""},
        Defect{"MediaShortRecord", kMediaShort.c_str(), "T[1]", "attribute 5"},
        Defect{"MediaRangeBackwards", kMediaBackwards.c_str(), "T[1]", "e"}, Defect{"FormsNoVietnamese", "<F><E/></F>", "F", ""},
        Defect{"OffersTooFew", "<O><I a=\"0\" b=\"A\" c=\"B\" max=\"50\" min=\"40\" d=\"0\" coin=\"10\" t=\"0\"/></O>", "O", ""},
        Defect{"LanguageNoVietnamese", "<L><Apply en=\"Apply\"/></L>", "Apply", "attribute 2"},
        Defect{"LanguageTwice", "<L><Apply en=\"A\" vi=\"B\"/><Apply en=\"A\" vi=\"B\"/></L>", "Apply[2]", ""},
        Defect{"LevelsBadMission", "<I><M><L n=\"200\"/></M></I>", "M/L", "n"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Nothing is written here, so the path is looked up under the shipped assets.
TEST_F(TownCatalogueTest, AMissingFileIsADataError) {
    EXPECT_THROW(TownCatalogue::ReadTechnology("Town/XMLFile/NoSuchFile"), platform::DataError);
}

}  // namespace
