/*
 * Runs the pay button beside a machine's queue: a tap spends one diamond, an effect drops, and
 * then the product at the head of the queue is completed. Update has two states: while isClick is
 * false it follows the press, and while it is true it waits for the drop and then calls Finish.
 * The shared factoryState.isEffect carries the signal from WatchDiamond to Finish and must be
 * false when a payment starts.
 */
#include "factory/ButtonPayController.hpp"

#include "common/SoundNames.hpp"
#include "factory/DiamondController.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryState.hpp"
#include "factory/FactoryTutorial.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
constexpr platform::Vec3 kDiamondOffset{-10, 50, 0};
constexpr float kPressedScale = 1.1f;
}  // namespace

void ButtonPayController::Awake() {
    objectController = GetNode().FindRequired("Object");
    iconButon = GetNode().FindRequired("Object/Picture");
    if (Node* text = GetNode().FindRequired("Object/Count")) {
        label = text->GetComponent<platform::Label>();
        if (label) label->SetText("1");
    }
    // The button stands under the queue display, which stands on the machine.
    Node* queue = GetNode().Parent();
    machineSelected = queue ? queue->Parent() : nullptr;
}

MachineController* ButtonPayController::Machine() const {
    Node* node = machineSelected.Get();
    return node && !node->IsDestroyed() ? node->GetComponent<MachineController>() : nullptr;
}

void ButtonPayController::Update() {
    MachineController* machine = Machine();
    Node* object = objectController.Get();
    bool shown = machine && !machine->IDProductQueue.empty();
    // Switches the child, not the button's own node, which stays active to show the child again
    // when the queue fills.
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
    // Once paid, input is ignored until Finish, so a second tap during the drop cannot spend
    // another diamond. The signal set by WatchDiamond is acted on in the next frame.
    if (isClick) {
        if (factoryState.isEffect)
            Finish();
        else
            WatchDiamond();
        return;
    }
    if (!object || !shown) return;
    if (FactoryPointer::PressedOn(*object)) {
        AudioControl::DPlaySound(SoundName::Click1);
        pressed_ = true;
        ScaleIcon(kPressedScale);
    } else if (pressed_ && FactoryPointer::ReleasedThisFrame()) {
        pressed_ = false;
        ScaleIcon(1);
        Released();
    }
    TutorialPointers();
}

void ButtonPayController::ScaleIcon(float scale) {
    Node* icon = iconButon.Get();
    if (!icon) return;
    // Ends a running scale tween first, so a quick release does not leave two tweens pulling the
    // icon towards 1.1 and 1.
    platform::Tween::KillAll(*icon, platform::Tween::Property::Scale);
    platform::Tween::ScaleTo(*icon, {scale, scale}, 0.08f).Unscaled();
}

void ButtonPayController::Released() {
    // In the first mission's tutorial the button waits for its step.
    if (FactoryTutorial::Runs(1) && !FactoryTutorial::At(1, 18)) return;
    MachineController* machine = Machine();
    if (!machine || !FactoryPointer::Answers()) return;
    // The checks that can refuse the tap come before the state changes: a false result here starts
    // no drop and spends no diamond.
    if (!DiamondStoreLink::HoldsOrOpensStore(1)) return;
    isClick = true;
    factoryState.isEffect = false;
    machine->isHeadPaid = true;
    diamond_ = FactoryPopups::Effect(DiamondController::kTemplate, &machine->GetNode(), kDiamondOffset);
    if (CommonObjectScript* level = CommonObjectScript::Instance())
        level->AddDiamond(-1);
    else
        VariableSystem::AddDiamond(-1);
    if (FactoryTutorial::Runs(1) && objectController) FactoryTutorial::RemovePointers(*objectController.Get());
}

void ButtonPayController::WatchDiamond() {
    // The diamond has dropped once its picture is gone (or the whole effect is).
    Node* effect = diamond_.Get();
    // If no effect could be made, this test passes at once, so the paid product is not left
    // waiting.
    if (!effect || effect->IsDestroyed() || !effect->Find("Body/Diamond")) factoryState.isEffect = true;
}

void ButtonPayController::Finish() {
    // The queue may have emptied during the drop, so it is tested again. A productionTime of 30
    // sets timeCount to 30, whether it stood at 4 or at 29.
    if (MachineController* machine = Machine(); machine && !machine->IDProductQueue.empty())
        machine->timeCount = machine->IDProductQueue.front().productionTime;
    // Both flags are cleared even if no product was left, which readies the button for the next
    // payment.
    factoryState.isEffect = false;
    isClick = false;
    if (FactoryTutorial::At(1, 18)) FactoryTutorial::SetStep(19);
}

void ButtonPayController::TutorialPointers() {
    Node* object = objectController.Get();
    if (!object || !FactoryTutorial::Runs(1)) return;
    if (FactoryTutorial::At(1, 18)) {
        FactoryTutorial::ShowPointer(*object, FactoryTutorial::kCircle, 0.3f);
        FactoryTutorial::ShowPointer(*object, FactoryTutorial::kHand, 1);
    } else {
        FactoryTutorial::RemovePointers(*object);
    }
}

void ButtonPayController::OnDestroy() {
    // The diamond is spent: a popup closed during the drop still finishes the product.
    if (isClick) Finish();
}
