/*
 * Picks the language's general table and returns the key's text.
 */
#include "store/StoreText.hpp"

#include "common/LanguageTable.hpp"
#include "common/LanguageTables.hpp"

std::string StoreText(const char* key, bool vietnamese) {
    // Must run before the table pointers are dereferenced.
    LanguageTables::EnsureGeneral();
    return (*(vietnamese ? LanguageTables::state.generalVI : LanguageTables::state.generalEN))[key];
}
