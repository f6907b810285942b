/*
 * Runs one factory machine: Update handles the pointer, advances the product at the head of the
 * queue, rolls for a breakdown, then brings picture, warnings, visibility and tutorial pointers up
 * to date. Enqueue feeds IDProductQueue and listIndex, and Complete takes from the front of both
 * in step. While isFail is set the clock and the breakdown roll stand still, until a tap leads
 * through StartRepair to EndRepair. Press selects the machine through factoryState; Release opens
 * its popups or starts the repair. Production does not depend on the factory being shown, but the
 * mission scene destroys the machine.
 */
#include "factory/MachineController.hpp"

#include <algorithm>

#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TemplateNames.hpp"
#include "common/TextKeys.hpp"
#include "factory/ButtonViewController.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/FactoryTutorial.hpp"
#include "factory/NameMachineController.hpp"
#include "factory/ProductController.hpp"
#include "factory/ProductQueueController.hpp"
#include "factory/RepairController.hpp"
#include "factory/TimeLeftMachineController.hpp"
#include "level/CameraController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "level/StorageController.hpp"
#include "level/WarningTextView.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Sprite.hpp"
#include "platform/widgets/Widget.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;
using platform::Vec3;

namespace {
constexpr float kNoiseVolume = 0.45f;
// Where the machine's pieces go, in floor pixels from the centre of its footprint.
constexpr Vec3 kQueueOffset{0, -104, 0};
// The name and the remaining time sit on the strip's top edge, at its two ends.
constexpr float kCaptionY = 48;
constexpr float kCaptionInset = 20;
constexpr Vec3 kFailIconOffset{62, 150, 1};
constexpr Vec3 kRepairOffset{0, 150, 0};
// The finished product leaves the machine here, in world units (converted below).
constexpr platform::Vec2 kProductStart{-0.5f, 0.5f};

// Keeps the warning in the machine's own field as well as posting it; type is the number by which
// RemoveWarning takes it back.
void PostWarning(WarningTextClass& last, const std::string& key, int type) {
    last = {key, WarningTextClass::Table::Factory, type};
    WarningTextView::AddWarning(last);
}
}  // namespace

MachineController* MachineController::Selected() {
    // The stored reference may still lead to a node already marked destroyed, so that case counts
    // as no selection.
    Node* node = factoryState.machineSelect.Get();
    return node && !node->IsDestroyed() ? node->GetComponent<MachineController>() : nullptr;
}

void MachineController::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    Component::Configure(element, context);
    // Awake hands this name to the animator, so it has to be read before then.
    art_ = context.RequireText(element, "art");
}

void MachineController::Awake() { animator.Attach(GetNode().GetComponent<platform::Sprite>(), art_); }

void MachineController::Start() {
    audioControl = AudioControl::Instance();
    if (audioControl) audioControl->PlaySoundInstance(SoundName::MayMocChay, false, false, kNoiseVolume);
    timeRandomSound = kTimeRandomSound;
    timeCheck = kTimeCheck;
    timeCheckWarning = kTimeCheckWarning;
    timeCheckWarningLack = kTimeCheckWarningLack;
    listIDMaterialOfMachine.clear();
    commonObject = Node::FindByName("CommonObject");
    // The failure ratio of the level the machine came with; research does not change it.
    if (const MachineInformation* info = FactoryScenesController::Machine(MachineType())) {
        const auto& ratios = info->listRatioFail;
        // Levels count from 1 and the list from 0: level 2 reads entry 1. The clamp makes a level
        // beyond a shorter list use the last entry, so level 4 with three ratios reads entry 2.
        ratioFail = ratios.empty() ? 0 : ratios[static_cast<size_t>(std::clamp(levelMachine, 1, static_cast<int>(ratios.size())) - 1)];
    }
    timeCount = timeProduct = 0;
    for (const auto& component : GetNode().Components())
        if (auto* widget = dynamic_cast<platform::Widget*>(component.get())) widget->depth = sortingLayerID;
    // Gathers each material once, however many of the allowed products use it, so MaterialCheck
    // looks up each stock only once.
    for (const ProductForMachine& allowed : factoryState.ListProductAllowedOfMachine[static_cast<size_t>(idMachineType)]) {
        const ProductInformation* product = FactoryScenesController::Product(allowed.iDType);
        if (!product) continue;
        for (int i = 0; i < product->MaterialCount(); ++i)
            if (std::find(listIDMaterialOfMachine.begin(), listIDMaterialOfMachine.end(), product->Material(i)) ==
                listIDMaterialOfMachine.end())
                listIDMaterialOfMachine.push_back(product->Material(i));
    }
    // A machine given broken shows it from the start.
    if (isFail) ShowFailIcon();
    // Sets the first animation state now instead of waiting for the first Update.
    StatusAndWarnings();
}

void MachineController::Update() {
    // Read before HandlePointer, because a press copies this value into posMouseClick.
    posMouseUpdate = FactoryPointer::Position();
    HandlePointer();
    // Once the result is shown the play is over: nothing is made or breaks behind it.
    if (!levelState.isEndGame) {
        ProductionStep();
        BreakdownRoll();
    }
    StatusAndWarnings();
    Visibility();
    TutorialPointers();
    MaterialCheck();
    if (platform::SceneManager::LoadedSceneName() == SceneName::Mission) GetNode().Destroy();
}

bool MachineController::InFactory() const { return platform::SceneManager::LoadedSceneName() == SceneName::Factory; }

// The first mission's tutorial finishes its product with a diamond: the clock must not beat the
// player to it while the lines are read, or the tutorial would wait for a product already made.
bool MachineController::TutorialHoldsClock() const { return FactoryTutorial::Runs(1); }

void MachineController::Enqueue(const ProductInformation& product, int index) {
    // The two lists are parallel: entry n of listIndex belongs to product n of the queue, so they
    // must grow and shrink together.
    IDProductQueue.push_back(product);
    listIndex.push_back(index);
}

std::vector<int> MachineController::QueueIds() const {
    std::vector<int> ids;
    for (const auto& product : IDProductQueue) ids.push_back(product.IDProduct);
    return ids;
}

void MachineController::ProductionStep() {
    if (IDProductQueue.empty()) return;
    // Only the clock is held here; the rest of the step still runs, so timeLeft stays current on a
    // broken machine.
    if (!isFail && !TutorialHoldsClock()) timeCount += platform::Time::state.deltaTime;
    timeProduct = IDProductQueue.front().productionTime;
    // In help mode the shown time does not count down: it stays at the full production time and
    // drops to 0 from step 16 on. Completion below goes by timeCount, not by timeLeft.
    if (factoryState.isHelp)
        timeLeft = FactoryTutorial::Step() >= 16 ? 0 : timeProduct;
    else
        timeLeft = timeProduct - timeCount;
    if (timeCount < timeProduct) return;
    Complete();
}

void MachineController::CompletePaidProduct() {
    // Complete clears isHeadPaid, so a second call does nothing.
    if (isHeadPaid && !IDProductQueue.empty()) Complete();
}

void MachineController::Complete() {
    isHeadPaid = false;
    // This refers into the queue and is invalid after pop_front, which is why the id is copied for
    // the later steps.
    const ProductInformation& product = IDProductQueue.front();
    int id = product.IDProduct;
    // Only the sound and the flying product depend on the scene; the stock and mission counts
    // below are updated everywhere.
    if (InFactory()) {
        AudioControl::DPlaySound(SoundName::LoViSong);
        Vec3 start{GetNode().position.x + kProductStart.x * FactoryScenesController::kPixelsPerUnit,
                   GetNode().position.y + kProductStart.y * FactoryScenesController::kPixelsPerUnit, 0};
        ProductController::Launch(id, idMachinePosition, start);
    }
    auto& products = missionState.records.shopDataMission.listProducts;
    int index = listIndex.empty() ? -1 : listIndex.front();
    // An entry outside the store's list is logged and skips only the store's count; the product
    // still reaches the stock and leaves the queue.
    if (index >= 0 && index < static_cast<int>(products.size()))
        products[static_cast<size_t>(index)].currentLevel += 1;
    else
        platform::Log::Error("product {} is not sold in the store of \"{}\" (entry {})", id, missionState.records.readXML.Path(), index);
    AddProduct(levelState, id, 1);
    missionState.records.factoryDataMission.currentNumber += 1;
    if (!listIndex.empty()) listIndex.erase(listIndex.begin());
    IDProductQueue.pop_front();
    // The open queue popup is redrawn after the pop, so it shows the products that remain.
    if (Node* queue = GetNode().Find("ProductQueue"))
        if (auto* display = queue->GetComponent<ProductQueueController>()) display->CreateProductInQueue();
    // Time beyond the production time is dropped, so the next product starts from zero and at most
    // one finishes per step.
    timeCount = 0;
}

// The remainder gives 0 to 98, the scale on which ratioFail and the sound chance are compared.
int MachineController::Roll() { return platform::Random::Range(0, 9999) % 99; }

void MachineController::BreakdownRoll() {
    if (DialogShop::IsBought(ShopItem::Mechanic)) return;
    if (!missionState.records.factoryDataMission.positionUnlock.isCanBreak || isFail) return;
    // Time gathers up to timeCheck, 20 seconds, and then one roll decides. An empty queue does not
    // stop this count.
    if (countTimeCheck < static_cast<float>(timeCheck)) {
        countTimeCheck += platform::Time::state.deltaTime;
        return;
    }
    int r = Roll();
    countTimeCheck = 0;
    timeCheck = kTimeCheck;
    // Rolls up to and including ratioFail break the machine: with a ratio of 5, the results 0 to 5
    // do and 6 to 98 do not.
    if (ratioFail < r) return;
    Break();
}

void MachineController::ShowFailIcon() {
    // The name guards against a second icon, and Release finds the icon by it when the repair
    // starts.
    if (GetNode().Find("IconFail")) return;
    if (Node* icon = FactoryPopups::Effect(TemplateName::MachineIconFail, &GetNode(), kFailIconOffset)) {
        icon->name = "IconFail";
        FactoryPopups::SetDepth(*icon, sortingLayerID);
    }
}

void MachineController::Break() {
    isFail = true;
    ShowFailIcon();
    // The warning is posted right here, so the wait for the next reminder starts afresh.
    timeCountWarning = 0;
    PostWarning(warningFail, FactoryTextKey::MACHINEFAIL, kWarningFail);
}

void MachineController::StatusAndWarnings() {
    float dt = platform::Time::state.deltaTime;
    if (!isFail) {
        bool working = !IDProductQueue.empty();
        animator.Play(levelMachine, working ? MachineAnimation::Kind::Working : MachineAnimation::Kind::Idle);
        animator.Step(dt);
        if (!working || !InFactory()) return;
        timeCountSound += dt;
        if (timeCountSound < timeRandomSound) return;
        timeCountSound = 0;
        // Every 10 seconds of visible work there is one roll; 0 to 30 are 31 of 99 results, so the
        // noise plays about one time in three.
        if (Roll() <= 30 && audioControl) audioControl->PlaySoundInstance(SoundName::MayMocChay, false, false, kNoiseVolume);
        return;
    }
    // The flag is shared through factoryState, so the level's factory warning is raised once, not
    // every frame or by each broken machine. Visibility lowers it when the factory is shown.
    if (!InFactory() && !isRepairing && !factoryState.isWarningFactory) {
        if (CommonObjectScript* level = CommonObjectScript::Instance()) level->WarningVisible(CommonObjectScript::Factory);
        factoryState.isWarningFactory = true;
    }
    animator.Play(levelMachine, MachineAnimation::Kind::Broken);
    timeCountWarning += dt;
    if (timeCountWarning >= timeCheckWarning) {
        timeCountWarning = 0;
        PostWarning(warningFail, FactoryTextKey::MACHINEFAIL, kWarningFail);
    }
}

void MachineController::CollectWidgets(Node& node) {
    for (const auto& component : node.Components())
        if (auto* widget = dynamic_cast<platform::Widget*>(component.get())) TextureObjects.push_back(widget);
    for (const auto& child : node.Children()) CollectWidgets(*child);
}

void MachineController::Visibility() {
    // The list is rebuilt every frame because popups come and go as children, and pointers kept
    // from an earlier frame could outlive their widgets.
    TextureObjects.clear();
    CollectWidgets(GetNode());
    // During a scene change the widgets keep their last state until the new scene is in place.
    if (platform::SceneManager::IsLoading()) return;
    bool show = InFactory();
    for (platform::Widget* widget : TextureObjects) widget->enabled = show;
    if (show && factoryState.isWarningFactory) {
        if (CommonObjectScript* level = CommonObjectScript::Instance()) level->WarningInvisible(CommonObjectScript::Factory);
        factoryState.isWarningFactory = false;
    }
}

void MachineController::TutorialPointers() {
    if (!FactoryTutorial::Runs()) return;
    // These are the steps TutorialAllows accepts, except that the pointers also go once the repair
    // is running.
    bool waits = FactoryTutorial::At(1, 10) || FactoryTutorial::At(4, 1) || (FactoryTutorial::At(13, 1) && isFail && !isRepairing);
    if (!waits) {
        FactoryTutorial::RemovePointers(GetNode());
        return;
    }
    FactoryTutorial::ShowPointer(GetNode(), FactoryTutorial::kCircle, 1);
    FactoryTutorial::ShowPointer(GetNode(), FactoryTutorial::kHand, 1);
}

void MachineController::MaterialCheck() {
    timeCountWarningLack += platform::Time::state.deltaTime;
    if (timeCountWarningLack < timeCheckWarningLack) return;
    timeCountWarningLack = 0;
    // One material at zero is enough for the warning, even if other products could still be made.
    bool lacking = std::any_of(listIDMaterialOfMachine.begin(), listIDMaterialOfMachine.end(),
                               [](int id) { return IsMaterial(id) && MaterialCount(levelState, id) <= 0; });
    if (lacking)
        PostWarning(warningLackOfProduct, FactoryTextKey::LACKOFMATERIAL, kWarningLack);
    else
        WarningTextView::RemoveWarning(kWarningLack);
}

void MachineController::HandlePointer() {
    switch (FactoryPointer::Follow(GetNode(), pressed_)) {
        case FactoryPointer::Touch::Pressed:
            posMouseClick = posMouseUpdate;
            Press();
            break;
        case FactoryPointer::Touch::Released: Release(); break;
        case FactoryPointer::Touch::None: break;
    }
}

namespace {
// While the tutorial runs, a machine answers only at the tutorial's steps for machines.
bool TutorialAllows(bool broken) {
    if (!FactoryTutorial::Runs()) return true;
    return FactoryTutorial::At(1, 10) || FactoryTutorial::At(4, 1) || (FactoryTutorial::At(13, 1) && broken);
}
}  // namespace

void MachineController::Press() {
    // A broken machine ignores the press, so the selection and open popups stay as they are; its
    // repair starts on release.
    if (!InFactory() || !TutorialAllows(isFail) || isFail) return;
    factoryState.nameClick = "MachineClick";
    factoryState.machineSelect = &GetNode();
    FactoryPopups::CloseAll();
}

void MachineController::Release() {
    if (!InFactory() || !TutorialAllows(isFail) || !FactoryPointer::IsTap()) return;
    CameraController::LookAt(idMachinePosition);
    if (isFail) {
        // A further tap during the repair moves the camera but must not start a second repair.
        if (isRepairing) return;
        if (Node* icon = GetNode().Find("IconFail")) icon->Destroy();
        FactoryPopups::CollapseAll();
        StartRepair();
        if (FactoryTutorial::Runs(13)) {
            FactoryTutorial::RemovePointers(GetNode());
            FactoryScenesController::EndTutorial(true);
        }
        return;
    }
    OpenPopup();
    if (FactoryTutorial::Runs()) {
        FactoryTutorial::RemovePointers(GetNode());
        // The step advances after OpenPopup, so the popups already exist when the next step
        // begins.
        FactoryTutorial::SetStep(FactoryTutorial::Step() + 1);
    }
}

void MachineController::OpenPopup() {
    FactoryPopups::CloseAll();
    // The selection is set again after CloseAll, so it holds whatever closing does to it.
    factoryState.machineSelect = &GetNode();
    factoryState.nameClick = "MachineClick";
    auto count = factoryState.ListProductAllowedOfMachine[static_cast<size_t>(idMachineType)].size();
    FactoryPopups::Spawn("Factory/Button/Prefabs/MachineClone", &GetNode(), "Cicle", {});
    // The prefab is picked by the number of allowed products: three of them load BTView3. The node
    // names given here are those DestroyPopup and Complete search for.
    Node* view = FactoryPopups::Spawn("Factory/Button/Prefabs/BTView" + std::to_string(count), &GetNode(), "buttonView", {0, 0, -2});
    if (auto* controller = view->GetComponent<ButtonViewController>()) {
        controller->ShowProducts(*this);
        controller->Arrange(idMachinePosition, true);
    }
    Node* queue =
        FactoryPopups::Spawn("Factory/Queue/ProductQueueLevel" + std::to_string(levelMachine), &GetNode(), "ProductQueue", kQueueOffset);
    auto* display = queue->GetComponent<ProductQueueController>();
    float half = 0, payX = 0;
    if (display) {
        display->machineSelected = &GetNode();
        display->CreateProductInQueue();
        half = display->HalfWidth();
        payX = display->PayButtonX();
    }
    // Both captions are children of the queue and go with it. With a half width of 150 the time
    // sits at 130 and the name at -130.
    Node* time = FactoryPopups::Spawn("Factory/Queue/TimeLeftMachine", queue, "factoryText", {half - kCaptionInset, kCaptionY, 0});
    if (auto* label = time->GetComponent<TimeLeftMachineController>()) label->machineSelected = &GetNode();
    Node* name = FactoryPopups::Spawn("Factory/Queue/NameMachine", queue, "nameMachine", {kCaptionInset - half, kCaptionY, 0});
    if (auto* label = name->GetComponent<NameMachineController>()) label->machineSelected = &GetNode();
    FactoryPopups::Spawn("Factory/Queue/ButtonClickPay", queue, "ButtonPay", {payX, 0, 0});
}

void MachineController::DestroyPopup() {
    for (const char* name : {"buttonView", "Cicle", "ProductQueue"})
        if (Node* popup = GetNode().Find(name)) popup->Destroy();
}

void MachineController::StartRepair() {
    // isFail stays set until EndRepair, so production waits through the repair.
    isRepairing = true;
    Node* repair = FactoryPopups::Effect(TemplateName::MachineRePair, &GetNode(), kRepairOffset);
    if (!repair) {
        // Without its picture the repair still has to end.
        EndRepair();
        return;
    }
    repair->name = "RePair";
    if (auto* controller = repair->GetComponent<RepairController>()) controller->sortingLayerID = sortingLayerID + 1;
}

void MachineController::EndRepair() {
    isFail = false;
    isRepairing = false;
    WarningTextView::RemoveWarning(kWarningFail);
}

void MachineController::ChangeLevel(int level) {
    // The queue popup's prefab depends on the level, so an open one would no longer fit. The queue
    // itself and the time already worked are kept.
    DestroyPopup();
    levelMachine = std::clamp(level, 1, FactoryCatalogue::kLevels);
}
