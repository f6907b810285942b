#include "frontend/FrontendComponents.hpp"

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
#include "frontend/DialogShopPanel.hpp"
#include "frontend/DialogSpecialGift.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/ItemAchievement.hpp"
#include "frontend/ItemDailyGift.hpp"
#include "frontend/ItemPowerUp.hpp"
#include "frontend/ItemRequireMission.hpp"
#include "frontend/ItemShop.hpp"
#include "frontend/ItemTask.hpp"
#include "frontend/MissionControl.hpp"
#include "frontend/PopupAchievement.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

namespace {
template <typename T>
void Handlers(const char* type, std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
    ComponentRegistry::Register<T>(type);
    for (auto [name, method] : methods) ComponentRegistry::RegisterHandler<T>(type, name, method);
}

void RegisterMap() {
    using M = MissionControl;
    for (auto [name, method] : {std::pair{"AddHeartButton", &M::AddHeartButton}, std::pair{"AddDiamondButton", &M::AddDiamondButton},
                                std::pair{"SettingButton", &M::SettingButton}, std::pair{"ButtonAchievement", &M::ButtonAchievement},
                                std::pair{"ButtonDailyGift", &M::ButtonDailyGift}, std::pair{"ButtonSpecialGift", &M::ButtonSpecialGift},
                                std::pair{"LoginButton", &M::LoginButton}})
        ComponentRegistry::RegisterHandler<M>("MissionControl", name, method);
    Handlers<DialogMission>("DialogMission", {{"StartButton", &DialogMission::StartButton},
                                              {"ShopButton", &DialogMission::ShopButton},
                                              {"LoginButton", &DialogMission::LoginButton},
                                              {"ButtonBlack", &DialogMission::ButtonBlack},
                                              {"HideDialogMission", &DialogMission::HideDialogMission}});
    Handlers<DialogMissionLeft>("DialogMissionLeft", {});
    Handlers<DialogMissionMid>("DialogMissionMid", {});
    Handlers<DialogMissionRight>("DialogMissionRight", {{"BuyButton", &DialogMissionRight::BuyButton}});
    Handlers<ItemPowerUp>("ItemPowerUp", {{"ButtonSelect", &ItemPowerUp::ButtonSelect}});
    Handlers<ItemRequireMission>("ItemRequireMission", {});
    Handlers<DialogShopPanel>("DialogShopPanel", {{"BuyButton", &DialogShopPanel::BuyButton}, {"Close", &DialogShopPanel::Close}});
    Handlers<ItemShop>("ItemShop", {{"ButtonSelect", &ItemShop::ButtonSelect}});
}

void RegisterPlay() {
    Handlers<DialogTask>("DialogTask", {{"Show", &DialogTask::Show}, {"HideButton", &DialogTask::HideButton}});
    Handlers<ItemTask>("ItemTask", {});
    Handlers<DialogAskResult>("DialogAskResult", {{"ButtonOk", &DialogAskResult::ButtonOk}, {"ButtonCancel", &DialogAskResult::ButtonCancel}});
    Handlers<DialogResult>("DialogResult", {{"OkButton", &DialogResult::OkButton}, {"TryAgainButton", &DialogResult::TryAgainButton}});
}

void RegisterMeta() {
    Handlers<DialogRefill>("DialogRefill", {{"ButtonRefill", &DialogRefill::ButtonRefill},
                                            {"ButtonAskFriends", &DialogRefill::ButtonAskFriends},
                                            {"Close", &DialogRefill::Close}});
    Handlers<DialogDailyGift>("DialogDailyGift", {{"Close", &DialogDailyGift::Close}});
    Handlers<ItemDailyGift>("ItemDailyGift", {{"ButtonGet", &ItemDailyGift::ButtonGet}});
    Handlers<DialogSpecialGift>("DialogSpecialGift", {{"getGift", &DialogSpecialGift::getGift}, {"Close", &DialogSpecialGift::Close}});
    Handlers<DialogAchievementPanel>("DialogAchievementPanel", {{"Close", &DialogAchievementPanel::Close}});
    Handlers<ItemAchievement>("ItemAchievement", {{"ButtonGet", &ItemAchievement::ButtonGet}});
    Handlers<AchievementInGameControl>("AchievementInGameControl", {});
    Handlers<PopupAchievement>("PopupAchievement", {});
    Handlers<DialogSetting>("DialogSetting", {{"ShowDialogSetting", &DialogSetting::ShowDialogSetting},
                                              {"HideDialogSetting", &DialogSetting::HideDialogSetting},
                                              {"LanguageButton", &DialogSetting::LanguageButton},
                                              {"MusicButton", &DialogSetting::MusicButton},
                                              {"SoundButton", &DialogSetting::SoundButton},
                                              {"ButtonHelp", &DialogSetting::ButtonHelp},
                                              {"ButtonInfo", &DialogSetting::ButtonInfo},
                                              {"ButtonFB", &DialogSetting::ButtonFB}});
    Handlers<DialogInfo>("DialogInfo", {{"Close", &DialogInfo::Close}});
    Handlers<DialogHelp>("DialogHelp", {{"Close", &DialogHelp::Close},
                                        {"NextButton", &DialogHelp::NextButton},
                                        {"PreviousButton", &DialogHelp::PreviousButton}});
}
}  // namespace

void RegisterMetaDialogComponents() {
    RegisterMap();
    RegisterPlay();
    RegisterMeta();
}
