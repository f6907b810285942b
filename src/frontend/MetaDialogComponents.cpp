/*
 * Ties the dialog and list-item classes to the names by which the component registry knows them.
 * Each Register call pairs a C++ type with a string, and the chained Handler calls pair further
 * strings with member functions of that type. The strings are separate from the C++ identifiers,
 * so renaming a class or method leaves the registered name as it was, and changing a string breaks
 * whatever refers to it. The work is split into three groups that share no type, and one public
 * function runs them in turn.
 */
#include "frontend/MetaDialogComponents.hpp"

#include "frontend/AchievementInGameControl.hpp"
#include "frontend/DialogAchievementPanel.hpp"
#include "frontend/DialogAskResult.hpp"
#include "frontend/DialogDailyGift.hpp"
#include "frontend/DialogHelp.hpp"
#include "frontend/DialogInfo.hpp"
#include "frontend/DialogMission.hpp"
#include "frontend/DialogMissionLeft.hpp"
#include "frontend/DialogMissionMid.hpp"
#include "frontend/DialogMissionRight.hpp"
#include "frontend/DialogRefill.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/DialogSetting.hpp"
#include "frontend/DialogShare.hpp"
#include "frontend/DialogShopPanel.hpp"
#include "frontend/DialogSpecialGift.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/ItemAchievement.hpp"
#include "frontend/ItemDailyGift.hpp"
#include "frontend/ItemPowerUp.hpp"
#include "frontend/ItemRequireMission.hpp"
#include "frontend/ItemShop.hpp"
#include "frontend/ItemTask.hpp"
#include "frontend/PopupAchievement.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

namespace {
// Covers what is opened from the mission map: the mission dialog with its left, middle and right
// parts, the power-up and requirement items inside it, and the shop panel with its items.
void RegisterMap() {
    ComponentRegistry::Register<DialogMission>("DialogMission")
        .Handler("StartButton", &DialogMission::StartButton)
        .Handler("ShopButton", &DialogMission::ShopButton)
        .Handler("LoginButton", &DialogMission::LoginButton)
        .Handler("ButtonBlack", &DialogMission::ButtonBlack)
        .Handler("HideDialogMission", &DialogMission::HideDialogMission);
    // Registered without handlers, as the middle part and the requirement item are: the type can
    // be looked up by name, but no method of it can be reached by a handler name.
    ComponentRegistry::Register<DialogMissionLeft>("DialogMissionLeft");
    ComponentRegistry::Register<DialogMissionMid>("DialogMissionMid");
    ComponentRegistry::Register<DialogMissionRight>("DialogMissionRight").Handler("BuyButton", &DialogMissionRight::BuyButton);
    ComponentRegistry::Register<ItemPowerUp>("ItemPowerUp").Handler("ButtonSelect", &ItemPowerUp::ButtonSelect);
    ComponentRegistry::Register<ItemRequireMission>("ItemRequireMission");
    ComponentRegistry::Register<DialogShopPanel>("DialogShopPanel")
        .Handler("BuyButton", &DialogShopPanel::BuyButton)
        .Handler("Close", &DialogShopPanel::Close);
    ComponentRegistry::Register<ItemShop>("ItemShop").Handler("ButtonSelect", &ItemShop::ButtonSelect);
}

// Covers the dialogs around a played level: the target list and its rows, the question before the
// result, and the result itself. The target list also exposes Show, so it can be opened by a
// handler name as well as closed.
void RegisterPlay() {
    ComponentRegistry::Register<DialogTask>("DialogTask")
        .Handler("Show", &DialogTask::Show)
        .Handler("HideButton", &DialogTask::HideButton)
        .Handler("FinishButton", &DialogTask::FinishButton);
    ComponentRegistry::Register<ItemTask>("ItemTask");
    ComponentRegistry::Register<DialogAskResult>("DialogAskResult")
        .Handler("ButtonOk", &DialogAskResult::ButtonOk)
        .Handler("ButtonCancel", &DialogAskResult::ButtonCancel);
    ComponentRegistry::Register<DialogResult>("DialogResult")
        .Handler("OkButton", &DialogResult::OkButton)
        .Handler("TryAgainButton", &DialogResult::TryAgainButton);
}

// Covers the dialogs that do not belong to a single mission. Several types here use the same
// handler name, such as Close or ButtonGet; this works because a handler is attached to the type
// whose Register call it follows.
void RegisterMeta() {
    ComponentRegistry::Register<DialogRefill>("DialogRefill")
        .Handler("ButtonRefill", &DialogRefill::ButtonRefill)
        .Handler("ButtonAskFriends", &DialogRefill::ButtonAskFriends)
        .Handler("Close", &DialogRefill::Close);
    ComponentRegistry::Register<DialogDailyGift>("DialogDailyGift").Handler("Close", &DialogDailyGift::Close);
    ComponentRegistry::Register<ItemDailyGift>("ItemDailyGift").Handler("ButtonGet", &ItemDailyGift::ButtonGet);
    // The handler name "getGift" starts with a small letter although the method is GetGift. The
    // string is what must match, so the two spellings have to stay different unless the users of
    // the name change too.
    ComponentRegistry::Register<DialogSpecialGift>("DialogSpecialGift")
        .Handler("getGift", &DialogSpecialGift::GetGift)
        .Handler("Close", &DialogSpecialGift::Close);
    ComponentRegistry::Register<DialogAchievementPanel>("DialogAchievementPanel").Handler("Close", &DialogAchievementPanel::Close);
    ComponentRegistry::Register<ItemAchievement>("ItemAchievement").Handler("ButtonGet", &ItemAchievement::ButtonGet);
    ComponentRegistry::Register<AchievementInGameControl>("AchievementInGameControl");
    ComponentRegistry::Register<PopupAchievement>("PopupAchievement");
    ComponentRegistry::Register<DialogSetting>("DialogSetting")
        .Handler("ShowDialogSetting", &DialogSetting::ShowDialogSetting)
        .Handler("HideDialogSetting", &DialogSetting::HideDialogSetting)
        .Handler("LanguageButton", &DialogSetting::LanguageButton)
        .Handler("MusicButton", &DialogSetting::MusicButton)
        .Handler("SoundButton", &DialogSetting::SoundButton)
        .Handler("ButtonHelp", &DialogSetting::ButtonHelp)
        .Handler("ButtonInfo", &DialogSetting::ButtonInfo)
        .Handler("ButtonBook", &DialogSetting::ButtonBook)
        .Handler("ButtonFB", &DialogSetting::ButtonFB);
    ComponentRegistry::Register<DialogShare>("DialogShare")
        .Handler("ButtonRate", &DialogShare::ButtonRate)
        .Handler("ButtonNothank", &DialogShare::ButtonNothank);
    ComponentRegistry::Register<DialogInfo>("DialogInfo").Handler("Close", &DialogInfo::Close);
    ComponentRegistry::Register<DialogHelp>("DialogHelp")
        .Handler("Close", &DialogHelp::Close)
        .Handler("NextButton", &DialogHelp::NextButton)
        .Handler("PreviousButton", &DialogHelp::PreviousButton);
}
}  // namespace

// Has to run before anything looks up one of these components by its name. A new dialog belongs in
// one of the three groups, under a name that is not used yet.
void RegisterMetaDialogComponents() {
    RegisterMap();
    RegisterPlay();
    RegisterMeta();
}
