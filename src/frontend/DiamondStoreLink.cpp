/*
 * Passes the store call's name to NotYetBuilt, then shows the translated shortage notice as a
 * toast.
 */
#include "frontend/DiamondStoreLink.hpp"

#include "frontend/LanguageTables.hpp"
#include "level/NotYetBuilt.hpp"
#include "platform/Application.hpp"

void DiamondStoreLink::Open() {
    NotYetBuilt::Call("DialogInapp.ShowInapp");
    platform::Application::ShowToast(LanguageTables::Text("Not_enough_diamonds"), false);
}
