/*
 * Notes a non-empty address in frontendState, then hands it to the current opener.
 */
#include "frontend/ExternalPage.hpp"

#include "frontend/FrontendState.hpp"
#include "platform/UrlOpener.hpp"

void ExternalPage::Open(const std::string& address) {
    if (address.empty()) return;
    frontendState.openedAddress = address;
    platform::UrlOpener::Current().Open(address);
}
