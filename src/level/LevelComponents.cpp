/*
 * Enters the level's component types in the registry under string names, together with the member
 * functions that can be reached by name. The frame controller, weather icon and storage are
 * entered directly, and two further calls add the panels, effects and cameras.
 */
#include "level/LevelComponents.hpp"

#include "level/CameraComponents.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/IconWeatherController.hpp"
#include "level/LevelPanelComponents.hpp"
#include "level/StorageController.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

void RegisterLevelComponents() {
    using C = CommonObjectScript;
    // The compiler checks the member pointers but not the strings, so a misspelt handler name
    // still builds.
    ComponentRegistry::Register<C>("CommonObjectScript")
        .Handler("Farm_Click", &C::Farm_Click)
        .Handler("Shop_Click", &C::Shop_Click)
        .Handler("Factory_Click", &C::Factory_Click)
        .Handler("City_Click", &C::City_Click)
        .Handler("Task_Click", &C::Task_Click)
        .Handler("Storage_Click", &C::Storage_Click)
        .Handler("Result_Click", &C::Result_Click)
        .Handler("MoreDiamond_Click", &C::MoreDiamond_Click)
        .Handler("Pause_Click", &C::Pause_Click);
    ComponentRegistry::Register<IconWeatherController>("IconWeatherController");
    ComponentRegistry::Register<StorageController>("StorageController")
        .Handler("Material_Click", &StorageController::Material_Click)
        .Handler("Product_Click", &StorageController::Product_Click)
        .Handler("Close_Click", &StorageController::Close_Click)
        .Handler("DeActive", &StorageController::DeActive);
    RegisterLevelPanelComponents();
    RegisterCameraComponents();
}
