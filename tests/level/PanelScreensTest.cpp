/*
 * Brings up the level's panels and effects in English and Vietnamese, takes a screenshot of each
 * and inspects what was drawn. SetUp chooses the language and starts collecting logged errors
 * before the level loads, so the loading is covered as well. Each test then leads the game to a
 * screen, lets its animation run and hands it to Shoot, which checks pictures, log and text
 * positions. Errors add up over a test, so one from an early step also fails the later shots.
 */
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "factory/DiamondController.hpp"
#include "level/AddValueScript.hpp"
#include "level/CoinEfectController.hpp"
#include "level/CoinsFallController.hpp"
#include "level/DiamondEffect.hpp"
#include "level/DiamondEffectScript.hpp"
#include "level/PanelFixture.hpp"
#include "level/PanelNewItemScript.hpp"
#include "level/ParticleResult.hpp"
#include "level/WarningTextView.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"

namespace {

using platform::Node;
using platform::Rect;
using testsupport::PanelFixture;

// Every panel drawn in both languages: no picture is missing, no text key is, and every text stays
// inside the picture it sits on. With COBBLEFIELD_SHOTS set, the screens are also saved there to be
// looked at.
class PanelScreens : public PanelFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The language must be in place before StartMission, because the new-items popup opens with
    // the mission and takes its texts from it. The observer goes in before it too, so that a key
    // or picture missed during loading is recorded.
    void SetUp() override {
        PanelFixture::SetUp();
        GoToMenu();
        profileState.player.language = GetParam();
        LanguageTables::Select(GetParam());
        platform::Log::SetObserver([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) errors_.push_back(line);
        });
        StartMission(1);
    }
    // The observer captures this fixture, so it is removed before the fixture goes away; what the
    // base class logs while tearing down is not collected.
    void TearDown() override {
        platform::Log::SetObserver({});
        PanelFixture::TearDown();
    }
    void Shoot(const std::string& name, const std::string& panel) {
        // By default the picture lands in the test's profile directory. In the shared directory
        // both language runs would write the same name, so the language is added: "pause" becomes
        // pause-English.png or pause-Vietnamese.png.
        std::string file = (ProfileDir() / (name + ".png")).string();
        if (const char* dir = std::getenv("COBBLEFIELD_SHOTS")) file = std::string(dir) + "/" + name + "-" + GetParam() + ".png";
        ASSERT_TRUE(Driver().Screenshot(file));
        auto* canvas = static_cast<platform::SdlCanvas*>(platform::Engine::GetCanvas());
        // The streamed part is evaluated only when the check fails, so begin() is not read from an
        // empty set. The same holds for errors_.front() below.
        EXPECT_TRUE(canvas->MissingImages().empty()) << name << ": " << *canvas->MissingImages().begin();
        Node* shown = Frame(panel);
        // Frame finds the panels that belong to the level. The effects and fireworks holders are
        // created directly under the scene container, so they are looked up there.
        if (!shown) shown = platform::SceneManager::SceneContainer()->Find(panel);
        ASSERT_NE(shown, nullptr) << panel;
        ExpectTextsInside(*shown);
        EXPECT_TRUE(errors_.empty()) << name << ": " << errors_.front();
    }
    // A label lies inside the nearest picture it is drawn on (its own node's parents).
    static void ExpectTextsInside(const Node& node) {
        if (!node.ActiveSelf()) return;
        if (auto* label = node.GetComponent<platform::Label>(); label && !label->Text().empty()) {
            const platform::Sprite* under = nullptr;
            for (const Node* n = node.Parent(); n && !under; n = n->Parent()) under = n->GetComponent<platform::Sprite>();
            if (under) {
                Rect text = label->ScreenBounds(), picture = under->ScreenBounds();
                EXPECT_TRUE(text.left >= picture.left && text.right <= picture.right && text.bottom >= picture.bottom &&
                            text.top <= picture.top)
                    << node.Path() << " \"" << label->Text() << "\" spills out of " << under->GetNode().Path();
            }
        }
        for (const auto& child : node.Children()) ExpectTextsInside(*child);
    }

    std::vector<std::string> errors_;
};

TEST_P(PanelScreens, NewItems) {
    StepSeconds(1);
    Shoot("newitems-4", "NewItemsPopup");
    auto* popup = Frame("NewItemsPopup")->GetComponent<PanelNewItemScript>();
    // Refills the open popup with six things, which takes the two-row layout. Field 3 uses the
    // sprite widget and field 2 the image widget, so both kinds are drawn in one shot.
    popup->SetDataShow({{"staff", 1, 1}, {"building", 2, 1}, {"machine", 3, 2}, {"field", 3, 1}, {"media", 22, 1}, {"field", 2, 1}},
                       &Level());
    Step(1);
    Shoot("newitems-6", "NewItemsPopup");
}

TEST_P(PanelScreens, PauseAndExit) {
    Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(0.5f);
    Tap("CommonObject/Btn_Pause");
    StepSeconds(1);
    Shoot("pause", "PanelPause");
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    // One second covers the pause panel closing and the exit question opening after it.
    StepSeconds(1);
    Shoot("exit", "PanelComfirmExit");
}

TEST_P(PanelScreens, ExchangeAndTicker) {
    Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(0.5f);
    // The warning is queued first and shot after half a second, before the exchange panel is
    // opened over the level.
    WarningTextView::AddWarning({"MACHINEFAIL", WarningTextClass::Table::Factory, 4});
    StepSeconds(0.5f);
    Shoot("ticker", "WarningText");
    Level().ChangeDolar(2500);
    StepSeconds(1);
    Shoot("exchange", "PanelChangeDolar");
}

TEST_P(PanelScreens, Effects) {
    Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(0.5f);
    // A common parent lets Shoot check the whole group as if it were one panel.
    Node* holder = platform::SceneManager::SceneContainer()->CreateChild("effects");
    // Returns the node so that its component can be given values before the first frame runs.
    auto place = [&](const std::string& path, const std::string& name, float x, float y) {
        Node* node = platform::SceneLoader::Instantiate(path, holder);
        node->name = name;
        node->position = {x, y, 0};
        return node;
    };
    place(AddValueScript::kTemplate, "coin", -400, 0)->GetComponent<AddValueScript>()->SetValue("+250", true);
    place(AddValueScript::kTemplate, "textShow", -200, 0)->GetComponent<AddValueScript>()->SetValue("+3", false);
    auto* cost = place(AddValueScript::kTemplate, "vang", -400, -150)->GetComponent<AddValueScript>();
    cost->SetValue("-120", true);
    cost->SetSub();
    place(DiamondEffect::kTemplate, "gain", 0, 0)->GetComponent<DiamondEffect>()->SetData(2, true);
    place(DiamondEffectScript::kTemplate, "fall", 200, 0)->GetComponent<DiamondEffectScript>()->SetValueDiamond(-1, 70);
    place(DiamondController::kTemplate, "pay", 350, 0);
    place(CoinEfectController::kTemplate, "coinfx", -200, -150)->GetComponent<CoinEfectController>()->costProduct = 80;
    place(CoinsFallController::kTemplate, "coins", 0, -150)->GetComponent<CoinsFallController>()->value = 45;
    // A single early moment serves for the whole group, so the effects have to be created
    // together, without steps between them.
    StepSeconds(0.35f);
    Shoot("effects", "effects");
}

TEST_P(PanelScreens, Fireworks) {
    Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(0.5f);
    Node* holder = platform::SceneManager::SceneContainer()->CreateChild("fireworks");
    for (float x : {-350.0f, 0.0f, 350.0f}) {
        Node* node = platform::SceneLoader::Instantiate(ParticleResult::kTemplate, holder);
        node->position = {x, -330, 0};
    }
    StepSeconds(2.7f);
    Shoot("fireworks", "fireworks");
}

// Runs the five tests once per language, ten runs in all; the value reaches SetUp and Shoot
// through GetParam.
INSTANTIATE_TEST_SUITE_P(PanelLanguages, PanelScreens, ::testing::Values("English", "Vietnamese"));

}  // namespace
