/*
 * Both ways to the diamond store report the same call to NotYetBuilt, then show a translated
 * toast; only the text differs.
 */
#include "common/DiamondStoreLink.hpp"

#include "common/LanguageTables.hpp"
#include "common/NotYetBuilt.hpp"
#include "common/TextKeys.hpp"
#include "platform/Application.hpp"

void DiamondStoreLink::Open() {
    NotYetBuilt::Call("DialogInapp.ShowInapp");
    platform::Application::ShowToast(LanguageTables::Text(TextKey::Not_enough_diamonds), false);
}

void DiamondStoreLink::OpenStore() {
    NotYetBuilt::Call("DialogInapp.ShowInapp");
    platform::Application::ShowToast(LanguageTables::Text(TextKey::Diamond_shop_closed), false);
}
