/*
 * Binds the factory's component classes to the names they are registered under, and some of their
 * methods to handler names. The name is a string of its own and in several entries is spelled
 * differently from the class, so renaming a class leaves its entry valid, while changing the
 * string changes the key. Handlers are chained onto the registration they belong to. Classes
 * without a handler here still take part through the virtual methods of Component, such as Awake
 * and Update.
 */
#include "factory/FactoryComponents.hpp"

#include "common/CreateAndControlPanelHelp.hpp"
#include "factory/BackGroundController.hpp"
#include "factory/ButtonBackGroundController.hpp"
#include "factory/ButtonInPopupController.hpp"
#include "factory/ButtonPayController.hpp"
#include "factory/ButtonViewController.hpp"
#include "factory/CircleButtonController.hpp"
#include "factory/ClickBackGround.hpp"
#include "factory/CountController.hpp"
#include "factory/DiamondController.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/FontTextMaterialFall.hpp"
#include "factory/FullQueueController.hpp"
#include "factory/MachineController.hpp"
#include "factory/MaterialFrameController.hpp"
#include "factory/NameMachineController.hpp"
#include "factory/PanelConfirmController.hpp"
#include "factory/PanelConfirmUnlockController.hpp"
#include "factory/ProductController.hpp"
#include "factory/ProductQueueController.hpp"
#include "factory/RepairController.hpp"
#include "factory/TimeLeftMachineController.hpp"
#include "factory/ViewInfoMachineController.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

void RegisterFactoryComponents() {
    ComponentRegistry::Register<FactoryScenesController>("FactoryScenesController");
    ComponentRegistry::Register<MachineController>("MachineController");
    // Registered with a capital P, unlike the class name; the string has to stay exactly as it is.
    ComponentRegistry::Register<RepairController>("RePairController");
    // The handler name "EndCollape" lacks the s that the method name has. It matches the spelling
    // of the trigger "Collape", which starts the shrinking that this handler ends.
    ComponentRegistry::Register<ProductQueueController>("ProductQueueController")
        .Handler("EndCollape", &ProductQueueController::EndCollapse);
    ComponentRegistry::Register<TimeLeftMachineController>("TimeLeftMachineController");
    ComponentRegistry::Register<NameMachineController>("NameMachineController");
    ComponentRegistry::Register<ButtonPayController>("ButtonPayController");
    ComponentRegistry::Register<BackGroundController>("BackGroundController");
    ComponentRegistry::Register<ButtonBackGroundController>("ButtonBackGroundController");
    ComponentRegistry::Register<ClickBackGround>("ClickBackGround");
    // Shares the handler name with the queue display above, but the binding is to this class's own
    // method, so the two collapses end separately.
    ComponentRegistry::Register<ButtonViewController>("ButtonViewController").Handler("EndCollape", &ButtonViewController::EndCollapse);
    ComponentRegistry::Register<ButtonInPopupController>("ButtonInPopupController");
    ComponentRegistry::Register<CircleButtonController>("CicleButtonController");
    ComponentRegistry::Register<CountController>("CountController");
    ComponentRegistry::Register<FullQueueController>("FullQueuController");
    // Both this name and the class name must be searched for when tracing uses, as neither
    // contains the other.
    ComponentRegistry::Register<ViewInfoMachineController>("ViewInforMachineControler");
    ComponentRegistry::Register<MaterialFrameController>("MaterialFrameController");
    ComponentRegistry::Register<FontTextMaterialFall>("FontTextMaterialFall");
    ComponentRegistry::Register<ProductController>("ProductController");
    ComponentRegistry::Register<PanelConfirmController>("PanelComfirmController")
        .Handler("Agree_Click", &PanelConfirmController::Agree_Click)
        .Handler("Cancel_Click", &PanelConfirmController::Cancel_Click)
        .Handler("EndHide", &PanelConfirmController::EndHide);
    // Uses the same three handler names as the panel above, each bound to this class; a change to
    // one panel's handlers does not carry over to the other.
    ComponentRegistry::Register<PanelConfirmUnlockController>("PanelComfirmUnlockController")
        .Handler("Agree_Click", &PanelConfirmUnlockController::Agree_Click)
        .Handler("Cancel_Click", &PanelConfirmUnlockController::Cancel_Click)
        .Handler("EndHide", &PanelConfirmUnlockController::EndHide);
    // Both stages need their handler: EndDrop sets factoryState.isEffect again, and DestroyObj
    // removes the effect's node.
    ComponentRegistry::Register<DiamondController>("DiamondController")
        .Handler("EndDrop", &DiamondController::EndDrop)
        .Handler("DestroyObj", &DiamondController::DestroyObj);
}
