#include "frontend/DialogDailyGift.hpp"

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "frontend/BoolArrayPref.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/GiftCalendar.hpp"
#include "frontend/ItemDailyGift.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"

using platform::Node;
using platform::Preferences;

void DialogDailyGift::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "Black", false);
}

void DialogDailyGift::Start() {
    frontendState.dailyGiftHasGift = false;
    const std::tm today = GiftCalendar::Today();
    const int day = today.tm_yday + 1;
    const int year = today.tm_year + 1900;
    if (!Preferences::HasKey(key_start_day)) {
        Preferences::Transaction firstDay;
        Preferences::SetInt(key_start_day, day);
        Preferences::SetInt(key_start_year, year);
    }
    openSlots = GiftCalendar::OpenSlots(Preferences::GetInt(key_start_day), Preferences::GetInt(key_start_year), day, year);
    if (!Preferences::HasKey(key_data_daily_gift)) BoolArrayPref::Set(key_data_daily_gift, std::vector<bool>(GiftCalendar::kSlots, false));
    auto flags = BoolArrayPref::Get(key_data_daily_gift);
    Node* grid = GetNode().FindRequired("Main/Scroll View/Grid");
    for (int i = 0; grid && i < openSlots; ++i) {
        // A flag the stored text lost counts as not claimed.
        bool claimed = static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)];
        if (Node* slot = grid->Find(std::to_string(i + 1)))
            if (auto* item = slot->GetComponent<ItemDailyGift>()) item->SetData(claimed);
        if (!claimed) frontendState.dailyGiftHasGift = true;
    }
    if (frontendState.dailyGiftHasGift && frontendState.startMenu.showGift) {
        frontendState.startMenu.showGift = false;
        ShowDialog();
    }
}

void DialogDailyGift::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    DialogMotion::Show(GetNode(), "Black", true);
    DialogMotion::SetText(GetNode(), "Main/Logo/Title", LanguageTables::Text(TextKey::DAILY_GIFT));
    if (Node* grid = GetNode().FindRequired("Main/Scroll View/Grid")) {
        int k = 0;
        for (const auto& slot : grid->Children()) {
            ++k;
            DialogMotion::SetText(*slot, "Day", LanguageTables::Text(TextKey::Day) + " " + std::to_string(k));
            DialogMotion::SetText(*slot, "ButtonGet/Label", LanguageTables::Text(TextKey::Get));
        }
    }
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogDailyGift::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "Black", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}
