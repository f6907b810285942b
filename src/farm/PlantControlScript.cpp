/*
 * Runs the farm view: clicks on cells, frame slots and the speed-up button become calls on the
 * kept farm, and cells, frames and effects are drawn from its data. The selected cell is held
 * twice, in indexPopup and in farmState.breedSelected; SelectCell sets both and CloseFrame clears
 * both, so a method that still needs the cell copies it before closing. GetDataBreed fills
 * slotBreeds and slotPrices, which Item_click and Plant then rely on. Changes made by the farm
 * itself reach the view through idNeedUpdate, polled in Update.
 */
#include "farm/PlantControlScript.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TemplateNames.hpp"
#include "common/TextKeys.hpp"
#include "farm/CameraControllerScript.hpp"
#include "farm/FarmCellView.hpp"
#include "farm/FarmCenterScript.hpp"
#include "farm/FarmState.hpp"
#include "farm/HarvestPlantScript.hpp"
#include "farm/PopupImproveField.hpp"
#include "level/AddValueScript.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/DiamondEffect.hpp"
#include "level/LevelState.hpp"
#include "level/TimeLeftText.hpp"
#include "level/WarningTextView.hpp"
#include "mission/DialogShop.hpp"
#include "platform/DataError.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;
using platform::Vec3;

namespace {
// Set in Awake; OnDestroy and ResetHidden clear it, so it is null while no farm view exists.
PlantControlScript* instance = nullptr;

constexpr int kFirstUnlockMission = 8;
constexpr int kUnlockPrice = 1;
constexpr int kHarvestIcons = 1;
constexpr int kRefundCoins = 5;
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.18f;
constexpr Vec3 kFrameOffset{0, 106, 0};
constexpr Vec3 kTimerOffset{0, -78, 0};
constexpr Vec3 kValueOffset{0, 40, 0};

// Where the camera looks when a group's cell is chosen.
constexpr std::array<platform::Vec2, 4> kGroupViews{{{0, 0}, {0, -75}, {130, 150}, {-130, 20}}};

bool English() { return !LanguageTables::IsVietnamese(profileState.player.language); }
CommonObjectScript* Level() { return CommonObjectScript::Instance(); }

// A null node, a missing child and a missing component all give nullptr, so callers can pass a
// lookup straight in and test once.
template <typename T>
T* Part(Node* node, std::string_view path) {
    Node* found = node ? node->Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}

void Open(Node& node) {
    // A closing tween still running would go on shrinking the node and switch it off at its end,
    // in the middle of the new opening.
    platform::Tween::KillAll(node, platform::Tween::Property::Scale);
    node.SetActive(true);
    node.scale = {0, 0};
    platform::Tween::ScaleTo(node, {1, 1}, kOpenSeconds).SetEase(platform::Ease::OutBack);
}

void Close(Node& node) {
    platform::Tween::KillAll(node, platform::Tween::Property::Scale);
    // The node may be destroyed before the tween ends, so the callback holds a reference it can
    // test and not the node itself.
    platform::NodeRef ref(&node);
    platform::Tween::ScaleTo(node, {0, 0}, kCloseSeconds).SetEase(platform::Ease::InBack).OnComplete([ref] {
        if (Node* n = ref.Get()) n->SetActive(false);
    });
}
}  // namespace

PlantControlScript* PlantControlScript::Instance() { return instance; }

void PlantControlScript::ResetHidden() { instance = nullptr; }

// Skips four characters without checking them and wants the whole rest to be a number: "Cell12"
// gives 12, "Cell" and "Cell1a" give -1. The range is not checked here; Cell_Click does that with
// IsCell.
int PlantControlScript::CellIndexOf(const std::string& objectName) {
    if (objectName.size() <= 4) return -1;
    int index = -1;
    const char* first = objectName.data() + 4;
    const char* last = objectName.data() + objectName.size();
    auto [end, error] = std::from_chars(first, last, index);
    return error == std::errc() && end == last ? index : -1;
}

FarmCenterScript* PlantControlScript::Farm() const { return FarmCenterScript::Instance(); }

// The name "fish" stands for any filled pond. Other names are compared with the animals in the
// pens alone, so the name of a plot's crop finds nothing.
bool PlantControlScript::CheckPlant(const std::string& name) const {
    const FarmCenterScript* farm = Farm();
    if (!farm) return false;
    if (name == "fish") {
        for (int cell = FarmCenterScript::FirstCell(3); cell < FarmCenterScript::kCells; ++cell)
            if (!farm->listDatas[static_cast<size_t>(cell)].IsEmpty()) return true;
        return false;
    }
    for (int cell = FarmCenterScript::FirstCell(2); cell < FarmCenterScript::FirstCell(3); ++cell)
        if (farm->listDatas[static_cast<size_t>(cell)].nameBreed == name) return true;
    return false;
}

void PlantControlScript::Awake() {
    instance = this;
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell)
        cells_[static_cast<size_t>(cell)] = GetNode().FindRequired(kCellPrefix + std::to_string(cell));
    frame_ = GetNode().FindRequired(kFramePath);
    timer_ = GetNode().FindRequired(kTimerPath);
    effects_ = GetNode().FindRequired(kEffectsPath);
    // Comes last because it reads cells_ and frame_, which the lines above fill.
    BindButtons();
}

void PlantControlScript::BindButtons() {
    for (const platform::NodeRef& ref : cells_) {
        Node* cell = ref.Get();
        if (!cell) continue;
        int index = CellIndexOf(cell->name);
        // The index is captured by value and comes from the node's name, not from its place in
        // cells_.
        if (auto* button = cell->GetComponent<platform::Button>()) button->action = [this, index] { Cell_Click(index); };
    }
    for (int slot = 0; slot < FarmCatalogue::kMaxSlots; ++slot)
        if (auto* button = Part<platform::Button>(frame_.Get(), "Item" + std::to_string(slot)))
            button->action = [this, slot] { Item_click(slot); };
}

void PlantControlScript::Start() {
    // farmState outlives the scene, so a selection could otherwise carry over and keep the camera
    // still.
    farmState.breedSelected = -1;
    indexPopup = -1;
    popup_ = platform::SceneManager::FindPath(kPopupPath);
    try {
        layouts_ = FarmCatalogue::ReadFrameItem();
        // Set after the read has succeeded. If it stays false, GetDataBreed finds no layout and
        // hides the slots, while the rest of the farm works on.
        layoutsRead_ = true;
    } catch (const platform::DataError& error) {
        platform::Log::Error("the farm's item frame cannot be laid out: {}", error.what());
    }
    // Switched off directly and not through Close, so no shrinking frame shows when the scene
    // opens.
    if (Node* frame = frame_.Get()) frame->SetActive(false);
    if (Node* timer = timer_.Get()) timer->SetActive(false);
    if (CommonObjectScript* level = Level()) level->WarningInvisible(CommonObjectScript::Farm);
    UpdateImgAllCell();
}

void PlantControlScript::OnDestroy() {
    // A newer view may already have put itself here; its pointer must not be wiped by the old
    // one's end.
    if (instance == this) instance = nullptr;
    farmState.breedSelected = -1;
}

void PlantControlScript::Update() {
    FarmCenterScript* farm = Farm();
    if (farm && farm->idNeedUpdate != -1) {
        // Cleared before the redraw, so a request raised while redrawing is kept for the next
        // frame.
        farm->idNeedUpdate = -1;
        UpdateImgAllCell();
    }
    FollowTimer();
    PlayAmbient();
    WatchBackAndEnd();
}

void PlantControlScript::OnApplicationPause(bool paused) {
    // The unlock pop-up cancels itself on a return (the panel base); the item frame closes.
    if (paused || levelState.isGuide) return;
    CloseFrame();
}

void PlantControlScript::WatchBackAndEnd() {
    bool asked = platform::Input::BackPressed() || levelState.isEndGame || levelState.isViewComplete;
    // The end-of-game flags can stay set over many frames. Once CloseFrame has put indexPopup to
    // -1 this test stops further calls, which would restart the closing tween each time.
    if (!asked || levelState.isGuide || indexPopup == -1) return;
    // An open unlock pop-up takes the back key itself; the frame under it stays.
    auto* popup = popup_ ? popup_.Get()->GetComponent<PopupImproveField>() : nullptr;
    if (!popup || !popup->Show) CloseFrame();
}

// Falls back to the view's own node, so effects have a parent even when the effects node is gone.
Node& PlantControlScript::EffectsParent() const {
    Node* effects = effects_.Get();
    return effects ? *effects : GetNode();
}

Node* PlantControlScript::CellNode(int cell) const {
    return FarmCenterScript::IsCell(cell) ? cells_[static_cast<size_t>(cell)].Get() : nullptr;
}

// Gives the node's local position, which the frame, the timer and the effects take over unchanged;
// it fits nodes that share the cells' coordinate space. A cell without a node gives the origin.
Vec3 PlantControlScript::CellPosition(int cell) const {
    Node* node = CellNode(cell);
    return node ? node->position : Vec3{};
}

// --- Clicks -------------------------------------------------------------------------------------

void PlantControlScript::Cell_Click(int cell) {
    FarmCenterScript* farm = Farm();
    // The order of the tests below decides what a click means: a closed cell first, then a ripe
    // one, then a second click on the selected cell, then a sick one, and otherwise selection. An
    // open pop-up swallows the click.
    if (!farm || !FarmCenterScript::IsCell(cell) || DialogAbs::state.isViewPoppup) return;
    if (!farm->isOpenCells[static_cast<size_t>(cell)]) {
        ClickClosedCell(cell);
        return;
    }
    Breed& breed = farm->listDatas[static_cast<size_t>(cell)];
    if (breed.IsRipe()) {
        HarvestCell(cell, true);
        return;
    }
    // A second click on the selected cell closes its frame, and treats the cell too if it fell
    // sick while the frame was open.
    if (indexPopup == cell && FrameOpen()) {
        CloseFrame();
        if (breed.IsSick()) {
            farm->Treat(cell);
            CreateHeal(cell, true);
        }
        return;
    }
    // Another cell was selected. Its timer has to go here, because SelectCell opens a timer for
    // planted cells and would leave the old one standing over an empty cell.
    if (indexPopup != -1) CollapseFrame_Timer();
    if (breed.IsSick()) {
        if (farm->Treat(cell)) CreateHeal(cell, true);
        CloseFrame();
        return;
    }
    SelectCell(cell);
}

void PlantControlScript::ClickClosedCell(int cell) {
    AudioControl::DPlaySound(SoundName::Click1);
    CloseFrame();
    FarmCenterScript* farm = Farm();
    // Up to mission 7 a closed cell answers with the locked text, whichever group it belongs to.
    if (profileState.player.mission < kFirstUnlockMission) {
        ShowText(LanguageTables::TextIn(!English(), TextKey::Farm_locked), cell);
        return;
    }
    int group = FarmCenterScript::GroupOfCell(cell);
    // Groups count from 1 and the array from 0. A group with a startNumber of 0 cannot be extended
    // in this mission, so the pop-up is not offered.
    if (farm->fieldFarms[static_cast<size_t>(group - 1)].startNumber == 0) {
        ShowText(LanguageTables::TextIn(!English(), TextKey::Farm_cannot_unlock), cell);
        return;
    }
    OpenUnlock(cell);
}

void PlantControlScript::ShowText(const std::string& text, int cell) {
    // One note at a time: taps on locked cells do not pile them up.
    if (lockText_) return;
    // The name "textShow" together with the positive flag makes CreateAnimationAddValue store the
    // note in lockText_, which the test above reads.
    CreateAnimationAddValue("textShow", text, true, cell);
}

void PlantControlScript::OpenUnlock(int cell) {
    Node* popup = popup_.Get();
    auto* script = popup ? popup->GetComponent<PopupImproveField>() : nullptr;
    if (!script) {
        platform::Log::Error("the farm has no unlock pop-up at \"{}\"", kPopupPath);
        return;
    }
    // The cell, the price and this view are handed over before the dialog is shown, so it opens
    // with its data in place.
    script->SetPrice(cell, kUnlockPrice, this);
    script->ShowDialog();
}

void PlantControlScript::HarvestCell(int cell, bool fromClick) {
    FarmCenterScript* farm = Farm();
    // Read before Harvest, which empties the cell; the icon and the note below still need the
    // breed.
    int id = farm->listDatas[static_cast<size_t>(cell)].idBreed;
    int yield = farm->Harvest(cell);
    // Nothing ripe was taken: no effects, no redraw, and an open frame stays.
    if (yield <= 0) return;
    CreateAnimationHarvest(id, kHarvestIcons, cell);
    CreateAnimationAddValue(std::to_string(id), fmt::format("+{}", yield), true, cell);
    if (fromClick) AudioControl::DPlaySound(SoundName::ChatHang);
    UpdateImgCell(cell);
    WarningTextView::RemoveWarning(FarmCenterScript::kWarningHarvest);
    // An automatic harvest closes the frame if it belongs to this cell; a frame the player has
    // open over another cell is left alone.
    if (fromClick || indexPopup == cell) CloseFrame();
}

void PlantControlScript::SelectCell(int cell) {
    // Must be set before GetDataBreed and ShowFrame_Timer, which take the cell from indexPopup and
    // not as an argument.
    indexPopup = cell;
    farmState.breedSelected = cell;
    GetDataBreed();
    if (Node* frame = frame_.Get()) {
        frame->position = CellPosition(cell) + kFrameOffset;
        Open(*frame);
    }
    // An empty cell has no growth to count down, so it gets the frame without the timer.
    if (!Farm()->listDatas[static_cast<size_t>(cell)].IsEmpty()) {
        ShowFrame_Timer();
        PlayGroupSound(cell);
    }
    GlideTo(cell);
}

void PlantControlScript::PlayGroupSound(int cell) {
    int group = FarmCenterScript::GroupOfCell(cell);
    const std::string& name = Farm()->listDatas[static_cast<size_t>(cell)].nameBreed;
    if (group == FarmCenterScript::kPlots)
        AudioControl::DPlaySound(SoundName::CuocDat);
    else if (group == FarmCenterScript::kPens)
        AudioControl::DPlaySound(name == "chicken" ? SoundName::GaKeu : name == "pig" ? SoundName::LonKeu : SoundName::BoKeu);
    else
        AudioControl::DPlaySound(SoundName::CaBoi);
}

void PlantControlScript::GlideTo(int cell) {
    // The table is indexed by the group number itself, with entry 0 as filler: the plots are group
    // 1 and give (0, -75), the pens group 2 and (130, 150).
    platform::Vec2 view = kGroupViews[static_cast<size_t>(FarmCenterScript::GroupOfCell(cell))];
    if (auto* camera = CameraControllerScript::Instance()) camera->Move(view.x, view.y, kSelectGlideSteps);
}

void PlantControlScript::Item_click(int slot) {
    FarmCenterScript* farm = Farm();
    // Copied because CloseFrame sets indexPopup to -1 before the cell is redrawn at the end.
    int cell = indexPopup;
    if (!farm || !FarmCenterScript::IsCell(cell) || slot < 0 || slot >= FarmCatalogue::kMaxSlots) return;
    if (farm->listDatas[static_cast<size_t>(cell)].IsEmpty()) {
        // GetDataBreed leaves 0 in a slot that offers nothing, so such a click neither costs nor
        // plants anything.
        if (slotBreeds[static_cast<size_t>(slot)] == 0) return;
        int price = slotPrices[static_cast<size_t>(slot)];
        // Paid before planting; Plant gives the money back if the farm throws. When the payment is
        // refused the frame stays open for another choice.
        if (!CommonObjectScript::Pay(price)) return;
        Plant(cell, slot);
    } else {
        // On a planted cell the frame shows a single slot, the shovel, so the slot number no
        // longer matters.
        Shovel(cell);
    }
    CloseFrame();
    UpdateImgCell(cell);
}

void PlantControlScript::Plant(int cell, int slot) {
    int price = slotPrices[static_cast<size_t>(slot)];
    try {
        Farm()->Plant(cell, slotBreeds[static_cast<size_t>(slot)]);
    } catch (const platform::DataError& error) {
        platform::Log::Error("nothing is planted: {}", error.what());
        CommonObjectScript::AddDollarStatic(price);  // the seed was paid for: the money goes back
        return;
    }
    // Passed as not positive, so this note is drawn as a deduction and does not occupy lockText_.
    CreateAnimationAddValue("textShow", fmt::format("-{}", price), false, cell);
    PlayGroupSound(cell);
}

void PlantControlScript::Shovel(int cell) {
    Breed& breed = Farm()->listDatas[static_cast<size_t>(cell)];
    // Worked out before the cell is overwritten below: breed is a reference into the farm's array,
    // and its price is gone after the reset.
    int refund = Breed::Refund(breed.price);
    // The name "coin" also sends the flying coins to the money counter.
    CreateAnimationAddValue("coin", fmt::format("+{}", refund), true, cell);
    if (CommonObjectScript* level = Level()) level->AddDollar(refund);
    AudioControl::DPlaySound(SoundName::Click1);
    breed = Breed();
    CollapseFrame_Timer();
}

void PlantControlScript::Faster_Click() {
    // Taken before CloseFrame, which would leave -1 here and make the IsCell test below fail.
    int cell = indexPopup;
    CloseFrame();
    FarmCenterScript* farm = Farm();
    if (!farm || !FarmCenterScript::IsCell(cell) || farm->listDatas[static_cast<size_t>(cell)].IsEmpty()) return;
    if (!DiamondStoreLink::HoldsOrOpensStore(1)) {
        return;
    }
    // The count is compared around the effect: 5 before and 4 after lets the crop grow, 5 and 5
    // does not.
    int before = profileState.player.diamond;
    CreateAnimationDiamond(1, cell);
    // The effect spends the diamond; without it nothing is paid and nothing grows.
    if (profileState.player.diamond < before) farm->GrowUp(cell);
}

void PlantControlScript::BG_Click() {
    if (levelState.isGuide) return;
    if (auto* camera = CameraControllerScript::Instance()) camera->Move(0, 0, kBackGlideSteps);
    CloseFrame();
}

// --- Frames -------------------------------------------------------------------------------------

bool PlantControlScript::FrameOpen() const {
    // The active flag alone is not enough: a closing frame stays active until its tween ends,
    // while indexPopup is already -1.
    Node* frame = frame_.Get();
    return indexPopup != -1 && frame && frame->ActiveSelf();
}

// Also wants a scale above 0, so a timer that Open has just switched on at scale 0 does not count
// yet.
bool PlantControlScript::TimerOpen() const {
    Node* timer = timer_.Get();
    return timer && timer->ActiveSelf() && timer->scale.x > 0;
}

// May be called with nothing open, since both nodes are tested first. The selection is cleared at
// once while the nodes still shrink for 0.18 seconds; from then on FollowTimer leaves the timer's
// text alone.
void PlantControlScript::CloseFrame() {
    if (Node* frame = frame_.Get(); frame && frame->ActiveSelf()) Close(*frame);
    CollapseFrame_Timer();
    indexPopup = -1;
    farmState.breedSelected = -1;
}

void PlantControlScript::GetDataBreed() {
    FarmCenterScript* farm = Farm();
    Node* frame = frame_.Get();
    if (!farm || !frame || !FarmCenterScript::IsCell(indexPopup)) return;
    const Breed& breed = farm->listDatas[static_cast<size_t>(indexPopup)];
    int group = FarmCenterScript::GroupOfCell(indexPopup);
    // An empty cell shows as many slots as its group offers, up to kMaxSlots; a planted one shows
    // one slot for the shovel.
    int n = breed.IsEmpty() ? std::clamp(farm->OfferedCount(group), 0, FarmCatalogue::kMaxSlots) : 1;
    // Cleared first so that a slot unused this time does not keep the breed and price of the cell
    // selected before.
    slotBreeds.fill(0);
    slotPrices.fill(0);
    // Layouts are stored by slot count from 1 up, so three slots use layouts_[2]. With no slots or
    // no layouts read the pointer is null and the loop below hides every slot it finds.
    const FarmCatalogue::FrameLayout* layout = n > 0 && layoutsRead_ ? &layouts_[static_cast<size_t>(n - 1)] : nullptr;
    if (auto* back = Part<platform::Sprite>(frame, "Frame"); back && layout) {
        back->width = layout->width;
        back->height = layout->height;
    }
    for (int k = 0; k < FarmCatalogue::kMaxSlots; ++k) {
        Node* slot = frame->Find("Item" + std::to_string(k));
        if (!slot) continue;
        slot->SetActive(layout && k < n);
        if (!layout || k >= n) continue;
        const FarmCatalogue::Slot& place = layout->slots[static_cast<size_t>(k)];
        slot->position = {place.x, place.y, 0};
        slot->scale = {place.scaleX, 1};
        if (auto* button = slot->GetComponent<platform::Button>()) button->width = button->height = layout->clickSide;
        auto* icon = Part<platform::Sprite>(slot, "Icon");
        Node* priceNode = slot->Find("Price");
        if (!breed.IsEmpty()) {
            if (icon) icon->SetImage("Farm/Icon/xeng");
            // Replaces the scale set above: a scaleX of 1 becomes 0.75 both ways for the shovel.
            slot->scale = {place.scaleX * 0.75f, 0.75f};
            if (priceNode) priceNode->SetActive(false);
            continue;
        }
        // idBreedsSorted holds the groups' breeds one after another. With an offset of 3 for the
        // pens, slot 1 reads entry 4.
        size_t at = static_cast<size_t>(k + farm->OfferedOffset(group));
        if (at >= farm->idBreedsSorted.size()) continue;
        int id = farm->idBreedsSorted[at];
        slotBreeds[static_cast<size_t>(k)] = id;
        // The discounted price is stored once and used for the label, the payment and a possible
        // refund, so the player is charged what was shown.
        slotPrices[static_cast<size_t>(k)] = Breed::DiscountedPrice(farm->BreedDataOf(id).price);
        if (icon) icon->SetImage("Farm/Icon/" + std::to_string(id) + "." + Breed::GetName(id));
        if (priceNode) priceNode->SetActive(true);
        if (auto* label = Part<platform::Label>(slot, "Price/Label")) label->SetText(std::to_string(slotPrices[static_cast<size_t>(k)]));
    }
}

void PlantControlScript::ShowFrame_Timer() {
    Node* timer = timer_.Get();
    if (!timer || !FarmCenterScript::IsCell(indexPopup)) return;
    timer->position = CellPosition(indexPopup) + kTimerOffset;
    Open(*timer);
    FollowTimer();
}

void PlantControlScript::CollapseFrame_Timer() {
    if (Node* timer = timer_.Get(); timer && timer->ActiveSelf()) Close(*timer);
}

void PlantControlScript::FollowTimer() {
    FarmCenterScript* farm = Farm();
    if (!farm || !FarmCenterScript::IsCell(indexPopup) || !TimerOpen()) return;
    const Breed& breed = farm->listDatas[static_cast<size_t>(indexPopup)];
    if (breed.IsEmpty()) return;
    // The crop ripened while its timer was open: there is nothing left to count, so the selection
    // ends too.
    if (breed.stage == 3) {
        CloseFrame();
        return;
    }
    Node* timer = timer_.Get();
    // With 6 of 24 seconds grown the bar stands at 0.25, and the label below counts the remaining
    // 18, fractions dropped.
    if (auto* bar = Part<platform::ProgressBar>(timer, "Bar")) bar->value = breed.timeGrowUp / breed.maxtimeGrowUp;
    if (auto* label = Part<platform::Label>(timer, "Time"))
        label->SetText(TimeLeftText(static_cast<int>(breed.maxtimeGrowUp - breed.timeGrowUp)));
}

// --- Drawing ------------------------------------------------------------------------------------

void PlantControlScript::UpdateImgAllCell() {
    FarmCenterScript* farm = Farm();
    if (!farm) return;
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) {
        if (Node* node = CellNode(cell))
            FarmCellView::DrawGround(*node, FarmCenterScript::GroupOfCell(cell), farm->GroupLevel(FarmCenterScript::GroupOfCell(cell)),
                                     farm->isOpenCells[static_cast<size_t>(cell)]);
        // Closed cells get their ground alone; UpdateImgCell treats a closed cell as an error and
        // logs it.
        if (farm->isOpenCells[static_cast<size_t>(cell)]) UpdateImgCell(cell);
    }
}

void PlantControlScript::UpdateImgCell(int cell) {
    FarmCenterScript* farm = Farm();
    Node* node = CellNode(cell);
    if (!farm || !node || !farm->isOpenCells[static_cast<size_t>(cell)]) {
        platform::Log::Error("Error parameter : {}", cell);
        return;
    }
    Breed& breed = farm->listDatas[static_cast<size_t>(cell)];
    // With "Automatic" a ripe crop is taken instead of drawn. HarvestCell calls back into this
    // method, and the recursion ends there because the harvested cell is empty and no longer ripe.
    if (breed.IsRipe() && DialogShop::IsBought(ShopItem::Automatic)) {
        HarvestCell(cell, false);
        return;
    }
    int group = FarmCenterScript::GroupOfCell(cell);
    FarmCellView::DrawGround(*node, group, farm->GroupLevel(group), true);
    FarmCellView::DrawBreed(*node, group, breed);
}

// --- Effects ------------------------------------------------------------------------------------

void PlantControlScript::CreateHeal(int cell, bool centred) {
    if (Node* node = CellNode(cell)) FarmCellView::ShowMedicine(*node, centred);
}

void PlantControlScript::CreateAnimationHarvest(int idBreed, int count, int cell) {
    for (int k = 0; k < count; ++k) {
        try {
            Node* icon = platform::SceneLoader::Instantiate(TemplateName::HarvestPlant, &EffectsParent());
            // Further icons would stand 14 apart: the third, k = 2, starts 28 to the side.
            icon->position = CellPosition(cell) + Vec3{static_cast<float>(k * 14), 20, 0};
            if (auto* fly = icon->GetComponent<HarvestPlantScript>())
                fly->SetValue("Goods/material/" + std::to_string(idBreed), HarvestPlantScript::StorageTarget(), 100);
        } catch (const platform::DataError& error) {
            platform::Log::Error("the harvest cannot fly to storage: {}", error.what());
            // The next icon would use the same template, so the loop gives up after one message.
            // The harvest itself is already booked and loses nothing but its picture.
            return;
        }
    }
}

// The name steers the effect: "textShow" is text without a picture, "coin" adds flying coins, and
// other callers pass a breed's number.
void PlantControlScript::CreateAnimationAddValue(const std::string& name, const std::string& text, bool positive, int cell) {
    Node* value = nullptr;
    try {
        value = platform::SceneLoader::Instantiate(AddValueScript::kTemplate, &EffectsParent());
    } catch (const platform::DataError& error) {
        platform::Log::Error("the farm cannot show \"{}\": {}", text, error.what());
        return;
    }
    value->name = name;
    value->position = CellPosition(cell) + kValueOffset;
    auto* script = value->GetComponent<AddValueScript>();
    if (!script) return;
    bool withPicture = name != "textShow";
    script->SetValue(text, withPicture);
    if (!positive) script->SetSub();
    // Remembers the note so that ShowText can hold back a second one; deductions are not
    // remembered.
    if (name == "textShow" && positive) lockText_ = value;
    if (name != "coin") return;
    for (int k = 0; k < kRefundCoins; ++k) {
        try {
            Node* coin = platform::SceneLoader::Instantiate(TemplateName::HarvestPlant, &EffectsParent());
            // Spreads the five coins evenly around the cell, at -20, -10, 0, 10 and 20.
            coin->position = CellPosition(cell) + Vec3{static_cast<float>(k * 10 - 20), 30, 0};
            // The ending "vang" is what makes HarvestPlantScript pulse the money counter on
            // arrival.
            if (auto* fly = coin->GetComponent<HarvestPlantScript>()) fly->SetValue("Common/vang", HarvestPlantScript::MoneyTarget(), 60);
        } catch (const platform::DataError& error) {
            platform::Log::Error("the refund's coins cannot fly: {}", error.what());
            return;
        }
    }
}

void PlantControlScript::CreateAnimationDiamond(int amount, int cell) {
    try {
        Node* effect = platform::SceneLoader::Instantiate(DiamondEffect::kTemplate, &EffectsParent());
        effect->position = CellPosition(cell) + kValueOffset;
        if (auto* diamond = effect->GetComponent<DiamondEffect>()) diamond->SetData(amount, false);
    } catch (const platform::DataError& error) {
        // A failed effect leaves the diamond count unchanged, which Faster_Click takes as not
        // paid.
        platform::Log::Error("the diamond effect cannot be shown: {}", error.what());
    }
}

// --- Ambience -----------------------------------------------------------------------------------

void PlantControlScript::PlayAmbient() {
    ambientTime += platform::Time::state.deltaTime;
    if (ambientTime < kAmbientSeconds) return;
    ambientTime = 0;
    // Steps run round from 0 to 7 and advance before the roll below, so a silent turn uses up its
    // sound.
    ambientStep = (ambientStep + 1) % 8;
    // Remainders 0 to 50 play, a little over half of the rolls: 1249 leaves 49 and plays, 375
    // leaves 75 and stays silent.
    if (platform::Random::Range(0, 1249) % 100 > 50) return;
    std::string sound;
    switch (ambientStep) {
        case 0: sound = SoundName::ChimKeu; break;
        case 1: sound = CheckPlant("chicken") ? SoundName::GaKeu : ""; break;
        case 2: sound = CheckPlant("cow") ? SoundName::BoKeu : ""; break;
        case 3: sound = SoundName::TiengGio; break;
        case 4: sound = CheckPlant("pig") ? SoundName::LonKeu : ""; break;
        case 6: sound = SoundName::ConVatKeuBg; break;
        case 7: sound = SoundName::ChoSua; break;
        default: break;
    }
    // Fills in for turns without a sound of their own: step 5, which has no case, and steps 1, 2
    // and 4 when the farm lacks that animal. Without fish the turn stays silent.
    if (sound.empty() && CheckPlant("fish")) sound = SoundName::CaBoi;
    if (!sound.empty()) AudioControl::DPlaySound(sound);
}
