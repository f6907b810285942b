/*
 * Runs one slot of the daily gift calendar. The node's name gives the slot its day, SetData sets
 * whether it can be claimed, and ButtonGet stores the claim, closes the slot and hands out the
 * gift. Awake must have read a valid day before a press has any effect.
 */
#include "frontend/ItemDailyGift.hpp"

#include <charconv>
#include <string>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/BoolArrayPref.hpp"
#include "frontend/BoughtItems.hpp"
#include "frontend/DialogDailyGift.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/GiftCalendar.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/VariableSystem.hpp"

// A slot wakes when the calendar first opens, which may be after its state was set: its marks start
// hidden in the template, not here.
void ItemDailyGift::Awake() {
    const std::string& name = GetNode().name;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name has to be the number: "12" passes, while "3b" stops before its end and "13"
    // is out of range. The id of 0 set below makes ButtonGet refuse the slot.
    if (error != std::errc() || end != name.data() + name.size() || id < 1 || id > GiftCalendar::kSlots) {
        platform::Log::Error("daily gift slot \"{}\" is not named with a day from 1 to 12", GetNode().Path());
        id = 0;
        return;
    }
    DialogMotion::SetText(GetNode(), "Day", LanguageTables::Text(TextKey::Day) + " " + std::to_string(id));
    DialogMotion::SetText(GetNode(), "Reward/Label", "x" + std::to_string(kRewards[static_cast<std::size_t>(id - 1)]));
}

void ItemDailyGift::SetData(bool isFinish) {
    claimable = !isFinish;
    DialogMotion::Show(GetNode(), "Finish", isFinish);
    if (auto* picture = GetNode().GetComponent<platform::Sprite>()) picture->color = {1, 1, 1, 1};
    DialogMotion::Show(GetNode(), "ButtonGet", !isFinish);
    DialogMotion::Show(GetNode(), "Glow", !isFinish);
}

void ItemDailyGift::ButtonGet() {
    // SetData(true) clears claimable during a claim, so a second press pays nothing.
    if (!claimable || id < 1) return;
    AudioControl::DPlaySound(SoundName::Click1);
    // The claimed mark, the gift and its count are one change.
    platform::Preferences::Transaction claim;
    auto flags = BoolArrayPref::Get(DialogDailyGift::key_data_daily_gift);
    // The stored array may be missing or shorter than the calendar, and the write below needs all
    // 12 entries. Day 5 marks flags[4].
    if (flags.size() < GiftCalendar::kSlots) flags.resize(GiftCalendar::kSlots, false);
    flags[static_cast<std::size_t>(id - 1)] = true;
    BoolArrayPref::Set(DialogDailyGift::key_data_daily_gift, flags);
    SetData(true);
    GrantReward(id);
    DialogAchievement::AddDataAchievement(22, 1);
}

// The amounts are written out here, while the slot's label takes its number from kRewards, so a
// changed gift has to be changed in both places.
void ItemDailyGift::GrantReward(int day) {
    switch (day) {
        case 1: VariableSystem::AddDiamond(1); break;
        case 2: DialogShop::Grant(ShopItem::SuperSeeds); break;
        case 3: DialogShop::Grant(ShopItem::AmazingMachine); break;
        case 4: VariableSystem::AddDiamond(2); break;
        case 5: DialogShop::Grant(ShopItem::Radio); break;
        case 6: DialogShop::Grant(ShopItem::SaveMoney); break;
        case 7: DialogShop::Grant(ShopItem::SuperHands); break;
        case 8: VariableSystem::AddDiamond(4); break;
        case 9: missionState.GrantPowerUp(&MissionState::PowerUps::FillRateMeter); break;
        case 10: missionState.GrantPowerUp(&MissionState::PowerUps::PriceDrop); break;
        case 11: missionState.GrantPowerUp(&MissionState::PowerUps::MoreTime); break;
        case 12: VariableSystem::AddDiamond(8); break;
        default: platform::Log::Error("there is no daily gift for day {}", day);
    }
    // Runs after every case, including the days that give only diamonds.
    BoughtItems::Store();
}
