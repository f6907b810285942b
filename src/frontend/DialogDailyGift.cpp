/*
 * Works out at start how many day slots are open and which are claimed, then opens the dialog if
 * one is waiting. Start stores the first-run day and the claim flags in Preferences, takes the
 * open count from GiftCalendar and hands each open slot's flag to its ItemDailyGift. The result is
 * shared through frontendState, where dailyGiftHasGift reports a waiting gift and
 * startMenu.showGift allows the automatic opening. While the dialog shows, UpdateDialog keeps the
 * countdown to midnight current.
 */
#include "frontend/DialogDailyGift.hpp"

#include <fmt/format.h>

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "frontend/BoolArrayPref.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/GiftCalendar.hpp"
#include "frontend/ItemDailyGift.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "profile/ProfileState.hpp"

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
    // Only the day key is tested, so day and year are written in one transaction: a day stored
    // without its year would never be completed here. The day counts from 1, so 1 February has
    // tm_yday 31 and is stored as 32.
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
        // A slot node that is absent or has no ItemDailyGift is skipped, but its unclaimed flag
        // still counts as a waiting gift below.
        if (Node* slot = grid->Find(std::to_string(i + 1)))
            if (auto* item = slot->GetComponent<ItemDailyGift>()) item->SetData(claimed);
        if (!claimed) frontendState.dailyGiftHasGift = true;
    }
    // The permission is used up before the dialog opens, so a later Start that finds showGift
    // still false does not open it again.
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
    // No countdown can equal -1, so the first ShowNextGift after opening writes the text, in the
    // current language.
    shownCountdown_ = -1;
    ShowNextGift();
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogDailyGift::UpdateDialog() {
    if (Show) ShowNextGift();
}

void DialogDailyGift::ShowNextGift() {
    // One more slot opens at each local midnight until all twelve are open.
    const bool more = openSlots < GiftCalendar::kSlots;
    DialogMotion::Show(GetNode(), "Main/NextGift", more);
    if (!more) return;
    const std::tm now = GiftCalendar::Today();
    // At 22:15:30 the day is 80130 seconds old, which leaves 6270 and reads "01:44:30".
    const int left = kSecondsPerDay - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
    // This runs every frame while the dialog shows; the label is rewritten only when the second
    // changes.
    if (left == shownCountdown_) return;
    shownCountdown_ = left;
    const std::string countdown = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
    DialogMotion::SetText(
        GetNode(), "Main/NextGift",
        LanguageTables::TextWithNumber(LanguageTables::IsVietnamese(profileState.player.language), TextKey::Next_gift_in, countdown));
}

void DialogDailyGift::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "Black", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}
