/*
 * Works through a queue of surveyed houses, one timed talk after another, and draws a product from
 * the shop's items for each. Select fills the queue, CreatClock creates the node whose Update
 * empties it from the front, and ResetVilage clears queue and results. iDFinishTalk and
 * iDProductResearch grow together, so equal positions belong to the same house.
 */
#include "town/VilageResearchController.hpp"

#include <algorithm>

#include "common/SceneNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "mission/MissionData.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"

using platform::SceneManager;

void VilageResearchController::ResetVilage() {
    listIDHouseSelected.clear();
    listDenyClick.clear();
    iDFinishTalk.clear();
    iDProductResearch.clear();
    iDtalKing = -1;
}

bool VilageResearchController::Select(int house) {
    // listDenyClick keeps a house after its talk is over, so it cannot be selected again until
    // ResetVilage.
    if (std::find(listDenyClick.begin(), listDenyClick.end(), house) != listDenyClick.end()) return false;
    listIDHouseSelected.push_back(house);
    listDenyClick.push_back(house);
    return true;
}

int VilageResearchController::DrawProduct(const std::vector<int>& itemsInShop) {
    // Also keeps the remainder below from dividing by zero.
    if (itemsInShop.empty()) return 0;
    int r = platform::Random::Range(0, 9999);
    return itemsInShop[static_cast<size_t>(r % static_cast<int>(itemsInShop.size()))];
}

void VilageResearchController::CreatClock() {
    // Awake sets the flag and OnDestroy clears it, so a new clock can be created once the old one
    // is gone.
    if (isCreate) return;
    platform::Node* node = platform::SceneLoader::Instantiate(kTemplate, SceneManager::KeptContainer());
    if (node) node->name = "VilageResearchController";
}

void VilageResearchController::Awake() { isCreate = true; }

void VilageResearchController::OnDestroy() { isCreate = false; }

void VilageResearchController::Update() {
    if (SceneManager::LoadedSceneName() == SceneName::Mission) {
        GetNode().Destroy();
        return;
    }
    if (listIDHouseSelected.empty()) return;
    if (!isRead) {
        iDtalKing = listIDHouseSelected.front();
        isRead = true;
    }
    // The wait ends on the first frame that finds the count above timeTalk. If timeTalk were 5 and
    // frames took 1 s, six frames would count to 6 and the seventh would give the result.
    if (countTimeTalk <= timeTalk) {
        countTimeTalk += platform::Time::state.deltaTime;
        return;
    }
    const auto& products = MissionData::townDataMission.itemsInShop;
    if (products.empty()) {
        // A mission that offers the survey must list products; without them nothing can be revealed.
        platform::Log::Error("the village survey has no products to reveal: \"{}\" lists none for the supermarket",
                             MissionData::readXML.Path());
        // Dropping the queue makes the next Update return early, so the error is not logged every
        // frame.
        listIDHouseSelected.clear();
        return;
    }
    iDProductResearch.push_back(DrawProduct(products));
    iDFinishTalk.push_back(listIDHouseSelected.front());
    // Taken before the erase below, while the finished house still counts: a size of 1 means none
    // is waiting.
    bool last = listIDHouseSelected.size() == 1;
    if (SceneManager::LoadedSceneName() != SceneName::VilageResearch && last)
        if (auto* level = CommonObjectScript::Instance()) level->WarningVisible(CommonObjectScript::Result);
    listIDHouseSelected.erase(listIDHouseSelected.begin());
    countTimeTalk = 0;
    isRead = false;
}
