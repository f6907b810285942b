/*
 * Ties each factory component class to the text name under which the registry knows it, and some
 * of them to named handlers. The one function has to run before factory templates are built:
 * FactoryScenesController::CreatForLevel, for one, throws when the node it built carries no
 * controller. FactoryPointer and FactoryPopups are not registered because they are sets of static
 * functions and not components.
 */
#include "factory/FactoryComponents.hpp"

#include "common/CreatAndControlPanelHelp.hpp"
#include "factory/BackGroundController.hpp"
#include "factory/ButtonBackGroundController.hpp"
#include "factory/ButtonInPopupController.hpp"
#include "factory/ButtonPayController.hpp"
#include "factory/ButtonViewController.hpp"
#include "factory/CicleButtonController.hpp"
#include "factory/ClickBackGround.hpp"
#include "factory/CountController.hpp"
#include "factory/DiamondController.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/FontTextMaterialFall.hpp"
#include "factory/FullQueuController.hpp"
#include "factory/MachineController.hpp"
#include "factory/MaterialFrameController.hpp"
#include "factory/NameMachineController.hpp"
#include "factory/PanelComfirmController.hpp"
#include "factory/PanelComfirmUnlockController.hpp"
#include "factory/ProductController.hpp"
#include "factory/ProductQueueController.hpp"
#include "factory/RePairController.hpp"
#include "factory/TimeLeftMachineController.hpp"
#include "factory/ViewInforMachineControler.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

void RegisterFactoryComponents() {
    // Each name repeats the class name letter for letter, odd spellings included. The compiler
    // does not link the text to the class, so renaming a class here leaves its registered name as
    // it was, and changing the text means changing the data that uses it.
    ComponentRegistry::Register<FactoryScenesController>("FactoryScenesController");
    ComponentRegistry::Register<MachineController>("MachineController");
    ComponentRegistry::Register<RePairController>("RePairController");
    ComponentRegistry::Register<ProductQueueController>("ProductQueueController")
        .Handler("EndCollape", &ProductQueueController::EndCollape);
    ComponentRegistry::Register<TimeLeftMachineController>("TimeLeftMachineController");
    ComponentRegistry::Register<NameMachineController>("NameMachineController");
    ComponentRegistry::Register<ButtonPayController>("ButtonPayController");
    ComponentRegistry::Register<BackGroundController>("BackGroundController");
    ComponentRegistry::Register<ButtonBackGroundController>("ButtonBackGroundController");
    ComponentRegistry::Register<ClickBackGround>("ClickBackGround");
    // The handler name "EndCollape" is also registered for ProductQueueController; each
    // registration binds it to its own class's method, so the two do not clash.
    ComponentRegistry::Register<ButtonViewController>("ButtonViewController").Handler("EndCollape", &ButtonViewController::EndCollape);
    ComponentRegistry::Register<ButtonInPopupController>("ButtonInPopupController");
    ComponentRegistry::Register<CicleButtonController>("CicleButtonController");
    ComponentRegistry::Register<CountController>("CountController");
    ComponentRegistry::Register<FullQueuController>("FullQueuController");
    ComponentRegistry::Register<ViewInforMachineControler>("ViewInforMachineControler");
    ComponentRegistry::Register<MaterialFrameController>("MaterialFrameController");
    ComponentRegistry::Register<FontTextMaterialFall>("FontTextMaterialFall");
    ComponentRegistry::Register<ProductController>("ProductController");
    ComponentRegistry::Register<PanelComfirmController>("PanelComfirmController")
        .Handler("Agree_Click", &PanelComfirmController::Agree_Click)
        .Handler("Cancel_Click", &PanelComfirmController::Cancel_Click)
        .Handler("EndHide", &PanelComfirmController::EndHide);
    // This panel offers the same three handler names as PanelComfirmController but binds them to
    // its own methods, so a change to one panel's handlers does not carry over to the other.
    ComponentRegistry::Register<PanelComfirmUnlockController>("PanelComfirmUnlockController")
        .Handler("Agree_Click", &PanelComfirmUnlockController::Agree_Click)
        .Handler("Cancel_Click", &PanelComfirmUnlockController::Cancel_Click)
        .Handler("EndHide", &PanelComfirmUnlockController::EndHide);
    // Both stages of the diamond effect depend on these names: without "EndDrop" the pay button's
    // flag is not raised by the drop, and without "DestroyObj" nothing in that class removes the
    // effect's node.
    ComponentRegistry::Register<DiamondController>("DiamondController")
        .Handler("EndDrop", &DiamondController::EndDrop)
        .Handler("DestroyObj", &DiamondController::DestroyObj);
}
