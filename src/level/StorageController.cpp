/*
 * Draws the storage panel from levelState: the counts come from arrayMaterials and arrayProducts,
 * the order from the first-seen lists in levelState.storage. Material_Click and Product_Click each
 * set the tab, call Redraw, which fills the cells and sets count, and then ShowEmptyNote, which
 * depends on that count. LateUpdate repeats the current tab's click about every half second, so
 * changes appear while the panel is open. Closing starts in Close_Click and ends in DeActive,
 * which clears the level's isOpenStorage flag.
 */
#include "level/StorageController.hpp"

#include <fmt/format.h>

#include "common/LanguageTables.hpp"
#include "common/NotYetBuilt.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "platform/Animator.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/ScrollView.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;

namespace {
constexpr float kRedrawSeconds = 0.5f;

template <size_t kN>
bool Listed(const std::array<int, kN>& memory, int upTo, int slot) {
    for (int p = 0; p < upTo; ++p)
        if (memory[static_cast<size_t>(p)] == slot) return true;
    return false;
}
}  // namespace

void StorageController::CheckNewMaterial(int idMaterial) { MarkMaterialSeen(levelState, idMaterial); }
void StorageController::CheckNewProduct(int idProduct) { MarkProductSeen(levelState, idProduct); }

void StorageController::ResetMemory() {
    // Slot 0 is a real kind, so an unused place is marked -1; Redraw stops reading at the first
    // negative entry.
    levelState.storage.memoryMaterial.fill(-1);
    levelState.storage.memoryProduct.fill(-1);
}

void StorageController::Awake() {
    btnMar_ = GetNode().FindRequired("BtnMaterial/Mark");
    btnPro_ = GetNode().FindRequired("BtnProduct/Mark");
    scrollView_ = GetNode().FindRequired("Scroll");
    emptyNote_ = GetNode().FindRequired("Empty");
    LanguageTables::EnsureGeneral();
    for (int i = 0; i < kCells; ++i) items_[static_cast<size_t>(i)] = GetNode().FindRequired("Scroll/Grid/Item" + std::to_string(i));
}

void StorageController::OnEnable() {
    // The node can be enabled directly or through the dialog; ShowDialog runs only if the dialog
    // does not count as shown yet. Either way the panel starts on the materials tab.
    if (!Show) ShowDialog();
    Material_Click();
}

void StorageController::PlayOpening() {
    GetNode().scale = {1, 1};
    if (auto* animator = GetNode().GetComponent<platform::Animator>()) animator->Play("ShowStorage");
    // The dialog counts as shown at once, without waiting for the clip to end.
    FinishShow();
}

void StorageController::PlayClosing() {
    auto* animator = GetNode().GetComponent<platform::Animator>();
    // With an animator this only starts the clip and does not call DeActive itself; without one
    // there is nothing to wait for.
    if (animator)
        animator->Play("StopShowStorage");
    else
        DeActive();
}

void StorageController::ShowCell(int cell, const std::string& icon, int shown) {
    Node* item = items_[static_cast<size_t>(cell)].Get();
    // A missing cell is skipped, but Redraw still counts it and lists it in shown_.
    if (!item) return;
    item->SetActive(true);
    if (Node* picture = item->Find("Icon"))
        if (auto* sprite = picture->GetComponent<platform::Sprite>()) sprite->SetImage(icon);
    if (Node* label = item->Find("Count"))
        if (auto* text = label->GetComponent<platform::Label>()) text->SetText(std::to_string(shown));
}

// Works in two passes. The first draws the remembered slots in their order, including those at 0;
// the second appends each slot that has stock but is not remembered yet, and records it. With
// memory {2, 0, -1, ...} and counts of 0 for slot 2, 4 for slot 0 and 3 for slot 5, the cells are
// "2:0", "0:4", "5:3" and memory[2] becomes 5. The used entries must be packed at the front,
// without duplicates.
template <size_t kN>
void StorageController::Redraw(std::array<int, kN>& memory, const std::array<int, kN>& counts, const char* folder, const char* negativeWhat,
                               const char* negativeOne) {
    // Product slot s is product number s + 7, material slot s is material s + 1.
    const int firstNumber = kN == 16 ? 7 : 1;
    // Product slot 0 gives "Goods/product/7", or "Goods/product_grey/7" when none is left.
    auto icon = [&](int slot, bool grey) { return fmt::format("{}{}{}", folder, grey ? "_grey/" : "/", slot + firstNumber); };
    count = 0;
    shown_.clear();
    for (size_t p = 0; p < kN && memory[p] >= 0; ++p) {
        int slot = memory[p];
        int n = counts[static_cast<size_t>(slot)];
        // A negative count is logged on each redraw and drawn as a grey 0; the stored value stays
        // as it is.
        if (n < 0) {
            platform::Log::Error("{}", negativeWhat);
            platform::Log::Error("{}{} holds {}", negativeOne, slot, n);
        }
        ShowCell(count, icon(slot, n < 1), std::max(n, 0));
        shown_.push_back(fmt::format("{}:{}", slot, std::max(n, 0)));
        ++count;
    }
    for (int slot = 0; slot < static_cast<int>(kN); ++slot) {
        int n = counts[static_cast<size_t>(slot)];
        if (n <= 0 || Listed(memory, count, slot)) continue;
        // After the first pass count equals the number of remembered slots, so it is also the
        // first free place in memory.
        memory[static_cast<size_t>(count)] = slot;
        ShowCell(count, icon(slot, false), n);
        shown_.push_back(fmt::format("{}:{}", slot, n));
        ++count;
    }
    for (int cell = count; cell < kCells; ++cell)
        if (Node* item = items_[static_cast<size_t>(cell)].Get()) item->SetActive(false);
    // A kind that turns up while the panel is open gets the next free place, not the first one.
    if (Node* scroll = scrollView_.Get())
        if (Node* grid = scroll->Find("Grid"))
            if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
}

void StorageController::Material_Click() {
    state = "material";
    if (btnMar_) btnMar_->SetActive(true);
    if (btnPro_) btnPro_->SetActive(false);
    // Nine kinds fit without scrolling: the list goes back to its top and stays there.
    if (Node* scroll = scrollView_.Get()) {
        if (auto* view = scroll->GetComponent<platform::ScrollView>()) {
            // The move is relative, rest position minus current one: at y 120 with a rest of 20 it
            // is -100.
            view->MoveBy({0, -scroll->position.y + view->restPosition.y});
            view->enabled = false;
        }
    }
    Redraw(levelState.storage.memoryMaterial, levelState.arrayMaterials, "Goods/material", "materials below zero in the storage",
           "material ");
    ShowEmptyNote(TextKey::Storage_no_materials);
}

void StorageController::Product_Click() {
    state = "product";
    if (btnMar_) btnMar_->SetActive(false);
    if (btnPro_) btnPro_->SetActive(true);
    // The list is not moved here, unlike on the materials tab: the periodic redraw would otherwise
    // keep pulling the player back to the top.
    if (Node* scroll = scrollView_.Get())
        if (auto* view = scroll->GetComponent<platform::ScrollView>()) view->enabled = true;
    Redraw(levelState.storage.memoryProduct, levelState.arrayProducts, "Goods/product", "products below zero in the storage", "product ");
    ShowEmptyNote(TextKey::Storage_no_products);
}

void StorageController::ShowEmptyNote(const char* textKey) {
    Node* note = emptyNote_.Get();
    if (!note) return;
    note->SetActive(count == 0);
    if (count == 0)
        if (auto* label = note->GetComponent<platform::Label>()) label->SetText(LanguageTables::Text(textKey));
}

void StorageController::LateUpdate() {
    countTime += platform::Time::state.deltaTime;
    if (countTime > kRedrawSeconds) {
        countTime = 0;
        // Going through the click methods also refreshes the marks and the empty note. A state
        // other than "product" counts as materials.
        state == "product" ? Product_Click() : Material_Click();
    }
    CommonObjectScript* level = CommonObjectScript::Instance();
    // Only a pointer with x above 0 closes the panel; a press at 0 or below leaves it open.
    if (level && level->isOpenStorage && platform::Input::PointerHeld() && platform::Input::PointerPosition().x > 0) Close_Click();
}

void StorageController::Close_Click() {
    // A pointer held over several frames calls this repeatedly; the check keeps a closing in
    // progress from starting again with another sound.
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::DongLai);
    HideDialog();
}

void StorageController::DeActive() {
    GetNode().SetActive(false);
    if (CommonObjectScript* level = CommonObjectScript::Instance()) level->isOpenStorage = false;
    if (levelState.isGuide) NotYetBuilt::Call("GuideFarmScript.NextGuideText");
    FinishHide();
}

std::vector<std::string> StorageController::Shown() const { return shown_; }
