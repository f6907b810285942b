#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Widget.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/StartScene.hpp"
#include "tutorial/GuideScript.hpp"

#include "balance/GoodPlayer.hpp"

namespace {

constexpr const char* kCommandButtons[] = {"Btn_Farm",  "Btn_Factory", "Btn_Shop", "Btn_City",
                                           "Btn_Pause", "Btn_Diamond", "Btn_Task", "Btn_Storage"};

// The centre of the picture or button at path, on the screen, as a tap finds it.
std::optional<platform::Vec2> CentreOf(const std::string& path) {
    platform::Node* node = platform::SceneManager::FindPath(path);
    if (!node || !node->ActiveInHierarchy()) return std::nullopt;
    for (const auto& component : node->Components())
        if (auto* widget = dynamic_cast<platform::Widget*>(component.get()); widget && widget->width > 0) {
            platform::Rect box = widget->ScreenBounds();
            return platform::Vec2{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
        }
    return node->WorldPosition();
}

// Whether one of the guide's rings, as drawn now, has the point inside.
bool ARingHolds(const GuideScript& guide, platform::Vec2 point) {
    platform::Node* holder = guide.GetNode().Find(GuideScript::kPointerHolder);
    if (!holder) return false;
    for (const auto& pointer : holder->Children()) {
        if (pointer->name != "Circle" || pointer->IsDestroyed() || !pointer->ActiveInHierarchy()) continue;
        auto* ring = pointer->GetComponentInChildren<platform::Widget>();
        if (!ring) continue;
        platform::Rect box = ring->ScreenBounds();
        const float radius = (box.right - box.left) / 2;
        const float dx = point.x - (box.left + box.right) / 2;
        const float dy = point.y - (box.bottom + box.top) / 2;
        if (dx * dx + dy * dy <= radius * radius) return true;
    }
    return false;
}

// A new player plays each guided mission by doing only what the tutorial points at: read
// Guide.target, tap it (or hold it, where the tutorial says so), wait, and again.
class TutorialPlayTest : public testsupport::GameFixture, public ::testing::WithParamInterface<int> {
protected:
    TutorialPlayTest() { NewPlayer(); }

    std::string Value(const std::string& name) {
        std::string answer = Run("get " + name);
        std::string prefix = name + " = ";
        return answer.rfind(prefix, 0) == 0 ? answer.substr(prefix.size()) : answer;
    }
    // Follows the tutorial to its end; the taps made, in order.
    std::vector<std::string> FollowTheTutorial(float seconds) {
        std::vector<std::string> taps;
        for (float waited = 0; waited < seconds && levelState.isGuide;) {
            std::string target = Value("Guide.target");
            if (!target.empty()) CheckTheRing(target);
            KeepAPicture(taps.size());
            EXPECT_FALSE(DiamondStoreShows()) << "a tutorial step costs diamonds a new player lacks, at " << target;
            EXPECT_FALSE(Exists("CommonObject/PanelChangeDolar/Main")) << "a tutorial step costs money the mission lacks, at " << target;
            if (!target.empty()) {
                const bool hold = Value("Guide.targetHold") == "true";
                TracePoint(target, hold);
                std::string answer = hold ? Run("hold " + target + " 1") : Run("tap " + target);
                EXPECT_EQ(answer.rfind("error", 0), std::string::npos) << "step " << Value("Guide.step") << ": " << answer;
                if (answer.rfind("error", 0) == 0) break;
                taps.push_back(Value("Guide.place") + " " + Value("Guide.step") + " " + target);
            }
            Run("wait 0.5");
            waited += 0.5f;
        }
        return taps;
    }
    // With TUTORIAL_TRACE set, each tap's screen point: a real window can be played from them.
    static void TracePoint(const std::string& path, bool hold) {
        if (!std::getenv("TUTORIAL_TRACE")) return;
        if (std::optional<platform::Vec2> at = CentreOf(path))
            std::printf("point %s %.0f %.0f at %.1f\n", hold ? "hold" : "tap", at->x, at->y, platform::Time::state.unscaledTime);
    }
    // A step of a farm or store guide that waits for a control rings it: the ring, once shown (some
    // come a second after the line), holds the centre of the control the step accepts.
    void CheckTheRing(const std::string& target) {
        GuideScript* guide = GuideScript::Running();
        if (!guide || guide->Awaited().action == GuideAction::PanelTap || target != guide->TargetPath()) return;
        Run("wait 1.1");
        std::optional<platform::Vec2> centre = CentreOf(target);
        ASSERT_TRUE(centre) << target;
        EXPECT_TRUE(ARingHolds(*guide, *centre)) << "mission " << guide->level << " step " << guide->Step() << ": no ring around " << target
                                                 << " at " << centre->x << ";" << centre->y;
    }
    // With TUTORIAL_SHOTS set to a folder, every step is kept as a picture there to look at.
    void KeepAPicture(size_t tap) {
        const char* folder = std::getenv("TUTORIAL_SHOTS");
        if (!folder) return;
        char name[64];
        std::snprintf(name, sizeof name, "/m%02d-%s-%03zu.png", profileState.player.mission,
                      profileState.player.language.substr(0, 2).c_str(), tap);
        Run("screenshot " + std::string(folder) + name);
    }
    // A town tutorial can end in a house's popup, on a research result or in the village survey:
    // the player closes what is open and walks back, as after any visit.
    void CloseWhatTheTutorialLeftOpen() {
        std::vector<std::string> ways;
        for (const char* holder : {"UI Root/Town/Popups", "UI Root/Results"})
            if (platform::Node* open = platform::SceneManager::FindPath(holder))
                for (const auto& child : open->Children())
                    ways.push_back(child->Path() + "/Main/Close"), ways.push_back(child->Path() + "/Main/Button");
        ways.push_back("UI Root/MaketResearchResult/Main/Button");
        ways.push_back("UI Root/Village/Close");
        for (const std::string& way : ways)
            if (Exists(way)) {
                Tap(way);
                StepSeconds(2);
            }
    }
    bool Guided(int mission) const {
        const auto& done = profileState.player.guidedLevels;
        return static_cast<int>(done.size()) >= mission && done[static_cast<size_t>(mission - 1)];
    }
    static bool EveryCommandButtonEnabled() {
        for (const char* name : kCommandButtons) {
            platform::Node* node = platform::SceneManager::FindPath(std::string("CommonObject/") + name);
            if (!node || !node->GetComponent<platform::Button>()->isEnabled) return false;
        }
        return true;
    }
};

TEST_P(TutorialPlayTest, TappingWhatTheTutorialPointsAtPlaysItToItsEndAndTheMissionCanThenBeWon) {
    const int mission = GetParam();
    ASSERT_TRUE(WaitForScene("Menu"));  // the profile is read
    if (const char* language = std::getenv("TUTORIAL_LANGUAGE")) Run(std::string("set VariableSystem.language ") + language);
    ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
    ASSERT_TRUE(WaitForScene(testsupport::MissionStartScene()));
    Step(2);
    ASSERT_TRUE(levelState.isGuide) << "a new player's first play is guided";
    const std::vector<std::string> taps = FollowTheTutorial(600);
    if (std::getenv("TUTORIAL_TRACE"))
        for (const std::string& tap : taps) std::printf("tap %s\n", tap.c_str());
    if (std::getenv("TUTORIAL_TRACE"))
        std::printf("after: %s %s %s %s\n", Run("scene").c_str(), Run("get CommonObjectScript.isGuide").c_str(),
                    Run("get CommonObjectScript.indexGuide").c_str(), Run("get VariableSystem.guidedLevels").c_str());
    EXPECT_FALSE(levelState.isGuide) << "stuck at " << Value("Guide.place") << " step " << Value("Guide.step") << ", target \""
                                     << Value("Guide.target") << "\" after " << taps.size() << " taps";
    EXPECT_TRUE(Guided(mission)) << "the completed tutorial is recorded";
    if (mission == 1) {
        // The first mission's tutorial ends with its result: its targets were the tutorial's.
        StepSeconds(2);
        const std::string stars = Value("DialogResult.star");
        EXPECT_TRUE(stars == "1" || stars == "2" || stars == "3") << "the tutorial's play wins the mission: " << stars;
        return;
    }
    StepSeconds(1);
    CloseWhatTheTutorialLeftOpen();
    EXPECT_TRUE(EveryCommandButtonEnabled()) << "the player has every button again";
    balance::GoodPlayer player(Driver(), balance::GoodPlayer::Good());
    if (std::getenv("TUTORIAL_TRACE")) {
        std::printf("after the tutorial: %s, %s\n", Run("scene").c_str(), Run("get CommonObjectScript.maxTimeOfMission").c_str());
        player.TraceDays([this](const std::string& line) { std::printf("%s, %s\n", line.c_str(), Run("scene").c_str()); });
    }
    const balance::PlayResult result = player.PlayOn(mission);
    EXPECT_TRUE(result.targetsMet) << "unmet: " << result.unmet;
    EXPECT_GE(result.stars, 1);
}

// A new player from the title, by taps only, in each language: the map, mission 1's START, and
// its tutorial through planting, harvesting, the factory, storage and the target list to its result.
class FirstMissionFromTheTitleTest : public TutorialPlayTest {};

TEST_P(FirstMissionFromTheTitleTest, ANewPlayerIsLedFromStartToTheResultByTapsOnly) {
    auto tap = [this](const std::string& path) {
        TracePoint(path, false);
        Tap(path);
    };
    GoToMenu();
    tap("UI Root/Menu/Title");
    ASSERT_TRUE(WaitForScene("Mission"));
    for (const char* gift : {"DialogSpecialGift", "DialogDailyGift"}) {  // the first map visit's gifts, the one on top first
        const std::string close = std::string("UI Root/Mission/Dialog/") + gift + "/Main/Close";
        StepSeconds(0.5f);
        if (Exists(close)) tap(close);
    }
    StepSeconds(1);
    if (GetParam() == 2) {
        // The language is switched in the map's settings.
        tap("UI Root/Mission/Button/ButtonSetting");
        StepSeconds(1);
        tap("UI Root/Mission/Dialog/DialogSetting/Main/Language");
        StepSeconds(0.5f);
        tap("UI Root/Mission/Dialog/DialogSetting/Main/Close");
        StepSeconds(1);
        ASSERT_EQ(profileState.player.language, "Vietnamese");
    }
    tap("UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/1/Button");
    StepSeconds(1);
    tap("UI Root/Mission/Dialog/DialogMission/DialogMid/Start");
    ASSERT_TRUE(WaitForScene("Farm"));
    ASSERT_TRUE(levelState.isGuide);
    const std::vector<std::string> taps = FollowTheTutorial(600);
    EXPECT_FALSE(levelState.isGuide) << "stuck at " << Value("Guide.place") << " step " << Value("Guide.step");
    StepSeconds(2);
    const std::string stars = Value("DialogResult.star");
    EXPECT_TRUE(stars == "1" || stars == "2" || stars == "3") << stars;
    EXPECT_TRUE(Exists("AudioControl/DialogResult/Main/Ok"));
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstMissionFromTheTitleTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& instance) { return instance.param == 1 ? "English" : "Vietnamese"; });

INSTANTIATE_TEST_SUITE_P(GuidedMissions, TutorialPlayTest, ::testing::Values(1, 2, 3, 4, 6, 7, 8, 9, 11, 13, 15, 18, 21, 26, 38, 50),
                         [](const ::testing::TestParamInfo<int>& instance) { return "Mission" + std::to_string(instance.param); });

}  // namespace
