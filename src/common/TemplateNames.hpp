#pragma once

#include <array>
#include <string>
#include <string_view>

/// The templates the code makes by resource path (assets/PATH.xml).
namespace TemplateName {
inline constexpr const char* DialogConfirm = "Common/DialogConfirm";
inline constexpr const char* PanelNewItem = "Common/PanelNewItem";
inline constexpr const char* AddValue = "Level/Effects/AddValue";
inline constexpr const char* CoinEfect = "Level/Effects/CoinEfect";
inline constexpr const char* CoinsFall = "Level/Effects/CoinsFall";
inline constexpr const char* DiamondEffect = "Level/Effects/DiamondEffect";
inline constexpr const char* DiamondFall = "Level/Effects/DiamondFall";
inline constexpr const char* DiamondPay = "Level/Effects/DiamondPay";
inline constexpr const char* Fireworks = "Level/Effects/Fireworks";
inline constexpr const char* FactoryScenesController = "Factory/CommonFactoryPrefabs/FactoryScenesController";
inline constexpr const char* MachineIconFail = "Factory/Machine/IconFail";
inline constexpr const char* MachineRePair = "Factory/Machine/RePair";
inline constexpr const char* Product = "Factory/Product/Product";
inline constexpr const char* PriceCount = "Factory/Button/Prefabs/Count";
inline constexpr const char* HarvestPlant = "Farm/HarvestPlant";
inline constexpr const char* DialogResult = "Common/DialogResult";
inline constexpr const char* PopupAchievement = "Common/PopupAchievement";
inline constexpr const char* ItemTask = "Mission/ItemTask";
inline constexpr const char* ItemRequireMission = "Mission/ItemRequireMission";
inline constexpr const char* SubDiamond = "Mission/SubDiamond";
inline constexpr const char* ItemShop = "Mission/ItemShop";
inline constexpr const char* ItemAchievement = "Mission/ItemAchievement";
inline constexpr const char* DialogSetting = "Mission/DialogSetting";
inline constexpr const char* DialogInfo = "Mission/DialogInfo";
inline constexpr const char* DialogShare = "Mission/DialogShare";
inline constexpr const char* DialogHelp = "Mission/DialogHelp";
inline constexpr const char* DialogInapp = "Mission/DialogInapp";
inline constexpr const char* ItemReceive = "Mission/ItemReceive";
inline constexpr const char* ItemSelectFriend = "Mission/ItemSelectFriend";
inline constexpr const char* UIShopDetail = "Mission/UIShopDetail";
inline constexpr const char* PanelHelp = "Common/PanelHelp";

/// Every name above, for the content test.
inline constexpr std::array All{DialogConfirm,   PanelNewItem,     AddValue,      CoinEfect,          CoinsFall,
                                DiamondEffect,   DiamondFall,      DiamondPay,    Fireworks,          FactoryScenesController,
                                MachineIconFail, MachineRePair,    Product,       PriceCount,         HarvestPlant,
                                DialogResult,    PopupAchievement, ItemTask,      ItemRequireMission, SubDiamond,
                                ItemShop,        ItemAchievement,  DialogSetting, DialogInfo,         DialogHelp,
                                DialogShare,     DialogInapp,      ItemReceive,   ItemSelectFriend,   UIShopDetail,
                                PanelHelp};

/// A machine of type t (1 to 4): this followed by t.
inline constexpr const char* MachinePrefix = "Factory/Machine/Machine";
/// The materials leaving storage for a recipe of n kinds (1 or 2): this followed by n.
inline constexpr const char* MaterialFallPrefix = "Factory/Material/MaterialFall0";
inline constexpr int kRecipeKindsMax = 2;
/// A farm animal in its pen or pond: this followed by the breed's name ("chicken" ... "shrimp").
inline constexpr const char* FarmBreedPrefix = "Farm/Breed/";
/// The farm's foreground at a scenery stage: this followed by 10, 11, 12, 20 or 21.
inline constexpr const char* FarmForegroundPrefix = "Farm/GroundUpgrade/GroundObjectLv";

/// The tutorial's pointers (TutorialPointer): "Help/" followed by the pointer's kind.
inline constexpr std::array HelpPointerKinds{"CircleHelp", "HandHelp", "HandTapHelp"};
inline std::string HelpPointer(std::string_view kind) { return "Help/" + std::string(kind); }
}  // namespace TemplateName
