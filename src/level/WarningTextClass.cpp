/*
 * Looks the key up in the table the message names, reading the player's language afresh on each
 * call.
 */
#include "level/WarningTextClass.hpp"

#include "common/LanguageTables.hpp"
#include "profile/ProfileState.hpp"

std::string WarningTextClass::Text() const {
    const bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    return table == Table::Factory ? LanguageTables::FactoryTextIn(vietnamese, key) : LanguageTables::TextIn(vietnamese, key);
}
