#include "farm/FarmComponents.hpp"

#include "farm/CameracontrollerScript.hpp"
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
    ComponentRegistry::Register<PlantControlScript>("PlantControlScript");
    ComponentRegistry::RegisterHandler<PlantControlScript>("PlantControlScript", "BG_Click", &PlantControlScript::BG_Click);
    ComponentRegistry::RegisterHandler<PlantControlScript>("PlantControlScript", "Faster_Click", &PlantControlScript::Faster_Click);
    ComponentRegistry::Register<CameracontrollerScript>("CameracontrollerScript");
    ComponentRegistry::Register<HarvestPlantScript>("HarvestPlantScript");
    ComponentRegistry::Register<FarmUpgradeImageScript>("FarmUpgradeImageScript");
    ComponentRegistry::Register<FasterButtonScript>("FasterButtonScript");
    ComponentRegistry::RegisterHandler<FasterButtonScript>("FasterButtonScript", "Clickme", &FasterButtonScript::Clickme);
    ComponentRegistry::Register<PopupImproveField>("PopupImproveField");
    for (auto [name, method] : {std::pair{"OK_Click", &PopupImproveField::OK_Click}, std::pair{"Cancel_Click", &PopupImproveField::Cancel_Click},
                                std::pair{"DeActive", &PopupImproveField::DeActive}})
        ComponentRegistry::RegisterHandler<PopupImproveField>("PopupImproveField", name, method);
}

void ResetFarmStatics() {
    FarmCenterScript::ResetStatics();
    PlantControlScript::ResetStatics();
}
