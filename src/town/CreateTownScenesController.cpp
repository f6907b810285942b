/*
 * Sets the town up on each visit and hands out finished results one at a time. Start clears
 * isDenyContinue and makes the town controller if needed; Update then takes results from the
 * shared queue while that flag is down. Showing a result raises the flag, which holds back the
 * rest of the queue until it is cleared again.
 */
#include "town/CreateTownScenesController.hpp"

#include "common/SceneNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "town/TownResult.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"

using platform::SceneManager;

void CreateTownScenesController::CreateTownController() {
    // Makes repeated calls harmless: the controller is instantiated only while the shared state
    // says none exists.
    if (townState.scenes.isCreated) return;
    platform::Node* node = platform::SceneLoader::Instantiate(TownScenesController::kTemplate, SceneManager::SceneContainer());
    if (node) node->name = "TownScenesController";
}

void CreateTownScenesController::Start() {
    townState.isDenyContinue = false;
    CreateTownController();
    if (auto* level = CommonObjectScript::Instance()) level->WarningInvisible(CommonObjectScript::City);
}

void CreateTownScenesController::Update() {
    auto& queue = townState.scenes.queuePopup;
    // Results wait in the queue, untouched, while a popup is open, a scene is loading or another
    // scene is showing.
    if (townState.isDenyContinue || queue.empty() || SceneManager::IsLoading() || SceneManager::LoadedSceneName() != SceneName::Town)
        return;
    platform::NodeRef next = queue.front();
    // Removed before the node is checked, so a result that no longer exists cannot block those
    // behind it; the next one is tried on the following frame.
    queue.pop_front();
    platform::Node* popup = next.Get();
    if (!popup) return;  // a result that is gone (its play ended) is skipped
    popup->SetParent(&GetNode());
    // Position and scale are set again after the move, as they now count relative to this node.
    popup->position = {0, 0, 0};
    popup->scale = {1, 1};
    townState.isDenyContinue = true;
    if (auto* result = popup->GetComponent<TownResult>()) result->Reveal();
}
