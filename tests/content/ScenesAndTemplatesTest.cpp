/*
 * Runs the shipped scene and template files through the real loader and checks the pictures they
 * refer to. The files are found by walking the asset folder, so a new one is covered without being
 * listed, and the root element decides whether a file counts as a scene or a template. Two tests
 * load and step the game; the last reads only the XML and looks up each named picture or frame
 * folder.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "common/LanguageTable.hpp"
#include "platform/DataError.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/Resources.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "support/GameFixture.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> XmlFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    return files;
}

std::string ResourcePath(const fs::path& file) { return fs::relative(file, COBBLEFIELD_ASSETS).replace_extension("").generic_string(); }

std::string RootName(const fs::path& file) {
    pugi::xml_document document;
    // A file that does not parse gives an empty name, so callers that compare it with "Template"
    // or "Scene" skip it.
    if (!document.load_file(file.c_str())) return "";
    return document.document_element().name();
}

class ContentTest : public testsupport::GameFixture {};

TEST_F(ContentTest, EveryTemplateInstantiates) {
    // The exchange panel, made outside a level, finds no shortfall to offer for and says so.
    ExpectError("it offers nothing");
    int templates = 0;
    for (const auto& file : XmlFiles(COBBLEFIELD_ASSETS)) {
        if (RootName(file) != "Template") continue;
        ++templates;
        platform::Node* holder = platform::SceneManager::SceneContainer()->CreateChild("holder");
        try {
            platform::SceneLoader::Instantiate(ResourcePath(file), holder);
        } catch (const platform::DataError& error) {
            ADD_FAILURE() << error.what();
        }
        // Each template gets its own holder, destroyed before the next one is made, and the step
        // lets a frame run in between.
        holder->Destroy();
        Step(1);
    }
    // Guards against passing without having tested anything, should no template be found.
    EXPECT_GT(templates, 0);
}

TEST_F(ContentTest, EverySceneLoadsAndDrawsWithoutAMissingPicture) {
    for (const auto& file : XmlFiles(fs::path(COBBLEFIELD_ASSETS) / "Scenes")) {
        std::string scene = file.stem().string();
        platform::SceneManager::LoadScene(scene);
        Step(3);
        EXPECT_EQ(Scene(), scene);
        // Taking the picture makes the scene draw, and missing images are gathered on the canvas
        // for the check after the loop.
        Driver().Screenshot((ProfileDir() / (scene + ".png")).string());
    }
    auto* canvas = static_cast<platform::SdlCanvas*>(platform::Engine::GetCanvas());
    // The message is evaluated only when the check fails, so begin() is not dereferenced on an
    // empty collection.
    EXPECT_TRUE(canvas->MissingImages().empty()) << *canvas->MissingImages().begin();
}

TEST_F(ContentTest, EveryPictureAndFrameFolderNamedInSceneFilesExists) {
    for (const auto& file : XmlFiles(COBBLEFIELD_ASSETS)) {
        std::string root = RootName(file);
        if (root != "Scene" && root != "Template") continue;
        pugi::xml_document document;
        document.load_file(file.c_str());
        for (const auto& found : document.select_nodes("//*[@image]")) {
            std::string image = found.node().attribute("image").value();
            if (image.empty()) continue;
            EXPECT_TRUE(platform::Resources::Find(image, {".png"})) << file << ": " << image;
        }
        for (const auto& found : document.select_nodes("//State[@frames]"))
            EXPECT_FALSE(platform::Resources::ImageFolder(found.node().attribute("frames").value()).empty()) << file;
        for (const auto& found : document.select_nodes("//MenuControll[@textureButtons]")) {
            std::stringstream list(found.node().attribute("textureButtons").value());
            // Splits the list at commas without trimming, so a space after a comma would become
            // part of the picture's name.
            for (std::string image; std::getline(list, image, ',');) EXPECT_TRUE(platform::Resources::Find(image, {".png"})) << image;
        }
    }
}

}  // namespace
