/*
 * Compares the names the code uses with what stands in the assets folder: scenes, sound clips,
 * templates and text keys. The names come from shared constants, so one added to such a list is
 * checked without a change here, and numbered names are put together by counting from 1 up to a
 * constant. Only the text key test goes through the game's own loader. The others look at paths or
 * parse XML directly, so no scene is built and no sound is played.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "common/LanguageTable.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TemplateNames.hpp"
#include "common/TextKeys.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryTutorial.hpp"
#include "platform/Resources.hpp"

namespace fs = std::filesystem;

namespace {

// Scenes the code already names whose place is not built yet. Once the scene exists the entry must
// go (the test below says so).
const std::set<std::string> kScenesStillToCome = {};

TEST(NamesUsedByCode, EverySceneTheCodeLoadsExists) {
    for (const char* scene : SceneName::All) {
        // A scene called "Menu" is looked for at Scenes/Menu.xml under the assets folder.
        bool exists = fs::exists(fs::path(COBBLEFIELD_ASSETS) / "Scenes" / (std::string(scene) + ".xml"));
        if (kScenesStillToCome.count(scene)) {
            EXPECT_FALSE(exists) << scene << " exists now: take it off the list of scenes still to come";
        } else {
            EXPECT_TRUE(exists) << "the code loads the scene \"" << scene << "\", which does not exist";
        }
    }
}

TEST(NamesUsedByCode, EverySoundTheCodePlaysIsInTheClipList) {
    pugi::xml_document clips;
    // Stops the test on a failed load, because an empty name set would report each sound as
    // missing and hide the real cause.
    ASSERT_TRUE(clips.load_file((fs::path(COBBLEFIELD_ASSETS) / "Sounds" / "Clips.xml").c_str()));
    std::set<std::string> names;
    for (auto clip : clips.document_element().children("Clip")) names.insert(clip.attribute("name").value());
    for (const char* sound : SoundName::All) EXPECT_TRUE(names.count(sound)) << "no clip named \"" << sound << "\"";
    // Both ends count: with three tracks the prefix is tried with 1, 2 and 3.
    for (int track = 1; track <= SoundName::kLevelMusicTracks; ++track) {
        std::string music = SoundName::LevelMusicPrefix + std::to_string(track);
        EXPECT_TRUE(names.count(music)) << "no clip named \"" << music << "\"";
    }
}

TEST(NamesUsedByCode, EveryTemplateTheCodeMakesExists) {
    // Holds strings rather than pointers, since the numbered names added below are temporaries
    // that need an owner.
    std::vector<std::string> templates(TemplateName::All.begin(), TemplateName::All.end());
    for (int type = 1; type <= FactoryScenesController::kMachineTypes; ++type)
        templates.push_back(TemplateName::MachinePrefix + std::to_string(type));
    for (int kinds = 1; kinds <= TemplateName::kRecipeKindsMax; ++kinds)
        templates.push_back(TemplateName::MaterialFallPrefix + std::to_string(kinds));
    // Pointer names are built by TemplateName's own function, so the spelling rule is not repeated
    // here.
    for (const char* kind : TemplateName::HelpPointerKinds) templates.push_back(TemplateName::HelpPointer(kind));
    for (const std::string& path : templates)
        EXPECT_TRUE(fs::exists(fs::path(COBBLEFIELD_ASSETS) / (path + ".xml")))
            << "the code makes \"" << path << "\", which does not exist";
}

// The templates made only once their art is in: missing is fine while their folder has no template
// yet; once it has, a name the code builds that is not there is a misspelling.
TEST(NamesUsedByCode, EveryTemplateMadeWhenItsArtIsInIsThereOnceItsFolderIs) {
    std::vector<std::string> templates{TemplateName::HarvestPlant};
    // These kinds must be in the list whose files the test above looks for; a kind outside it
    // would never have its file checked.
    for (const std::string& kind : {FactoryTutorial::kCircle, FactoryTutorial::kHand, FactoryTutorial::kTapHand})
        EXPECT_NE(std::find(TemplateName::HelpPointerKinds.begin(), TemplateName::HelpPointerKinds.end(), kind),
                  TemplateName::HelpPointerKinds.end())
            << "the tutorial shows a pointer \"" << kind << "\" no template name is built for";
    for (const std::string& path : templates) {
        const fs::path file = fs::path(COBBLEFIELD_ASSETS) / (path + ".xml");
        bool folderHasTemplates = false;
        // directory_iterator throws on a folder that is missing, so such a folder is passed over
        // and counts as having no templates.
        if (fs::is_directory(file.parent_path()))
            for (const auto& entry : fs::directory_iterator(file.parent_path())) folderHasTemplates |= entry.path().extension() == ".xml";
        // Fails in one case only: the folder holds some .xml file but not this one.
        EXPECT_TRUE(fs::exists(file) || !folderHasTemplates) << "the code makes \"" << path << "\", which does not exist";
    }
}

TEST(NamesUsedByCode, EveryTextKeyTheCodeLooksUpIsInBothLanguages) {
    // The tables are named relative to the assets folder, so the root is set before the first
    // load.
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    struct Table {
        const char* resource;
        std::vector<const char*> keys;
    };
    // Each key list is paired with both languages, so a key present in EN but absent from VI fails
    // on the VI row alone.
    const Table tables[] = {
        {"Mission/Language/EN", {TextKey::All.begin(), TextKey::All.end()}},
        {"Mission/Language/VI", {TextKey::All.begin(), TextKey::All.end()}},
        {"Factory/XMLFile/EN", {FactoryTextKey::All.begin(), FactoryTextKey::All.end()}},
        {"Factory/XMLFile/VI", {FactoryTextKey::All.begin(), FactoryTextKey::All.end()}},
    };
    for (const Table& table : tables) {
        auto loaded = LanguageTable::Load(table.resource);
        for (const char* key : table.keys) EXPECT_TRUE(loaded->Has(key)) << table.resource << " lacks \"" << key << "\"";
    }
}

}  // namespace
