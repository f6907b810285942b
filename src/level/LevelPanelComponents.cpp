#include "level/LevelPanelComponents.hpp"

#include "level/AddValueScript.hpp"
#include "level/CoinEfectController.hpp"
#include "level/CoinsFallController.hpp"
#include "level/DiamondEffect.hpp"
#include "level/DiamondEffectScript.hpp"
#include "level/PanelChangeDolarController.hpp"
#include "level/PanelComfirmExitController.hpp"
#include "level/PanelNewItemScript.hpp"
#include "level/PanelPauseController.hpp"
#include "level/PartcileResult.hpp"
#include "level/WarningTextView.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

namespace {
template <typename T>
void RegisterWithHandlers(const std::string& type, std::initializer_list<std::pair<const char*, void (T::*)()>> handlers) {
    ComponentRegistry::Register<T>(type);
    for (const auto& [name, method] : handlers) ComponentRegistry::RegisterHandler<T>(type, name, method);
}

void RegisterPanels() {
    using Pause = PanelPauseController;
    RegisterWithHandlers<Pause>("PanelPauseController",
                                {{"Play_Click", &Pause::Play_Click}, {"Menu_Click", &Pause::Menu_Click},
                                 {"Help_Click", &Pause::Help_Click}, {"Replay_Click", &Pause::Replay_Click},
                                 {"Sound_Click", &Pause::Sound_Click}, {"Music_Click", &Pause::Music_Click},
                                 {"Setting_Click", &Pause::Setting_Click}, {"EndShow", &Pause::EndShow},
                                 {"EndHide", &Pause::EndHide}});
    using Exit = PanelComfirmExitController;
    RegisterWithHandlers<Exit>("PanelComfirmExitController", {{"Ok_Click", &Exit::Ok_Click},
                                                              {"Cancel_Click", &Exit::Cancel_Click},
                                                              {"EndShow", &Exit::EndShow},
                                                              {"EndHide", &Exit::EndHide}});
    using Exchange = PanelChangeDolarController;
    RegisterWithHandlers<Exchange>("PanelChangeDolarController", {{"Ok_Click", &Exchange::Ok_Click},
                                                                  {"Cancel_Click", &Exchange::Cancel_Click},
                                                                  {"EndHide", &Exchange::EndHide}});
    using NewItems = PanelNewItemScript;
    RegisterWithHandlers<NewItems>("PanelNewItemScript", {{"OkButton", &NewItems::OkButton},
                                                          {"EndShowNewItem", &NewItems::EndShowNewItem}});
    RegisterWithHandlers<WarningTextView>("WarningTextView", {});
}

void RegisterEffects() {
    RegisterWithHandlers<AddValueScript>("AddValueScript", {{"DestroyObj", &AddValueScript::DestroyObj}});
    RegisterWithHandlers<DiamondEffect>("DiamondEffect", {});
    RegisterWithHandlers<DiamondEffectScript>("DiamondEffectScript", {{"DestroyObj", &DiamondEffectScript::DestroyObj}});
    RegisterWithHandlers<CoinEfectController>("CoinEfectController", {{"DestroyObj", &CoinEfectController::DestroyObj}});
    RegisterWithHandlers<CoinsFallController>("CoinsFallController", {{"DestroyObj", &CoinsFallController::DestroyObj}});
    RegisterWithHandlers<PartcileResult>("PartcileResult", {{"DestroyObj", &PartcileResult::DestroyObj}});
}
}  // namespace

void RegisterLevelPanelComponents() {
    RegisterPanels();
    RegisterEffects();
}
