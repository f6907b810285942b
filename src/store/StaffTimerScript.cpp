/*
 * Shows the time left of the store's running training and lets the player end it for a diamond.
 * Each update reads countTimeTraining from the kept ShopCenterScript, so the timer holds no time
 * of its own, only whether it is shown. FinishForDiamond first checks that training runs and a
 * diamond is held, then takes the diamond, and calls Upgrade last.
 */
#include "store/StaffTimerScript.hpp"

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "level/DiamondEffectScript.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "store/ShopCenterScript.hpp"

using platform::Node;

namespace {
constexpr int kEffectLayer = 15;
}

std::string StaffTimerScript::HoursText(float seconds) {
    // One second of training counts as one hour, cut to whole hours: 47.9 gives 47, and anything
    // under 1 gives 0 with the plural word.
    int hours = static_cast<int>(seconds);
    LanguageTables::EnsureFactory();
    return std::to_string(hours) + " " + LanguageTables::FactoryText(hours == 1 ? FactoryTextKey::HOUR : FactoryTextKey::HOURS);
}

void StaffTimerScript::Start() { ActiveTimer(); }

void StaffTimerScript::ActiveTimer() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!shop) platform::Log::Warning("NULL SHOPCENTER222");
    Show(shop && shop->countTimeTraining > 0);
}

void StaffTimerScript::Show(bool visible) {
    shown_ = visible;
    if (Node* body = GetNode().Find("Body")) body->SetActive(visible);
}

void StaffTimerScript::Update() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!shop) return;
    // A hidden timer keeps watching, so training that begins after Start still brings it up.
    if (!shown_) {
        if (shop->countTimeTraining > 0) Show(true);
        return;
    }
    if (shop->countTimeTraining <= 0) {
        // Training is over: the staff house shows the new level when it is open.
        Show(false);
        return;
    }
    // The bar shows what is left, not what is done: 12 of 48 seconds left gives 0.25.
    if (Node* fill = GetNode().Find("Body/Bar"))
        if (auto* bar = fill->GetComponent<platform::ProgressBar>())
            bar->value = shop->countTimeTraining / ShopCenterScript::kTrainingSeconds;
    if (Node* text = GetNode().Find("Body/Time"))
        if (auto* label = text->GetComponent<platform::Label>()) label->SetText(HoursText(shop->countTimeTraining));
}

void StaffTimerScript::BtnFaster_Click() {
    if (FinishForDiamond(&GetNode())) Show(false);
}

bool StaffTimerScript::FinishForDiamond(Node* effectParent) {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!shop || shop->countTimeTraining <= 0) return false;
    if (!DiamondStoreLink::HoldsOrOpensStore(1)) {
        return false;
    }
    VariableSystem::AddDiamond(-1);
    if (effectParent) {
        // The diamond is already taken here, so an effect that fails with a DataError is only
        // logged and Upgrade still runs.
        try {
            Node* effect = platform::SceneLoader::Instantiate(DiamondEffectScript::kTemplate, effectParent);
            if (auto* script = effect->GetComponent<DiamondEffectScript>()) script->SetValueDiamond(-1, kEffectLayer);
        } catch (const platform::DataError& error) {
            platform::Log::Error("the diamond effect cannot be shown: {}", error.what());
        }
    }
    shop->Upgrade();
    return true;
}
