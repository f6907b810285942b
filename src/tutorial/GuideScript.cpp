#include "tutorial/GuideScript.hpp"

#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/TemplateNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/Time.hpp"
#include "profile/ProfileState.hpp"
#include "tutorial/GuideTargets.hpp"
#include "tutorial/PanelHelpController.hpp"

using platform::Node;

namespace {
GuideScript* running = nullptr;

constexpr int kInterfaceLayer = 5;
constexpr float kScaleUnit = 100;
// The mission's start place, as the mission file numbers it.
constexpr int kStartsInFarm = 1;
constexpr int kStartsInStore = 3;

void SetLayer(Node& node, int layer) {
    node.layer = layer;
    for (const auto& child : node.Children()) SetLayer(*child, layer);
}

}  // namespace

GuideScript* GuideScript::Running() { return running; }

bool GuideScript::Takes(const GuideEvent& event) {
    if (!levelState.isGuide) return true;
    GuideScript* guide = running;
    // A place without a guide of its own during a tutorial: only the controls that always act do.
    if (!guide) return GuideRules::Take(GuidePlace::Farm, 0, 0, event).acts;
    const GuideRules::Answer answer = GuideRules::Take(guide->place_, guide->level, guide->indexGuide, event);
    if (answer.counts) guide->NextGuideText(false);
    return answer.acts;
}

bool GuideScript::Runs() const {
    return place_ == GuidePlace::Farm ? GuideRules::FarmGuideRuns(level, levelState.indexGuide) : GuideRules::StoreGuideRuns(level);
}

std::string GuideScript::StepFile() const {
    return place_ == GuidePlace::Farm ? GuideSteps::FarmPath(level) : GuideSteps::StorePath(level);
}

void GuideScript::Start() {
    level = profileState.player.mission;
    indexGuide = levelState.indexGuide;
    if (indexGuide >= 0 && levelState.isGuide && Runs()) {
        try {
            LoadingAssets();
            running = this;
            return;
        } catch (const platform::DataError& error) {
            // A guide that cannot be shown must not hold the play: the mission plays unguided.
            platform::Log::Error("the tutorial cannot be shown: {}", error.what());
            CommonObjectScript::EndGuide();
        }
    } else if (levelState.isGuide) {
        // A mission that starts here without a guide of this place has no tutorial to wait for.
        const int start = missionState.records.targetCommon.startScene;
        if (start == (place_ == GuidePlace::Farm ? kStartsInFarm : kStartsInStore)) CommonObjectScript::CompleteGuide();
    }
    GetNode().Destroy();
}

void GuideScript::OnDestroy() {
    if (running == this) running = nullptr;
}

void GuideScript::LoadingAssets() {
    isVN = LanguageTables::IsVietnamese(profileState.player.language);
    isHideByNew = false;
    textGuideXML_ = std::make_unique<GuideSteps>(StepFile());
    if (!textGuideXML_->Step(indexGuide))
        throw platform::DataError(StepFile(), "", "id", "the guide has no step " + std::to_string(indexGuide));
    Node* panel = platform::SceneLoader::Instantiate(TemplateName::PanelHelp, &GetNode());
    panel->name = kPanelName;
    panel->position = {};
    panel->scale = {1, 1};
    panelHelp_ = panel;
    CommonObjectScript::StartGuide();
    getTextGuide();
    getControlGuide();
}

PanelHelpController* GuideScript::Panel() const {
    Node* panel = panelHelp_.Get();
    return panel ? panel->GetComponent<PanelHelpController>() : nullptr;
}

void GuideScript::Update() {
    PanelHelpController* panel = Panel();
    // The panel counts from its first frame on: before it, its count means nothing yet.
    if (!panel || !panel->started || !textGuideXML_) return;
    FollowNewItemsPopup();
    CountReentry();
    IgnorePanelTapsWhileWaiting();
    if (panel->countClick != indexGuide - 1) NextGuideText(true);
    ShowDelayedPointers();
}

void GuideScript::FollowNewItemsPopup() {
    CommonObjectScript* common = CommonObjectScript::Instance();
    if (!levelState.isGuide || indexGuide != 1 || !common) return;
    if (common->isOpennew && !isHideByNew) {
        SetPanelShown(false);
        isHideByNew = true;
    } else if (!common->isOpennew && isHideByNew) {
        isHideByNew = false;
        SetPanelShown(tempStr != GuideSteps::kNoPanel);
    }
}

void GuideScript::CountReentry() {
    // A guide made after a change of place goes on from the step the last place left.
    PanelHelpController* panel = Panel();
    const int count = GuideRules::ReentryCount(place_, indexGuide);
    if (panel->countClick != 0 || count < 0) return;
    panel->countClick = count;
    actionCounted_ = true;
}

void GuideScript::IgnorePanelTapsWhileWaiting() {
    // A step that waits for the player to use a control is not passed by reading on: skipping it
    // would leave the next steps without what it makes (a crop, a machine) and the player stuck.
    PanelHelpController* panel = Panel();
    if (actionCounted_ || Awaited().action == GuideAction::PanelTap) return;
    panel->countClick = indexGuide - 1;
}

void GuideScript::ShowDelayedPointers() {
    if (countTimeShow <= 0) return;
    countTimeShow -= platform::Time::state.deltaTime;
    if (countTimeShow > 0) return;
    countTimeShow = 0;
    SetPointersShown(true);
}

void GuideScript::NextGuideText(bool bytext) {
    if (!bytext) {
        // One count per step: a second tap before the guide has moved must not skip the next step.
        if (PanelHelpController* panel = Panel(); panel && panel->countClick == indexGuide - 1) {
            panel->CountAction();
            actionCounted_ = true;
        }
        return;
    }
    const int old = indexGuide;
    ++indexGuide;
    actionCounted_ = false;
    Turn(GuideRules::TurnAfter(place_, level, old));
}

void GuideScript::Turn(const GuideTurn& turn) {
    if (turn.carryStep > 0) CarryGuideStep(levelState, turn.carryStep);
    if (turn.only != CommandButton::None) LeaveOnly(turn.only);
    switch (turn.end) {
        case GuideTurn::End::Complete:
            CommonObjectScript::EndGuide();
            Finish();
            return;
        case GuideTurn::End::CompleteWithResult:
            CommonObjectScript::EndGuide();
            Finish();
            GameCalls::ShowResult();
            return;
        case GuideTurn::End::No: break;
    }
    if (!textGuideXML_->Step(indexGuide)) {
        // The step file ends before the guide's rules do: end the tutorial rather than leave the
        // player waiting for a step that never shows.
        platform::Log::Error("{} has no step {}: the tutorial ends here", StepFile(), indexGuide);
        CommonObjectScript::EndGuide();
        Finish();
        return;
    }
    getTextGuide();
    getControlGuide();
}

void GuideScript::Finish() {
    ClearPointers();
    SetPanelShown(false);
    shownLine_.clear();
    if (running == this) running = nullptr;
    textGuideXML_.reset();
    GetNode().Destroy();
}

void GuideScript::getTextGuide() {
    const GuideStep* step = textGuideXML_->Step(indexGuide);
    tempStr = step->Line(isVN);
    if (tempStr == GuideSteps::kNoPanel) {
        SetPanelShown(false);
        return;
    }
    SetPanelShown(!isHideByNew);
    if (PanelHelpController* panel = Panel()) panel->SetTextView(tempStr);
    // The next button only where reading on is the step.
    if (Node* next = panelHelp_ ? panelHelp_.Get()->Find(GuideTargets::kPanelNext) : nullptr)
        next->SetActive(Awaited().action == GuideAction::PanelTap);
}

void GuideScript::SetPanelShown(bool shown) {
    shownLine_ = shown && tempStr != GuideSteps::kNoPanel ? tempStr : std::string();
    if (PanelHelpController* panel = Panel()) panel->SetStatusHelp(shown);
}

void GuideScript::getControlGuide() {
    ClearPointers();
    Node* holder = GetNode().Find(kPointerHolder);
    if (!holder) {
        platform::Log::Error("the guide \"{}\" has no pointer holder \"{}\"", GetNode().name, kPointerHolder);
        return;
    }
    for (const GuidePointer& pointer : textGuideXML_->Step(indexGuide)->pointers) getCircleAndHand(pointer, *holder);
    countTimeShow = GuideRules::PointerDelay(place_, level, indexGuide);
    if (countTimeShow > 0) SetPointersShown(false);
}

void GuideScript::getCircleAndHand(const GuidePointer& pointer, Node& holder) {
    ranger = pointer.scale;
    // The step files give scales in hundredths, as the other tutorials' pointers do: 60 rings a plot.
    const float r = static_cast<float>(ranger) / kScaleUnit;
    const platform::Vec3 at{static_cast<float>(pointer.x), static_cast<float>(pointer.y), 1};
    Node* circle = platform::SceneLoader::Instantiate(TemplateName::HelpPointer("CircleHelp"), &holder);
    circle->name = "Circle";
    circle->scale = {r, r};
    circle->position = at;
    SetLayer(*circle, kInterfaceLayer);
    if (!pointer.hand) return;
    Node* hand = platform::SceneLoader::Instantiate(TemplateName::HelpPointer("HandHelp"), &holder);
    hand->name = "Hand";
    // Below 1 the hand is turned over, so that it comes from the other side.
    hand->scale = ranger >= 1 ? platform::Vec2{2 * r, 2 * r} : platform::Vec2{2 * r, -2 * r};
    hand->position = at;
    SetLayer(*hand, kInterfaceLayer);
}

void GuideScript::ClearPointers() {
    if (Node* holder = GetNode().Find(kPointerHolder))
        for (const auto& child : holder->Children()) child->Destroy();
}

void GuideScript::SetPointersShown(bool shown) {
    if (Node* holder = GetNode().Find(kPointerHolder))
        for (const auto& child : holder->Children())
            if (!child->IsDestroyed()) child->SetActive(shown);
}

void GuideScript::LeaveOnly(CommandButton button) {
    using B = CommandButton;
    if (CommonObjectScript* common = CommonObjectScript::Instance())
        common->SetActiveButton(button == B::Farm, button == B::Factory, button == B::Shop, button == B::City, button == B::Storage,
                                button == B::Task, button == B::Pause, button == B::Diamond);
}

GuideEvent GuideScript::Awaited() const { return GuideRules::Awaited(place_, level, indexGuide); }

std::string GuideScript::TargetPath() const {
    const GuideEvent awaited = Awaited();
    if (awaited.action != GuideAction::PanelTap) return GuideTargets::PathOf(awaited);
    Node* panel = panelHelp_.Get();
    return panel ? panel->Path() + "/" + GuideTargets::kPanelNext : std::string();
}
