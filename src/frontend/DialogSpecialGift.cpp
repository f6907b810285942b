/*
 * Decides on entering the map whether to offer the weekend diamonds, tease them or stay silent,
 * and pays a claim. Start() compares today with the date kept in the preferences and sets
 * isAvailable before ShowDialog(), which shows the claim button by it. GetGift() pays and moves
 * the stored date forward, which closes the gift for that weekend. Dates are kept as
 * day-month-year text and compared as seconds.
 */
#include "frontend/DialogSpecialGift.hpp"

#include <charconv>
#include <vector>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/GiftCalendar.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Random.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
// The tm structure counts months from 0 and years from 1900, so 9-2-2015 is held as 9, 1 and 115.
// mktime() fills in the weekday, works out daylight saving because of the -1, and carries days
// that are too large: 31-2-2015 becomes 3 March.
std::tm Date(int day, int month, int year) {
    std::tm date{};
    date.tm_mday = day;
    date.tm_mon = month - 1;
    date.tm_year = year - 1900;
    date.tm_isdst = -1;
    std::mktime(&date);
    return date;
}

// Takes a copy because mktime() may rewrite the structure it is given.
std::time_t Seconds(std::tm date) { return std::mktime(&date); }

// The end of the launch promotion.
const std::tm& PromotionEnd() {
    static const std::tm end = Date(9, 2, 2015);
    return end;
}
}  // namespace

std::string DialogSpecialGift::FormatDate(const std::tm& date) {
    return std::to_string(date.tm_mday) + "-" + std::to_string(date.tm_mon + 1) + "-" + std::to_string(date.tm_year + 1900);
}

// The text is cut at its dashes, and each piece must be a number to its last character. "2-2-2015"
// gives three parts; an empty text, "2-x-2015" or a fourth part ends in the error branch below.
std::tm DialogSpecialGift::ParseDate(const std::string& text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t dash = text.find('-', start);
        if (dash == std::string::npos) dash = text.size();
        int value = 0;
        auto [end, error] = std::from_chars(text.data() + start, text.data() + dash, value);
        if (error != std::errc() || end != text.data() + dash) break;
        parts.push_back(value);
        start = dash + 1;
    }
    if (parts.size() != 3 || parts[0] < 1 || parts[0] > 31 || parts[1] < 1 || parts[1] > 12) {
        platform::Log::Error("the weekend gift's date \"{}\" is not a day-month-year; it reads as {}", text, kDefaultDate);
        // The default is parsed in place of a bad text. Should the default itself be refused, a
        // fixed date is returned, because parsing it again would recurse without end.
        return text == kDefaultDate ? Date(2, 2, 2015) : ParseDate(kDefaultDate);
    }
    return Date(parts[0], parts[1], parts[2]);
}

// The comparison is strict, so midnight at the start of 9-2-2015 already pays 10.
int DialogSpecialGift::Amount(const std::tm& when) { return Seconds(when) < Seconds(PromotionEnd()) ? 50 : 10; }

void DialogSpecialGift::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "Black", false);
}

// Saturday is 6 and Sunday 0. With 9-2-2015 stored, Sunday the 8th is not later and nothing opens,
// while Saturday the 14th is and the gift can be claimed.
void DialogSpecialGift::Start() {
    oldtimer_ = ParseDate(platform::Preferences::GetString(kKey, kDefaultDate));
    timer_ = GiftCalendar::Today();
    if (timer_.tm_wday == 6 || timer_.tm_wday == 0) {
        if (Seconds(timer_) <= Seconds(oldtimer_)) return;
        isAvailable = true;
        ShowDialog();
        return;
    }
    if (frontendState.specialGiftShown) return;
    // For an even draw, remainders below 30 come up about 31 times in 100, since the range ends
    // partway through a hundred. A failed draw also sets the flag, so the teaser is not drawn for
    // again while it stays set.
    if (platform::Random::Range(0, 1249) % 100 >= 30) {
        frontendState.specialGiftShown = true;
        return;
    }
    isAvailable = false;
    ShowDialog();
}

void DialogSpecialGift::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    // A year of 0 means Start() has not filled in the date yet.
    if (timer_.tm_year == 0) timer_ = GiftCalendar::Today();
    bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    if (Node* picture = GetNode().FindRequired("Main/Bg1"))
        if (auto* sprite = picture->GetComponent<platform::Sprite>())
            sprite->SetImage(std::string("Mission/SpecialGiftWeeken/event-") + (vietnamese ? "vie" : "eng"));
    DialogMotion::Show(GetNode(), "Black", true);
    const bool promotion = Seconds(timer_) < Seconds(PromotionEnd());
    DialogMotion::SetText(GetNode(), "Main/Diamond", std::to_string(Amount(timer_)));
    DialogMotion::Show(GetNode(), "Main/Get", isAvailable);
    DialogMotion::SetText(GetNode(), "Main/Get/Label", LanguageTables::TextIn(vietnamese, TextKey::Get));
    DialogMotion::SetText(GetNode(), "Main/Info",
                          !promotion ? LanguageTables::Text(isAvailable ? TextKey::Weekend_gift_detail : TextKey::Weekend_gift_teaser)
                                     : LanguageTables::TextIn(vietnamese, TextKey::Weekend_gift_event));
    if (Node* amount = GetNode().FindRequired("Main/Diamond")) amount->position = {vietnamese ? 30.0f : 0.0f, 80, 0};
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogSpecialGift::GetGift() {
    if (!isAvailable) return;
    AudioControl::DPlaySound(SoundName::Click1);
    // The diamonds and the date that closes this weekend's gift are one change.
    platform::Preferences::Transaction claim;
    // The sum comes from the same timer_ that ShowDialog() used, so the player gets the number on
    // the screen.
    VariableSystem::AddDiamond(Amount(timer_));
    platform::Preferences::SetString(kKey, FormatDate(GiftCalendar::MondayAfter(timer_)));
    // Cleared at once, so another press while the dialog is closing pays nothing.
    isAvailable = false;
    frontendState.specialGiftShown = true;
    HideDialog();
}

void DialogSpecialGift::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "Black", false);
        // A claimable gift closed without claiming leaves the flag alone; a closed teaser sets it,
        // which keeps Start() from showing it again.
        if (!isAvailable) frontendState.specialGiftShown = true;
        if (callBackHideDialog) callBackHideDialog();
    });
}
