/*
 * Draws the village from the shared survey state and takes the player back to the previous screen.
 * Start creates the survey's clock and sets the decoration once; Update then redraws the houses
 * each frame, so a change in the survey lists shows without any call to this class. While help
 * runs, the ways out are shut and the tutorial's pointers follow its step instead.
 */
#include "town/PanelHouseController.hpp"

#include <algorithm>

#include "common/GameCalls.hpp"
#include "common/SoundNames.hpp"
#include "common/TutorialPointer.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"
#include "town/CreateTownScenesController.hpp"
#include "town/OnClickHouse.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownTutorial.hpp"
#include "town/TownUi.hpp"
#include "town/VillageResearchController.hpp"

using platform::Node;
using Village = VillageResearchController;

namespace {
std::string HousePath(int house) { return "Houses/House" + std::to_string(house); }

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The village's six decoration spots, in the order of the picture levels.
constexpr std::array<const char*, 6> kSpots{"centerBottom", "leftTop", "center", "rightTop", "leftBottom", "rightBottom"};
}  // namespace

// The order of the tests decides: a finished house stays finished even if it is also queued, and
// the front of the queue is the one talking. With 0 finished and the queue 3, 1, house 0 is
// finished, 3 talks, 1 waits and 2 is free.
std::string PanelHouseController::HouseState(int house) {
    const TownState::Survey& survey = townState.survey;
    if (Contains(survey.iDFinishTalk, house)) return "finished";
    if (!survey.listIDHouseSelected.empty() && survey.listIDHouseSelected.front() == house) return "talking";
    if (Contains(survey.listIDHouseSelected, house)) return "waiting";
    return "free";
}

void PanelHouseController::Start() {
    if (auto* level = CommonObjectScript::Instance()) level->WarningInvisible(CommonObjectScript::Result);
    Village::CreateClock();
    TownUi::SetLabel(GetNode(), "Hint/Label", TownScenesController::Text(TownTextKey::VillageHint));
    ShowDecoration();
    ShowHouses();
}

void PanelHouseController::ShowDecoration() {
    int highest = GameCalls::HighestMission();
    for (size_t spot = 0; spot < kSpots.size(); ++spot) {
        // Each spot has two pictures, of which at most one shows; a level other than 1 or 2 hides
        // both.
        int level = TownScenesController::PictureLevel(highest, static_cast<int>(spot));
        TownUi::SetActive(GetNode(), std::string("Deco/") + kSpots[spot] + "1", level == 1);
        TownUi::SetActive(GetNode(), std::string("Deco/") + kSpots[spot] + "2", level == 2);
    }
}

void PanelHouseController::ShowHouses() {
    const std::string dots[] = {".", "..", "..."};
    // The whole seconds of dots_ pick the text: 1.4 gives two dots. The limit of 2 matters when
    // dots_ is exactly 3, which Update does not reset yet and which would index past the array.
    std::string talking = dots[std::min(2, static_cast<int>(dots_))];
    for (int house = 0; house < Village::kHouses; ++house) {
        Node* node = GetNode().Find(HousePath(house));
        if (!node) continue;
        std::string state = HouseState(house);
        if (Node* selected = node->Find("Selected")) selected->SetActive(state == "waiting" || state == "talking");
        Node* frame = node->Find("Frame");
        if (!frame) continue;
        frame->SetActive(state == "talking" || state == "finished");
        TownUi::SetActive(*frame, "Label", state == "talking");
        TownUi::SetActive(*frame, "Texture", state == "finished");
        if (state == "talking") TownUi::SetLabel(*frame, "Label", talking);
        if (state == "finished") {
            const TownState::Survey& survey = townState.survey;
            // The two survey lists run in parallel: if house 2 is second in iDFinishTalk, its
            // product is second in iDProductResearch. An entry has to be added to both, or this
            // index is out of range.
            auto at = std::find(survey.iDFinishTalk.begin(), survey.iDFinishTalk.end(), house) - survey.iDFinishTalk.begin();
            TownUi::SetImage(*frame, "Texture", "Goods/product/" + std::to_string(survey.iDProductResearch[static_cast<size_t>(at)]));
        }
    }
}

void PanelHouseController::Update() {
    dots_ += platform::Time::state.deltaTime;
    if (dots_ > 3) dots_ = 0;
    bool guided = townState.scenes.isHelp;
    // The end of the level also sends the player out of the village, not just the back key.
    if (!guided && (platform::Input::BackPressed() || levelState.isEndGame || levelState.isViewComplete)) Leave();
    ShowHouses();
    if (guided) PointAtTheNextHouse();
}

void PanelHouseController::PointAtTheNextHouse() {
    // The survey tutorial has the player tap houses 0 to 4 in turn, at steps 2 to 6.
    for (int house = 0; house < OnClickHouse::kTutorialHouses; ++house) {
        Node* node = GetNode().Find(HousePath(house));
        if (!node) continue;
        // The step fits one house at a time, so as it moves on the old house loses its pointers
        // and the next one gets them.
        if (TownTutorial::At(OnClickHouse::kSurveyTutorialMission, house + OnClickHouse::kFirstTutorialStep)) {
            TutorialPointer::Show(*node, TutorialPointer::kCircle, kRingOnHouse);
            TutorialPointer::Show(*node, TutorialPointer::kHand, 1);
        } else {
            TutorialPointer::RemoveAll(*node);
        }
    }
}

void PanelHouseController::Close_Click() {
    if (townState.scenes.isHelp) return;
    AudioControl::DPlaySound(SoundName::Click1);
    Leave();
}

void PanelHouseController::Leave() {
    // Cleared before the scene change, so both ways out, the button and Update, leave it the same.
    townState.isDenyContinue = false;
    GameCalls::ShowLoadingScene(townState.village.nameScreenPre, true);
}
