/*
 * Runs the village survey on state shared through townState.survey, where scripts can read it too.
 * Select queues a house, and the clock's Update talks to the front one, waits, then records the
 * house and a drawn product before taking the next. The clock sits in the kept container and
 * removes itself when the mission scene is loaded. Its own fields hold just the progress of the
 * current talk.
 */
#include "town/VillageResearchController.hpp"

#include <algorithm>

#include "common/SceneNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "mission/MissionState.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "town/TownState.hpp"

using platform::SceneManager;

// Replaces the survey alone; townState.village stays, so isCreate still tells whether a clock
// exists.
void VillageResearchController::ResetVillage() { townState.survey = {}; }

bool VillageResearchController::Select(int house) {
    TownState::Survey& survey = townState.survey;
    // Selected houses are refused even after their talk, because Update removes them from the
    // queue but not from listDenyClick.
    if (std::find(survey.listDenyClick.begin(), survey.listDenyClick.end(), house) != survey.listDenyClick.end()) return false;
    survey.listIDHouseSelected.push_back(house);
    survey.listDenyClick.push_back(house);
    return true;
}

int VillageResearchController::DrawProduct(const std::vector<int>& itemsInShop) {
    if (itemsInShop.empty()) return 0;
    int r = platform::Random::Range(0, 9999);
    // The remainder turns the random number into a position: 7 with three items gives 1, the
    // second item.
    return itemsInShop[static_cast<size_t>(r % static_cast<int>(itemsInShop.size()))];
}

void VillageResearchController::CreateClock() {
    if (townState.village.isCreate) return;
    platform::Node* node = platform::SceneLoader::Instantiate(kTemplate, SceneManager::KeptContainer());
    if (node) node->name = "VilageResearchController";
}

// The flag follows the node's life, so CreateClock does nothing while a clock exists.
void VillageResearchController::Awake() { townState.village.isCreate = true; }

void VillageResearchController::OnDestroy() { townState.village.isCreate = false; }

void VillageResearchController::Update() {
    TownState::Survey& survey = townState.survey;
    if (SceneManager::LoadedSceneName() == SceneName::Mission) {
        GetNode().Destroy();
        return;
    }
    if (survey.listIDHouseSelected.empty()) return;
    // Runs once per talk: iDtalKing takes the front house, and isRead holds until that talk ends.
    if (!isRead) {
        survey.iDtalKing = survey.listIDHouseSelected.front();
        isRead = true;
    }
    if (countTimeTalk <= timeTalk) {
        countTimeTalk += platform::Time::state.deltaTime;
        return;
    }
    const auto& products = missionState.records.townDataMission.itemsInShop;
    if (products.empty()) {
        // A mission that offers the survey must list products; without them nothing can be revealed.
        platform::Log::Error("the village survey has no products to reveal: \"{}\" lists none for the supermarket",
                             missionState.records.readXML.Path());
        survey.listIDHouseSelected.clear();
        return;
    }
    survey.iDProductResearch.push_back(DrawProduct(products));
    survey.iDFinishTalk.push_back(survey.listIDHouseSelected.front());
    bool last = survey.listIDHouseSelected.size() == 1;
    // The result warning is raised after the last queued house, and only when the player is
    // outside the village scene.
    if (SceneManager::LoadedSceneName() != SceneName::VillageResearch && last)
        if (auto* level = CommonObjectScript::Instance()) level->WarningVisible(CommonObjectScript::Result);
    // The front leaves the queue only after it has been recorded; clearing the count and isRead
    // then starts the next house with a full wait.
    survey.listIDHouseSelected.erase(survey.listIDHouseSelected.begin());
    countTimeTalk = 0;
    isRead = false;
}
