/*
 * Ties names to the level's panels and effects: each call registers a component class under a
 * string and chains the handler names that map to its member functions.
 * RegisterLevelPanelComponents is the sole entry point and runs the panels first, then the
 * effects. The strings are independent of the C++ identifiers, so renaming a class or method here
 * leaves its registered name as it was.
 */
#include "level/LevelPanelComponents.hpp"

#include "level/AddValueScript.hpp"
#include "level/CoinEfectController.hpp"
#include "level/CoinsFallController.hpp"
#include "level/DiamondEffect.hpp"
#include "level/DiamondEffectScript.hpp"
#include "level/PanelChangeDolarController.hpp"
#include "level/PanelConfirmExitController.hpp"
#include "level/PanelNewItemScript.hpp"
#include "level/PanelPauseController.hpp"
#include "level/ParticleResult.hpp"
#include "level/WarningTextView.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

namespace {

void RegisterPanels() {
    using Pause = PanelPauseController;
    ComponentRegistry::Register<Pause>("PanelPauseController")
        .Handler("Play_Click", &Pause::Play_Click)
        .Handler("Menu_Click", &Pause::Menu_Click)
        .Handler("Help_Click", &Pause::Help_Click)
        .Handler("Replay_Click", &Pause::Replay_Click)
        .Handler("Sound_Click", &Pause::Sound_Click)
        .Handler("Music_Click", &Pause::Music_Click)
        .Handler("Setting_Click", &Pause::Setting_Click)
        .Handler("EndShow", &Pause::EndShow)
        .Handler("EndHide", &Pause::EndHide);
    using Exit = PanelConfirmExitController;
    // The registered name is spelled differently from the class, so a lookup by name has to use
    // this exact string.
    ComponentRegistry::Register<Exit>("PanelComfirmExitController")
        .Handler("Ok_Click", &Exit::Ok_Click)
        .Handler("Cancel_Click", &Exit::Cancel_Click)
        .Handler("EndShow", &Exit::EndShow)
        .Handler("EndHide", &Exit::EndHide);
    using Exchange = PanelChangeDolarController;
    // Unlike the two panels above, this one offers no EndShow handler, only EndHide for the end of
    // its closing.
    ComponentRegistry::Register<Exchange>("PanelChangeDolarController")
        .Handler("Ok_Click", &Exchange::Ok_Click)
        .Handler("Cancel_Click", &Exchange::Cancel_Click)
        .Handler("EndHide", &Exchange::EndHide);
    using NewItems = PanelNewItemScript;
    ComponentRegistry::Register<NewItems>("PanelNewItemScript")
        .Handler("OkButton", &NewItems::OkButton)
        .Handler("EndShowNewItem", &NewItems::EndShowNewItem);
    // Registered without handlers, so no method of it can be reached by name through this entry.
    ComponentRegistry::Register<WarningTextView>("WarningTextView");
}

void RegisterEffects() {
    ComponentRegistry::Register<AddValueScript>("AddValueScript").Handler("DestroyObj", &AddValueScript::DestroyObj);
    // Needs no DestroyObj handler, unlike the other effects here: SetData starts a tween whose
    // completion destroys the node.
    ComponentRegistry::Register<DiamondEffect>("DiamondEffect");
    ComponentRegistry::Register<DiamondEffectScript>("DiamondEffectScript").Handler("DestroyObj", &DiamondEffectScript::DestroyObj);
    ComponentRegistry::Register<CoinEfectController>("CoinEfectController").Handler("DestroyObj", &CoinEfectController::DestroyObj);
    ComponentRegistry::Register<CoinsFallController>("CoinsFallController").Handler("DestroyObj", &CoinsFallController::DestroyObj);
    // The string, not the class name, is the key here too, and the two differ in spelling.
    ComponentRegistry::Register<ParticleResult>("PartcileResult").Handler("DestroyObj", &ParticleResult::DestroyObj);
}
}  // namespace

void RegisterLevelPanelComponents() {
    RegisterPanels();
    RegisterEffects();
}
