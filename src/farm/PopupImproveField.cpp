/*
 * Runs the dialog that sells one closed farm cell for diamonds. SetPrice has to come before
 * ShowDialog, because the texts are written once on opening and include the price. OK takes the
 * payment, marks the cell open in the farm state, advances the matching mission counters and
 * redraws the cells through the plant view. Closing shrinks the panel first, and DeActive then
 * ends the hide and switches the node off.
 */
#include "farm/PopupImproveField.hpp"

#include <string>

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/NotYetBuilt.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "farm/FarmCenterScript.hpp"
#include "farm/PlantControlScript.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
// Same order as the texts built in SetTexts and the slots of labelsinPopup: the three are matched
// by index alone.
constexpr std::array<const char*, 5> kLabels{"Main/Title", "Main/Question", "Main/Price/Label", "Main/Ok/Label", "Main/Cancel/Label"};
constexpr int kGuideMission = 8;
constexpr float kCloseSeconds = 0.25f;
}  // namespace

void PopupImproveField::Awake() {
    for (size_t i = 0; i < kLabels.size(); ++i)
        if (Node* node = GetNode().FindRequired(kLabels[i])) labelsinPopup[i] = node->GetComponent<platform::Label>();
}

void PopupImproveField::SetPrice(int cell, int diamonds, PlantControlScript* plant) {
    index = cell;
    price = diamonds;
    plantScript = plant;
}

void PopupImproveField::ShowDialog(Callback callBackShowDialog) {
    // Opening wakes the pop-up the first time: its labels are known only then.
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
    SetTexts();
}

void PopupImproveField::SetTexts() {
    bool english = !LanguageTables::IsVietnamese(profileState.player.language);
    // TextIn's first argument asks for Vietnamese, hence the negation.
    auto text = [english](const char* key) { return LanguageTables::TextIn(!english, key); };
    const std::array<std::string, 5> texts{text(TextKey::Improve_title), text(TextKey::Improve_question), std::to_string(price),
                                           text(TextKey::Improve_ok), text(TextKey::Improve_cancel)};
    for (size_t i = 0; i < texts.size(); ++i)
        if (labelsinPopup[i]) labelsinPopup[i]->SetText(texts[i]);
}

bool PopupImproveField::GuideHoldsPopup() { return profileState.player.mission == kGuideMission && levelState.isGuide; }

bool PopupImproveField::ClosesNow() const { return levelState.isEndGame || levelState.isViewComplete; }

void PopupImproveField::Cancel_Click() {
    if (!levelState.isEndGame) AudioControl::DPlaySound(SoundName::Click1);
    if (GuideHoldsPopup()) return;
    HideDialog();
}

void PopupImproveField::PlayClosing() {
    Node* main = GetNode().Find("Main");
    // With no panel to shrink, no tween would ever call DeActive, so the closing ends here at
    // once.
    if (!main) return DeActive();
    platform::Tween::ScaleTo(*main, {0, 0}, kCloseSeconds).SetEase(platform::Ease::InBack).Unscaled().OnComplete([this] { DeActive(); });
}

void PopupImproveField::OK_Click() {
    // Taps that arrive while the panel is shrinking are dropped, so one opening cannot be
    // confirmed twice.
    if (!Show || Closing()) return;
    if (!levelState.isEndGame) AudioControl::DPlaySound(SoundName::Click1);
    // During the guide the pop-up stays up until the cell has opened, so a return further down
    // leaves it on screen for another try.
    if (!GuideHoldsPopup()) HideDialog();
    FarmCenterScript* farm = FarmCenterScript::Instance();
    if (!DiamondStoreLink::HoldsOrOpensStore(price)) return;
    // Checked before any diamond is spent. IsCell comes before the array access because index
    // starts at -1.
    if (!farm || !FarmCenterScript::IsCell(index) || farm->isOpenCells[static_cast<size_t>(index)]) return;
    // The balance shows whether payment happened: with 12 diamonds and a price of 5, an effect
    // that leaves 7 skips the direct charge below. If both leave 12, the cell stays closed.
    int before = profileState.player.diamond;
    if (plantScript) plantScript->CreateAnimationDiamond(price, index);
    // The effect spends the diamonds; a cell opens only once they are really paid.
    if (profileState.player.diamond == before) VariableSystem::AddDiamond(-price);
    if (profileState.player.diamond == before) return;
    farm->isOpenCells[static_cast<size_t>(index)] = true;
    // Missions count opened cells by group, so each field record with this cell's group id goes up
    // by one.
    int group = FarmCenterScript::GroupOfCell(index);
    for (FieldFarm& field : missionState.records.farmDataMission.fieldFarms)
        if (field.idField == group) field.currentNumber += 1;
    if (plantScript) plantScript->UpdateImgAllCell();
    if (GuideHoldsPopup()) {
        NotYetBuilt::Call("GuideFarmScript.NextGuideText");
        HideDialog();
    }
}

void PopupImproveField::DeActive() {
    FinishHide();
    GetNode().SetActive(false);
}
