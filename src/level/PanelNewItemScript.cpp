/*
 * Fills up to six cells with the things a mission unlocks and closes when the player agrees. Awake
 * finds the widgets, hands the mission's list to SetDataShow and opens the dialog; SetDataShow
 * seats the cells through SeatPositions, and ShowItem gives them the pictures chosen by
 * PictureFor. Start then swaps the captions if the player's language is Vietnamese. OkButton hides
 * the dialog, and EndShowNewItem finally clears the level controller's isOpennew flag and destroys
 * the popup.
 */
#include "level/PanelNewItemScript.hpp"

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "level/CommonObjectScript.hpp"
#include "mission/MissionState.hpp"
#include "platform/Animator.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;
using platform::Vec2;

namespace {
constexpr float kOneRowY = -60;
constexpr float kUpperRowY = 15;
constexpr float kLowerRowY = -140;

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// The cells of a row of n things, centred.
void AddRow(std::vector<Vec2>& out, size_t n, float y) {
    // Indexed by n, which must therefore be 0 to 3; SeatPositions never asks for more, since six
    // things split into 3 and 3.
    static const std::vector<float> kRows[] = {{}, {0}, {-100, 100}, {-180, 0, 180}};
    for (float x : kRows[n]) out.push_back({x, y});
}

template <typename T>
T* ComponentAt(const Node& root, const std::string& path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<T>() : nullptr;
}
}  // namespace

// Five things give three cells at x -180, 0, 180 on the upper row and two at -100, 100 on the
// lower one; four give two and two. Counts above kMaxSeats are cut to it, so the result can be
// shorter than the caller's list.
std::vector<Vec2> PanelNewItemScript::SeatPositions(size_t count) {
    count = std::min(count, kMaxSeats);
    std::vector<Vec2> seats;
    if (count <= 3) {
        AddRow(seats, count, kOneRowY);
    } else {
        // Two rows: the upper one holds the odd thing out of five.
        size_t upper = (count + 1) / 2;
        AddRow(seats, upper, kUpperRowY);
        AddRow(seats, count - upper, kLowerRowY);
    }
    return seats;
}

// Picks image, size and widget from the item's type, checking the id's range before it goes into a
// path or an array index. A value outside the range falls through to the error log and an empty
// Picture, which ShowItem draws as no image. A field is the exception: an id other than 1 and 2
// gets the third picture.
PanelNewItemScript::Picture PanelNewItemScript::PictureFor(const NewItem& item) const {
    const int id = item.id;
    const std::string& type = item.type;
    if (type == "field") {
        if (id == 1) return {"Level/newitem/field_dat", 150, 80, true};
        if (id == 2) return {"Level/newitem/field_chuong", 180, 90, false};
        return {"Level/newitem/field_chuongca", 120, 120, true};
    }
    if (type == "breed") {
        if (Within(id, 1, 9)) return {"Goods/material/" + std::to_string(id), 120, 120, false};
    } else if (type == "machine") {
        if (Within(id, 1, 4) && Within(item.level, 1, 4))
            return {"Level/newitem/machine_" + std::to_string(id) + "_" + std::to_string(item.level), 150, 150, false};
    } else if (type == "staff") {
        // The staff house's card of the staff member as hired, so the player knows them again there.
        if (Within(id, 1, 4))
            return {std::string("Town/fullavatarStaff/") + kStaffNames[static_cast<size_t>(id - 1)] + "1", 81, 110, false};
    } else if (type == "product") {
        if (Within(id, 7, 22)) return {"Goods/product/" + std::to_string(id), 120, 120, false};
    } else if (type == "building") {
        if (Within(id, 0, 5)) return {std::string("Level/newitem/house_") + kHouseNames[static_cast<size_t>(id)], 105, 130, false};
    } else if (id >= 0) {
        // Any other type is a way of doing research: advertising methods are numbered 20 to 29.
        size_t method = static_cast<size_t>(id % 10);
        // The last digit picks the method: id 23 gives methodMultimedia[3], while id 2 gives
        // methodResearchs[2].
        if (Within(id, 20, 29)) {
            if (method < methodMultimedia.size()) return {methodMultimedia[method], 128, 91, false};
        } else if (method < methodResearchs.size()) {
            return {methodResearchs[method], 128, 91, false};
        }
    }
    platform::Log::Error("new-items popup: \"{}\" lists \"{}\" {} level {}, which has no picture", missionState.records.readXML.Path(),
                         type, id, item.level);
    return {};
}

void PanelNewItemScript::Awake() {
    Node& root = GetNode();
    animator_ = ComponentAt<platform::Animator>(root, "Main");
    for (size_t i = 0; i < kMaxSeats; ++i) {
        std::string cell = "Main/Items/Item" + std::to_string(i);
        listItems[i] = root.FindRequired(cell);
        listTextures[i] = ComponentAt<platform::Sprite>(root, cell + "/Texture");
        listSprites[i] = ComponentAt<platform::Sprite>(root, cell + "/Sprite");
        listLabels[i] = ComponentAt<platform::Label>(root, cell + "/Badge/Label");
    }
    // The three slots after the badges hold title, subtitle and close caption; ChangeLanguage
    // fills them in that same order.
    listLabels[kMaxSeats] = ComponentAt<platform::Label>(root, "Main/Title/Label");
    listLabels[kMaxSeats + 1] = ComponentAt<platform::Label>(root, "Main/Subtitle");
    listLabels[kMaxSeats + 2] = ComponentAt<platform::Label>(root, "Main/Ok/Label");
    // The level controller creates the popup for this mission's list; a caller may show another.
    SetDataShow(missionState.records.itemsInNew, CommonObjectScript::Instance());
    ShowDialog();
}

void PanelNewItemScript::PlayOpening() { FinishShow(); }

void PanelNewItemScript::PlayClosing() {
    if (animator_)
        animator_->Play("EndShowNewItem");
    else
        EndShowNewItem();
}

// In other languages the captions keep the text they came with; ischangeLanguage stops a second
// rewrite.
void PanelNewItemScript::Start() {
    if (LanguageTables::IsVietnamese(profileState.player.language) && !ischangeLanguage) ChangeLanguage();
}

void PanelNewItemScript::ChangeLanguage() {
    ischangeLanguage = true;
    for (size_t i = 0; i < kMaxSeats; ++i)
        if (listLabels[i]) listLabels[i]->SetText(LanguageTables::TextIn(true, TextKey::New_item_new));
    const char* keys[] = {TextKey::New_item_title, TextKey::New_item_unlocked, TextKey::New_item_close};
    for (size_t i = 0; i < std::size(keys); ++i)
        if (auto* label = listLabels[kMaxSeats + i]) label->SetText(LanguageTables::TextIn(true, keys[i]));
}

void PanelNewItemScript::SetDataShow(const std::vector<NewItem>& datas, CommonObjectScript* commonObject) {
    common = commonObject;
    if (datas.size() > kMaxSeats)
        platform::Log::Warning("new-items popup: {} things unlocked, the first {} are shown", datas.size(), kMaxSeats);
    std::vector<Vec2> seats = SeatPositions(datas.size());
    countSeat = static_cast<int>(seats.size());
    for (size_t i = 0; i < kMaxSeats; ++i) {
        Node* cell = listItems[i].Get();
        if (!cell) continue;
        // Cells beyond the list are switched off, so a shorter list shown later leaves none of the
        // earlier cells visible.
        cell->SetActive(i < seats.size());
        if (i >= seats.size()) continue;
        cell->position = {seats[i].x, seats[i].y, cell->position.z};
        ShowItem(i, datas[i]);
    }
}

void PanelNewItemScript::ShowItem(size_t seat, const NewItem& item) {
    Picture picture = PictureFor(item);
    platform::Sprite* shown = picture.sprite ? listSprites[seat] : listTextures[seat];
    // Both widgets get the size, but only the chosen one is active, and neither is when the image
    // is empty.
    for (platform::Sprite* widget : {listTextures[seat], listSprites[seat]}) {
        if (!widget) continue;
        widget->GetNode().SetActive(widget == shown && !picture.image.empty());
        widget->width = picture.width;
        widget->height = picture.height;
    }
    if (shown && !picture.image.empty()) shown->SetImage(picture.image);
}

void PanelNewItemScript::OkButton() { HideDialog(); }

// Reached at the end of the closing animation, or straight from PlayClosing without an animator.
// Destroy comes last because the steps before it still use this object.
void PanelNewItemScript::EndShowNewItem() {
    if (common) common->isOpennew = false;
    FinishHide();
    GetNode().Destroy();
}
