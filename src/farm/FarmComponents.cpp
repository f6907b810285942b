/*
 * Ties the farm's component classes to the text names they are looked up by, and gives three of
 * them named click handlers. RegisterFarmComponents makes the entries in one pass and keeps no
 * state of its own.
 */
#include "farm/FarmComponents.hpp"

#include "farm/CameraControllerScript.hpp"
#include "farm/FarmCenterScript.hpp"
#include "farm/FarmUpgradeImageScript.hpp"
#include "farm/FasterButtonScript.hpp"
#include "farm/HarvestPlantScript.hpp"
#include "farm/PlantControlScript.hpp"
#include "farm/PopupImproveField.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

void RegisterFarmComponents() {
    ComponentRegistry::Register<FarmCenterScript>("FarmCenterScript");
    ComponentRegistry::Register<PlantControlScript>("PlantControlScript")
        .Handler("BG_Click", &PlantControlScript::BG_Click)
        .Handler("Faster_Click", &PlantControlScript::Faster_Click);
    // The registered text has a small "c" in "controller", unlike the class name; a lookup by name
    // has to use exactly this spelling.
    ComponentRegistry::Register<CameraControllerScript>("CameracontrollerScript");
    ComponentRegistry::Register<HarvestPlantScript>("HarvestPlantScript");
    ComponentRegistry::Register<FarmUpgradeImageScript>("FarmUpgradeImageScript");
    ComponentRegistry::Register<FasterButtonScript>("FasterButtonScript").Handler("Clickme", &FasterButtonScript::Clickme);
    ComponentRegistry::Register<PopupImproveField>("PopupImproveField")
        .Handler("OK_Click", &PopupImproveField::OK_Click)
        .Handler("Cancel_Click", &PopupImproveField::Cancel_Click);
}
