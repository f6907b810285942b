/*
 * Runs the market research house's popup from the choice of a form and an offer to the order
 * itself. Player taps pass a tutorial gate and then update the selection in idButton and
 * idButtonItem, which the later steps read. Apply hides the popup first; EndEvenAnimation then
 * asks about a waiting result, if there is one, and hands over to Carry. Carry opens the testing
 * panel, loads the village scene or starts a research. A started research marks the house busy and
 * passes its precision range to TimerController; the first close of its result frees the house
 * again.
 */
#include "town/MarketResearchController.hpp"

#include <algorithm>
#include <string>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/GameCalls.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TutorialPointer.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "town/CreateTownScenesController.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownTutorial.hpp"
#include "town/TownUi.hpp"
#include "town/VillageResearchController.hpp"

using platform::Node;

namespace {
constexpr int kTripAchievement = 12;
constexpr int kCityAchievement = 13;
constexpr int kSpecialistAchievement = 14;

std::string FormButton(int form) { return "Main/Forms/Form" + std::to_string(form); }
std::string OfferButton(int offer) { return "Main/Offers/Offer" + std::to_string(offer); }

// An active result button means an earlier result still waits and a new order would replace it.
// Without the CommonObject frame or the button the answer is false, so the order goes ahead
// without a question.
bool ResultWaiting() {
    Node* frame = Node::FindByName("CommonObject");
    Node* button = frame ? frame->Find("Btn_Result") : nullptr;
    return button && button->ActiveSelf();
}
}  // namespace

// A form is open only when the mission lists it and the forms table has a row for it. The second
// test keeps TapForm's index into that table in range: with 3 rows, form 3 stays locked even if
// the mission lists it.
bool MarketResearchController::Locked(int form) const {
    const auto& open = missionState.records.townDataMission.typesResearch;
    return std::find(open.begin(), open.end(), form) == open.end() ||
           form >= static_cast<int>(townState.scenes.MarketResearchInfoType.size());
}

void MarketResearchController::Open() {
    isApply = false;
    TownUi::SetActive(GetNode(), "Main/Testing", false);
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::MARKETRESEARCH));
    TownUi::SetLabel(GetNode(), "Main/Offer/CaptionPercent", TownScenesController::Text(TownTextKey::Percent));
    TownUi::SetLabel(GetNode(), "Main/Offer/CaptionTime", TownScenesController::Text(TownTextKey::Time));
    TownUi::SetLabel(GetNode(), "Main/Offer/CaptionCost", TownScenesController::Text(TownTextKey::Cost));
    TownUi::SetLabel(GetNode(), "Main/Apply/Label", TownScenesController::Text(TownTextKey::Apply));
    const auto& forms = townState.scenes.MarketResearchInfoType;
    for (int form = 0; form < kForms; ++form) {
        Node* button = GetNode().Find(FormButton(form));
        if (!button) continue;
        if (form < static_cast<int>(forms.size())) TownUi::SetLabel(*button, "Label", forms[static_cast<size_t>(form)].name);
        TownUi::SetSelected(*button, false);
        TownUi::SetLocked(*button, Locked(form));
    }
    // TapForm restores the look of the form in idButton before it selects another, so this must
    // name a real form first. The direct call goes past the tutorial gate, so filling the popup
    // uses up no step.
    idButton = 0;
    TapForm(kSpecialist);
    // The popup opens on the specialist's first offer, selected, so neither can be tapped: the
    // tutorial that asks for them goes straight on to Apply.
    if (TownTutorial::At(kResearchTutorialMission, kFormStep)) CreateAndControlPanelHelp::SetStep(kApplyStep);
}

// Selects a form and shows its description, with offers only for the two paid forms. A locked form
// shows the mission that unlocks it and hides Apply, but leaves idButton as it was.
void MarketResearchController::TapForm(int form) {
    if (Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    if (Node* previous = GetNode().Find(FormButton(idButton))) {
        TownUi::SetSelected(*previous, false);
        TownUi::SetLocked(*previous, Locked(idButton));
    }
    if (Locked(form)) {
        TownUi::SetLabel(GetNode(), "Main/Infor",
                         TownScenesController::Text(TownTextKey::Unlock) + std::to_string(kUnlockMission[static_cast<size_t>(form)]));
        TownUi::SetActive(GetNode(), "Main/Offer", false);
        TownUi::SetActive(GetNode(), "Main/Offers", false);
        TownUi::SetActive(GetNode(), "Main/Apply", false);
        return;
    }
    if (Node* button = GetNode().Find(FormButton(form))) TownUi::SetSelected(*button, true);
    idButton = form;
    bool paid = form == kSpecialist || form == kCity;
    TownUi::SetActive(GetNode(), "Main/Offer", paid);
    TownUi::SetActive(GetNode(), "Main/Offers", paid);
    TownUi::SetActive(GetNode(), "Main/Apply", true);
    TownUi::SetLabel(GetNode(), "Main/Infor", townState.scenes.MarketResearchInfoType[static_cast<size_t>(form)].description);
    if (!paid) return;
    // The same five buttons serve both paid forms, so the pictures are numbered across the forms:
    // the city form's third offer is 5 * 1 + 2 = 7.
    for (int offer = 0; offer < kOffers; ++offer)
        TownUi::SetImage(GetNode(), OfferButton(offer) + "/Picture", "Town/ImageMaketReseach/" + std::to_string(kOffers * form + offer));
    SelectOffer(0);
}

void MarketResearchController::SelectOffer(int offer) {
    if (Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    // idButtonItem still holds the old choice, perhaps one of the other form. The remainder turns
    // it back into a button position, such as 7 % 5 = 2.
    if (Node* previous = GetNode().Find(OfferButton(idButtonItem % kOffers))) TownUi::SetSelected(*previous, false);
    idButtonItem = kOffers * idButton + offer;
    if (Node* button = GetNode().Find(OfferButton(offer))) TownUi::SetSelected(*button, true);
    const auto& offers = townState.scenes.ListMarketResearchItem;
    // An offer without a row keeps its button selected but leaves the details unchanged;
    // StartResearch makes the same range check and orders nothing.
    if (idButtonItem >= static_cast<int>(offers.size())) return;
    const auto& o = offers[static_cast<size_t>(idButtonItem)];
    TownUi::SetLabel(GetNode(), "Main/Offer/Percent", std::to_string(o.precisionMin) + "-" + std::to_string(o.precisionMax) + "%");
    TownUi::SetLabel(GetNode(), "Main/Offer/Time", TownScenesController::OfferTimeText(o.time));
    // A diamond cost of 0 marks an offer sold for level money, which decides both the price text
    // and the icon.
    bool coins = o.costDiamond == 0;
    TownUi::SetLabel(GetNode(), "Main/Offer/Cost", coins ? CommonObjectScript::MoneyText(o.costCoin) : std::to_string(o.costDiamond));
    TownUi::SetImage(GetNode(), "Main/Offer/CostIcon", coins ? "Common/icons/coin" : "Common/icons/diamond");
}

namespace {
// Ties a mission's tutorial step to the node path of the control it waits for. Taps are matched by
// this text, so the paths must equal what FormButton and OfferButton build.
struct TutorialControl {
    int mission;
    int step;
    const char* control;
};
// The control each step of the house's tutorials waits for; a pointer marks it.
constexpr std::array<TutorialControl, 5> kTutorialControls{
    {{MarketResearchController::kResearchTutorialMission, MarketResearchController::kFormStep, "Main/Forms/Form0"},
     {MarketResearchController::kResearchTutorialMission, MarketResearchController::kOfferStep, "Main/Offers/Offer0"},
     {MarketResearchController::kResearchTutorialMission, MarketResearchController::kApplyStep, "Main/Apply"},
     {MarketResearchController::kTripTutorialMission, MarketResearchController::kTripFormStep, "Main/Forms/Form2"},
     {MarketResearchController::kTripTutorialMission, MarketResearchController::kTripApplyStep, "Main/Apply"}}};

// Null means that the current step belongs to none of these controls; while a tutorial runs,
// TutorialTakes then refuses them all.
const TutorialControl* AwaitedControl() {
    for (const TutorialControl& control : kTutorialControls)
        if (TownTutorial::At(control.mission, control.step)) return &control;
    return nullptr;
}
}  // namespace

// Without a running tutorial every tap passes. During one only the awaited control passes, and the
// step moves on before the tap's own action runs; a refused tap changes nothing.
bool MarketResearchController::TutorialTakes(const std::string& control) {
    if (!TownTutorial::Runs()) return true;
    const TutorialControl* awaited = AwaitedControl();
    if (!awaited || control != awaited->control) return false;
    CreateAndControlPanelHelp::SetStep(awaited->step + 1);
    return true;
}

// Player taps enter here, while Open calls TapForm and TapForm calls SelectOffer directly, so that
// automatic selections are neither refused nor counted as tutorial steps.
void MarketResearchController::TapFormButton(int form) {
    if (TutorialTakes(FormButton(form))) TapForm(form);
}

void MarketResearchController::TapOfferButton(int offer) {
    if (TutorialTakes(OfferButton(offer))) SelectOffer(offer);
}

void MarketResearchController::UpdateDialog() {
    if (!TownTutorial::Runs()) return;
    const TutorialControl* awaited = AwaitedControl();
    // The names are compared, not the entries, because Main/Apply is in the table twice: while the
    // research tutorial waits for it, the trip tutorial's entry must not take its pointer away.
    for (const TutorialControl& control : kTutorialControls)
        if (Node* node = GetNode().Find(control.control); node && (!awaited || awaited->control != std::string(control.control)))
            TutorialPointer::RemoveAll(*node);
    if (Node* node = awaited && Show && !Closing() ? GetNode().Find(awaited->control) : nullptr) {
        TutorialPointer::Show(*node, TutorialPointer::kCircle, kRingOnButton);
        TutorialPointer::Show(*node, TutorialPointer::kHand, 1);
    }
}

// The tutorial gate comes after the other checks because passing it advances the step, which a tap
// on a hidden or closing popup must not do.
void MarketResearchController::Apply_Click() {
    if (Closing() || !Show) return;
    if (!TutorialTakes("Main/Apply")) return;
    // UpdateDialog leaves the pointers alone once no tutorial runs, so Apply clears its own here
    // in case this tap ended it.
    if (Node* apply = GetNode().Find("Main/Apply")) TutorialPointer::RemoveAll(*apply);
    AudioControl::DPlaySound(SoundName::Click1);
    isCloseClick = false;
    HideDialog([this] { EndEvenAnimation(); });
}

void MarketResearchController::Close_Click() {
    if (townState.scenes.isHelp) return;
    isCloseClick = true;
    Close();
}

// Runs once the popup has hidden after Apply. A locked selection, possible when even the
// specialist form is closed to the mission, ends the popup without an order.
void MarketResearchController::EndEvenAnimation() {
    if (Locked(idButton)) {
        Finish();
        return;
    }
    if (ResultWaiting()) {
        // A new research replaces the result that waits behind the result button: ask first.
        isApply = false;
        GameCalls::AskConfirm(
            TownScenesController::Text(TownTextKey::WARNING), TownScenesController::Text(TownTextKey::NoteWarning),
            [this] {
                // A repeated confirmation does nothing while isApply is set; Finish clears the
                // flag again.
                if (isApply) return;
                isApply = true;
                Carry();
            },
            [this] { Finish(); });
        return;
    }
    Carry();
}

// The testing form brings the hidden popup back and returns without Finish, so the popup stays
// active for its panel. The other forms end in Finish.
void MarketResearchController::Carry() {
    if (idButton == kTesting) {
        // The product test has a panel of its own inside the popup.
        ShowDialog();
        TownUi::SetActive(GetNode(), "Main/Testing", true);
        TownUi::SetLabel(GetNode(), "Main/Testing/Label", TownScenesController::Text(TownTextKey::TestingInfo));
        return;
    }
    if (idButton == kTrip) {
        GoToVillage();
    } else {
        // The result is not used: when the price is lacking, the popup ends all the same and the
        // player has to order again.
        StartResearch();
    }
    Finish();
}

// Sets typeReasearch to 1 for the trip, which closing a paid research's result sets back to 0. The
// village is reset before its scene loads, so the walk starts from a fresh state.
void MarketResearchController::GoToVillage() {
    if (auto* level = CommonObjectScript::Instance()) {
        level->ResultButtonVisible();
        level->typeReasearch = 1;
    }
    VillageResearchController::ResetVillage();
    DialogAchievement::AddDataAchievement(kTripAchievement, 1);
    GameCalls::ShowLoadingScene(SceneName::VillageResearch, true);
}

bool MarketResearchController::StartResearch() {
    const auto& offers = townState.scenes.ListMarketResearchItem;
    if (idButtonItem < 0 || idButtonItem >= static_cast<int>(offers.size())) return false;
    const auto& o = offers[static_cast<size_t>(idButtonItem)];
    // The shortfall decides what opens: money the exchange can cover, diamonds only the shop.
    if (levelState.dollar >= o.costCoin && !DiamondStoreLink::HoldsOrOpensStore(o.costDiamond)) return false;
    // The diamonds were checked before this point, so a diamond shortfall ends the order before
    // any money is asked for. With too little money that check is skipped and this call alone
    // refuses the order.
    if (!CommonObjectScript::Pay(o.costCoin)) return false;
    // The research's count and its diamonds are one change.
    platform::Preferences::Transaction order;
    townState.scenes.townsBusy[TownScenesController::kMarketResearch] = true;
    // Specialist offers, indexes 0 to 4, start the timer with 0 seconds whatever their row says;
    // city offers, 5 to 9, use their own time.
    float seconds = idButtonItem < kOffers ? 0.0f : static_cast<float>(o.time);
    TimerController::Begin(TimerController::kMarketResearch, seconds, o.precisionMin, o.precisionMax);
    DialogAchievement::AddDataAchievement(idButtonItem < kOffers ? kSpecialistAchievement : kCityAchievement, 1);
    // The diamonds go through the level when one exists, and straight to VariableSystem otherwise.
    if (o.costDiamond > 0) {
        if (auto* level = CommonObjectScript::Instance())
            level->AddDiamond(-o.costDiamond);
        else
            VariableSystem::AddDiamond(-o.costDiamond);
    }
    VillageResearchController::ResetVillage();
    return true;
}

// Switches the node off at once, with no closing animation, because each path here starts after
// HideDialog has already hidden the popup.
void MarketResearchController::Finish() {
    isApply = false;
    GetNode().SetActive(false);
    townState.isDenyContinue = false;
}
