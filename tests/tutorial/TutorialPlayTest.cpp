#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Button.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/StartScene.hpp"

#include "balance/GoodPlayer.hpp"

namespace {

constexpr const char* kCommandButtons[] = {"Btn_Farm",  "Btn_Factory", "Btn_Shop", "Btn_City",
                                           "Btn_Pause", "Btn_Diamond", "Btn_Task", "Btn_Storage"};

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
            if (!target.empty()) {
                std::string answer = Value("Guide.targetHold") == "true" ? Run("hold " + target + " 1") : Run("tap " + target);
                EXPECT_EQ(answer.rfind("error", 0), std::string::npos) << "step " << Value("Guide.step") << ": " << answer;
                if (answer.rfind("error", 0) == 0) break;
                taps.push_back(Value("Guide.place") + " " + Value("Guide.step") + " " + target);
            }
            Run("wait 0.5");
            waited += 0.5f;
        }
        return taps;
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
    EXPECT_TRUE(EveryCommandButtonEnabled()) << "the player has every button again";
    balance::GoodPlayer player(Driver(), balance::GoodPlayer::Good());
    const balance::PlayResult result = player.PlayOn(mission);
    EXPECT_TRUE(result.targetsMet) << "unmet: " << result.unmet;
    EXPECT_GE(result.stars, 1);
}

INSTANTIATE_TEST_SUITE_P(GuidedMissions, TutorialPlayTest, ::testing::Values(1, 2, 3, 4, 6, 7, 9, 13, 26, 38),
                         [](const ::testing::TestParamInfo<int>& info) { return "Mission" + std::to_string(info.param); });

}  // namespace
