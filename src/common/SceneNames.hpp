#pragma once

#include <array>

/// The scenes the code loads or asks for by name (assets/Scenes/NAME.xml).
namespace SceneName {
inline constexpr const char* LoadingScene = "LoadingScene";
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Mission = "Mission";
inline constexpr const char* Farm = "Farm";
inline constexpr const char* Factory = "Factory";
inline constexpr const char* Store = "Store";
inline constexpr const char* Town = "Town";
inline constexpr const char* VillageResearch = "VilageResearch";

/// Every name above, for the content test.
inline constexpr std::array All{LoadingScene, Menu, Mission, Farm, Factory, Store, Town, VillageResearch};
}  // namespace SceneName
