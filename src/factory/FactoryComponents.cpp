#include "factory/FactoryComponents.hpp"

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
#include "common/CreatAndControlPanelHelp.hpp"

using platform::ComponentRegistry;

namespace {
template <typename T>
void RegisterWithHandlers(const std::string& type, std::initializer_list<std::pair<const char*, void (T::*)()>> handlers) {
    ComponentRegistry::Register<T>(type);
    for (const auto& [name, method] : handlers) ComponentRegistry::RegisterHandler<T>(type, name, method);
}
}  // namespace

void RegisterFactoryComponents() {
    ComponentRegistry::Register<FactoryScenesController>("FactoryScenesController");
    ComponentRegistry::Register<MachineController>("MachineController");
    ComponentRegistry::Register<RePairController>("RePairController");
    RegisterWithHandlers<ProductQueueController>("ProductQueueController", {{"EndCollape", &ProductQueueController::EndCollape}});
    ComponentRegistry::Register<TimeLeftMachineController>("TimeLeftMachineController");
    ComponentRegistry::Register<NameMachineController>("NameMachineController");
    ComponentRegistry::Register<ButtonPayController>("ButtonPayController");
    ComponentRegistry::Register<BackGroundController>("BackGroundController");
    ComponentRegistry::Register<ButtonBackGroundController>("ButtonBackGroundController");
    ComponentRegistry::Register<ClickBackGround>("ClickBackGround");
    RegisterWithHandlers<ButtonViewController>("ButtonViewController", {{"EndCollape", &ButtonViewController::EndCollape}});
    ComponentRegistry::Register<ButtonInPopupController>("ButtonInPopupController");
    ComponentRegistry::Register<CicleButtonController>("CicleButtonController");
    ComponentRegistry::Register<CountController>("CountController");
    ComponentRegistry::Register<FullQueuController>("FullQueuController");
    ComponentRegistry::Register<ViewInforMachineControler>("ViewInforMachineControler");
    ComponentRegistry::Register<MaterialFrameController>("MaterialFrameController");
    ComponentRegistry::Register<FontTextMaterialFall>("FontTextMaterialFall");
    ComponentRegistry::Register<ProductController>("ProductController");
    RegisterWithHandlers<PanelComfirmController>("PanelComfirmController", {{"Agree_Click", &PanelComfirmController::Agree_Click},
                                                                            {"Cancel_Click", &PanelComfirmController::Cancel_Click},
                                                                            {"EndHide", &PanelComfirmController::EndHide}});
    RegisterWithHandlers<PanelComfirmUnlockController>("PanelComfirmUnlockController",
                                                       {{"Agree_Click", &PanelComfirmUnlockController::Agree_Click},
                                                        {"Cancel_Click", &PanelComfirmUnlockController::Cancel_Click},
                                                        {"EndHide", &PanelComfirmUnlockController::EndHide}});
    RegisterWithHandlers<DiamondController>("DiamondController", {{"EndDrop", &DiamondController::EndDrop},
                                                                  {"DestroyObj", &DiamondController::DestroyObj}});
}

void ResetFactoryStatics() {
    FactoryScenesController::ResetStatics();
    MachineController::ResetStatics();
    ButtonViewController::ResetStatics();
    ButtonInPopupController::ResetStatics();
    ButtonPayController::ResetStatics();
    ProductQueueController::ResetStatics();
    ClickBackGround::ResetStatics();
    FactoryPointer::ResetStatics();
    FactoryPopups::ResetStatics();
    FactorySprites::ResetStatics();
    CreatAndControlPanelHelp::ResetStatics();
}
