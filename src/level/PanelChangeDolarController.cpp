/*
 * Trades diamonds for level money when a purchase lacks some. Each time the panel is enabled it
 * reads the shortfall from the level controller, turns it into a whole number of diamonds and the
 * money they buy, and writes both into the labels. Agreeing and cancelling end in the same closing
 * path: Ok_Click does the trade and then calls Cancel_Click, which clears the level controller's
 * isOpennew flag and hides the dialog.
 */
#include "level/PanelChangeDolarController.hpp"

#include "common/DString.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Animator.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
constexpr const char* kLabelPaths[] = {"Main/Logo/Title",   "Main/TextShow",   "Main/Ok/Label",
                                       "Main/Cancel/Label", "Main/Coin/Label", "Main/Diamond/Label"};
// Captions for the first four labels, in the same order as kLabelPaths; the last two labels take
// numbers, which OnEnable writes at 4 and 5.
constexpr const char* kLabelKeys[] = {FactoryTextKey::CHANGEDOLAR, FactoryTextKey::COMFIRCHANGEDOLAR, FactoryTextKey::AGREE,
                                      FactoryTextKey::CANCEL};
}  // namespace

// A shortfall of 450 gives (450 + 199) / 200 = 3 diamonds, while exactly 400 gives 599 / 200 = 2.
int PanelChangeDolarController::DiamondsFor(int coinNeed) {
    // Rounded up, so the money given always covers the shortfall (in 64 bits: no overflow near the top).
    return static_cast<int>((static_cast<long long>(coinNeed) + kMoneyPerDiamond - 1) / kMoneyPerDiamond);
}

void PanelChangeDolarController::Awake() {
    Node& root = GetNode();
    for (size_t i = 0; i < arrayLabel.size(); ++i)
        if (Node* node = root.FindRequired(kLabelPaths[i])) arrayLabel[i] = node->GetComponent<platform::Label>();
    if (Node* main = root.FindRequired("Main")) animator_ = main->GetComponent<platform::Animator>();
}

void PanelChangeDolarController::SetLabel(size_t index, const std::string& text) {
    if (arrayLabel[index]) arrayLabel[index]->SetText(text);
}

void PanelChangeDolarController::OnEnable() {
    commonObject = CommonObjectScript::Instance();
    coinNeed = commonObject ? commonObject->coinNeedForExchange : 0;
    if (coinNeed > 0) {
        diamondChange = DiamondsFor(coinNeed);
        // The money given is the full worth of the diamonds, not the bare shortfall: 450 missing
        // gives 3 diamonds and 600 money.
        coinAdd = diamondChange * kMoneyPerDiamond;
    } else {
        // Nothing is missing: offering a trade would hand out money or diamonds for nothing.
        platform::Log::Error("exchange panel opened for a shortfall of {} money; it offers nothing", coinNeed);
        diamondChange = coinAdd = 0;
    }
    LanguageTables::EnsureFactory();
    for (size_t i = 0; i < std::size(kLabelKeys); ++i) SetLabel(i, LanguageTables::FactoryText(kLabelKeys[i]));
    SetLabel(4, DString::ConvertString(coinAdd));
    SetLabel(5, DString::ConvertString(diamondChange));
    if (!Show) ShowDialog();
}

void PanelChangeDolarController::PlayOpening() {
    if (animator_)
        animator_->Play("Visible");
    else
        FinishShow();
}

// Without an animator no animation can end, so the closing step runs at once.
void PanelChangeDolarController::PlayClosing() {
    if (animator_)
        animator_->Play("Invisible");
    else
        EndHide();
}

bool PanelChangeDolarController::ClosesNow() const { return levelState.isEndGame || levelState.isViewComplete; }

void PanelChangeDolarController::Ok_Click() {
    if (!Show || Closing()) return;
    if (diamondChange > 0) {
        // The amounts change only when the call returns true; otherwise nothing is traded, yet the
        // panel still closes below.
        if (DiamondStoreLink::HoldsOrOpensStore(diamondChange) && commonObject) {
            commonObject->AddDollar(coinAdd);
            commonObject->AddDiamond(-diamondChange);
        }
    }
    Cancel_Click();
}

void PanelChangeDolarController::Cancel_Click() {
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::DongLai);
    if (commonObject) commonObject->isOpennew = false;
    HideDialog();
}

void PanelChangeDolarController::EndHide() {
    GetNode().SetActive(false);
    FinishHide();
}
