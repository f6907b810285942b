/*
 * Counts down a town house's research and turns it into a queued result popup. Begin places a
 * timer whose node name is its kind; Running finds it by that name and CreateResult picks the
 * popup by it. Update advances the count and, at the end, destroys the timer and calls
 * CreateResult, which for technology first raises the level. UseDiamond does not finish anything
 * itself: it sets isEffect, and Update then moves the count to the end.
 */
#include "town/TimerController.hpp"

#include <algorithm>

#include "common/GameCalls.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "town/MarketResearchResultController.hpp"
#include "town/MultimediaResultController.hpp"
#include "town/TechnologyResultController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"

using platform::Node;
using platform::SceneManager;

namespace {
struct Place {
    float x;
    float y;
};
// Where each kind's timer stands over its house, in town-map pixels.
Place PlaceOf(const std::string& kind) {
    if (kind == TimerController::kTechnology) return {-420, -30};
    if (kind == TimerController::kMarketResearch) return {330, 215};
    return {0, -65};
}
}  // namespace

// The two range numbers mean different things by kind: a range for multimedia, a precision for
// market research, and the object id for technology.
TimerController* TimerController::Begin(const std::string& kind, float seconds, int minRation, int maxRation) {
    Node* node = platform::SceneLoader::Instantiate(kTemplate, SceneManager::KeptContainer());
    // The name must stay the kind's constant, or Running misses the timer and CreateResult makes
    // no popup.
    node->name = kind;
    Place place = PlaceOf(kind);
    node->position = {place.x, place.y, 0};
    auto* timer = node->GetComponent<TimerController>();
    timer->time = seconds;
    timer->minRation = minRation;
    timer->maxRation = maxRation;
    timer->timeLeft = seconds;
    return timer;
}

TimerController* TimerController::Running(const std::string& kind) {
    // A node already marked destroyed may still be found by name, so it is not counted as running.
    for (Node* node : Node::FindAllByName(kind))
        if (auto* timer = node->GetComponent<TimerController>(); timer && !node->IsDestroyed()) return timer;
    return nullptr;
}

void TimerController::Awake() {
    timeCount = 0;
    isEffect = false;
    timeDelay = 1.1f;
    countTimeDelay = 0;
    if (Node* label = GetNode().Find("Panel/Label")) labelTimeLeft_ = label->GetComponent<platform::Label>();
    if (Node* bar = GetNode().Find("Panel/Bar")) valTime_ = bar->GetComponent<platform::ProgressBar>();
}

void TimerController::ShowTime(float seconds) {
    if (labelTimeLeft_) labelTimeLeft_->SetText(TownScenesController::ChangeTimeToText(seconds));
}

void TimerController::Update() {
    // Comes first, so a timer caught on the mission map is dropped without a result, even if its
    // time is up.
    if (SceneManager::LoadedSceneName() == SceneName::Mission) {
        GetNode().Destroy();
        return;
    }
    if (!SceneManager::IsLoading())
        if (Node* panel = GetNode().Find("Panel")) panel->SetActive(SceneManager::LoadedSceneName() == SceneName::Town);
    // Tested before the tutorial hold, so a 0 s research or one finished by diamond still ends
    // during a tutorial. CreateResult reads this node's name after Destroy, so the node must stay
    // readable until this call returns.
    if (timeCount >= time) {
        GetNode().Destroy();
        CreateResult();
    } else if (levelState.isGuide || levelState.isEndGame) {
        // A tutorial holds the research; the result ends the play and the research with it.
        ShowTime(levelState.isGuide ? time : timeLeft);
    } else {
        timeLeft = time - timeCount;
        ShowTime(timeLeft);
        timeCount += platform::Time::state.deltaTime;
        // At 12 of 48 seconds the bar stands at 0.25; the clamp holds it at 1 when the last frame
        // overshoots.
        float fill = time > 0 ? std::clamp(timeCount / time, 0.0f, 1.0f) : 1.0f;
        if (valTime_ && valTime_->value != fill) valTime_->value = fill;
    }
    // Stands outside the branches above so that the 1.1 s delay also runs while a tutorial holds
    // the count. Setting timeCount to time lets the next Update end the research.
    if (isEffect) {
        if (countTimeDelay < timeDelay) countTimeDelay += platform::Time::state.deltaTime;
        if (countTimeDelay >= timeDelay) timeCount = time;
    }
}

void TimerController::UseDiamond() {
    if (SceneManager::LoadedSceneName() != SceneName::Town) return;
    AudioControl::DPlaySound(SoundName::Click1);
    // The effect is already running, so a second tap must not take another diamond.
    if (isEffect) return;
    if (!DiamondStoreLink::HoldsOrOpensStore(1)) return;
    if (Node* effect = platform::SceneLoader::Instantiate("Town/PrefabsConmon/DiamondFinish", &GetNode())) {
        effect->position = {50, -50, 0};
        effect->scale = {-1, 1};
    }
    // Set whether or not the effect could be created, since the diamond is taken either way.
    isEffect = true;
    if (auto* level = CommonObjectScript::Instance())
        level->AddDiamond(-1);
    else
        VariableSystem::AddDiamond(-1);
}

// Uses the first entry of a machine type, the same one ReadID took the level from, and raises it
// before returning it. Object 5 raises the first entry of type 2, and the factory is told that
// entry's index, not its type.
int TimerController::ApplyTechnology(int objectId) {
    if (objectId > 3) {
        auto& machines = missionState.records.factoryDataMission.machinedatas;
        for (size_t entry = 0; entry < machines.size(); ++entry) {
            if (machines[entry].iDMachine != objectId - 3) continue;
            int level = ++machines[entry].currentLevel;
            GameCalls::FactoryMachineLevelRaised(static_cast<int>(entry), level);
            return level;
        }
        return 0;
    }
    // The farm follows its mission entries' levels by itself.
    for (auto& field : missionState.records.farmDataMission.fieldFarms)
        if (field.idField == objectId) return ++field.currentLevel;
    return 0;
}

void TimerController::CreateResult() {
    Node* kept = SceneManager::KeptContainer();
    Node* popup = nullptr;
    if (GetNode().name == kMultimedia) {
        popup = platform::SceneLoader::Instantiate(kMultimediaResult, kept);
        popup->GetComponent<MultimediaResultController>()->SetRange(minRation, maxRation);
    } else if (GetNode().name == kMarketResearch) {
        popup = platform::SceneLoader::Instantiate(kMarketResearchResult, kept);
        popup->name = "MaketResearchResult";
        popup->GetComponent<MarketResearchResultController>()->SetPrecision(minRation, maxRation);
    } else if (GetNode().name == kTechnology) {
        // The level rises only now, not at purchase, so a research lost on the mission map changes
        // nothing. It must precede SetObject, which needs the new level for the picture.
        levelNext = ApplyTechnology(maxRation);
        popup = platform::SceneLoader::Instantiate(kTechnologyResult, kept);
        popup->name = "TechnogyResult";
        popup->GetComponent<TechnologyResultController>()->SetObject(maxRation, levelNext);
    }
    // A name that is none of the three kinds creates nothing to queue.
    if (!popup) return;
    townState.scenes.queuePopup.emplace_back(popup);
    // Outside the town the queued popup is announced by the level's City warning.
    if (SceneManager::LoadedSceneName() != SceneName::Town)
        if (auto* level = CommonObjectScript::Instance()) level->WarningVisible(CommonObjectScript::City);
}
