/*
 * Fills two lists from the social inbox each time the dialog opens and shows one of them at a
 * time. ShowDialog sorts the records by kind into the receive and request grids; isInbox says
 * which grid is visible, and ShowRows uses it to lay out that grid and show the empty text. Rows
 * get a callback to ShowRows, so the list can close up when one goes. Rows are thrown away on
 * closing and again before filling, so none carry over between openings.
 */
#include "frontend/DialogMessage.hpp"

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/ItemReceive.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Grid.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;

namespace {
constexpr const char* kReceiveGrid = "Main/ScrollView/GridReceive";
constexpr const char* kRequestGrid = "Main/ScrollView/GridRequest";
// The tab not shown stands back.
constexpr float kTabBehindAlpha = 0.55f;
}  // namespace

void DialogMessage::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogMessage::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    Node& root = GetNode();
    DialogMotion::SetText(root, "Main/Logo/name", LanguageTables::Text(TextKey::MESSAGE));
    DialogMotion::SetText(root, "Main/Receive/Label", LanguageTables::Text(TextKey::Inbox_receive));
    DialogMotion::SetText(root, "Main/Request/Label", LanguageTables::Text(TextKey::Inbox_request));
    RemoveAllItem();
    std::size_t rows = 0;
    for (const SocialRequest& record : SocialService::Current().Inbox()) {
        // Only rows really added count towards the limit; a record of an unknown kind is logged
        // and passed over without using up a place.
        if (rows == kMostRows) break;
        if (record.kind == "SendLife")
            AddItemReceive(record);
        else if (record.kind == "AskLife")
            AddItemRequest(record);
        else {
            platform::Log::Warning("an inbox request of the kind \"{}\" is not shown", record.kind);
            continue;
        }
        ++rows;
    }
    DialogMotion::Show(root, "BgBlack", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
    // Opens on the receive tab, whichever was shown last. It also lays the rows out for that tab,
    // since the calls made while filling used the old isInbox.
    ShowTab(true);
}

void DialogMessage::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        RemoveAllItem();
        if (callBackHideDialog) callBackHideDialog();
    });
}

void DialogMessage::ReceiveButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    ShowTab(true);
}

void DialogMessage::RequestButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    ShowTab(false);
}

void DialogMessage::AddItemReceive(const SocialRequest& record) { AddItem(kReceiveGrid, record); }

void DialogMessage::AddItemRequest(const SocialRequest& record) { AddItem(kRequestGrid, record); }

void DialogMessage::AddItem(const char* gridPath, const SocialRequest& record) {
    Node* grid = GetNode().FindRequired(gridPath);
    if (!grid) return;
    Node* row = platform::SceneLoader::Instantiate(ItemReceive::kTemplate, grid);
    // Counted after the new row is in the grid, so the first row of an empty grid is "Row1".
    row->name = "Row" + std::to_string(RowsIn(gridPath));
    if (auto* item = row->GetComponent<ItemReceive>()) item->SetData(record, [this] { ShowRows(); });
    ShowRows();
}

// Empties both grids, not just the visible one. Destroyed rows may still be listed among the
// children for a while, which is why RowsIn skips them.
void DialogMessage::RemoveAllItem() {
    for (const char* path : {kReceiveGrid, kRequestGrid})
        if (Node* grid = GetNode().FindRequired(path))
            for (const auto& row : grid->Children()) row->Destroy();
}

// The one place that changes isInbox, together with the grids and tab shades that must agree with
// it. The scroll goes back to its start because the two lists differ in length.
void DialogMessage::ShowTab(bool receive) {
    isInbox = receive;
    Node& root = GetNode();
    DialogMotion::Show(root, kReceiveGrid, receive);
    DialogMotion::Show(root, kRequestGrid, !receive);
    if (Node* tab = root.FindRequired("Main/Receive")) tab->alpha = receive ? 1 : kTabBehindAlpha;
    if (Node* tab = root.FindRequired("Main/Request")) tab->alpha = receive ? kTabBehindAlpha : 1;
    DialogMotion::ResetScroll(root, "Main/ScrollView");
    ShowRows();
}

void DialogMessage::ShowRows() {
    const char* shown = isInbox ? kReceiveGrid : kRequestGrid;
    if (Node* grid = GetNode().FindRequired(shown))
        if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
    // Judged on the shown grid alone: an empty request tab says so even when the receive tab has
    // rows.
    const bool empty = RowsIn(shown) == 0;
    DialogMotion::Show(GetNode(), "Main/StateInbox", empty);
    if (empty) DialogMotion::SetText(GetNode(), "Main/StateInbox", LanguageTables::Text(TextKey::Inbox_empty));
}

// Counts live rows only; a missing grid counts as 0.
int DialogMessage::RowsIn(const char* gridPath) {
    int rows = 0;
    if (Node* grid = GetNode().FindRequired(gridPath))
        for (const auto& row : grid->Children())
            if (!row->IsDestroyed()) ++rows;
    return rows;
}
