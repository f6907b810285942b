/*
 * Keeps both languages of the general and factory texts in memory and switches by moving the
 * active pointer. Each Ensure method loads its pair once and asks the profile which one to use;
 * after that, Select moves the pointers. The text lookups do not load anything themselves, so the
 * matching Ensure method has to run first.
 */
#include "common/LanguageTables.hpp"

#include "common/GameCalls.hpp"
#include "platform/Log.hpp"

namespace {
bool ProfileIsVietnamese() { return LanguageTables::IsVietnamese(GameCalls::ProfileLanguage()); }
}  // namespace

void LanguageTables::EnsureGeneral() {
    if (general) return;
    generalEN = LanguageTable::Load("Mission/Language/EN");
    generalVI = LanguageTable::Load("Mission/Language/VI");
    // Set last: if either load throws, general stays empty and the next call tries again.
    general = ProfileIsVietnamese() ? generalVI : generalEN;
}

void LanguageTables::EnsureFactory() {
    if (factory) return;
    factoryEN = LanguageTable::Load("Factory/XMLFile/EN");
    factoryVI = LanguageTable::Load("Factory/XMLFile/VI");
    factory = ProfileIsVietnamese() ? factoryVI : factoryEN;
}

void LanguageTables::Select(const std::string& language) {
    ++version;
    bool vietnamese = IsVietnamese(language);
    // A pair not loaded yet is skipped; its Ensure method will go by the profile's language at
    // that time.
    if (generalEN) general = vietnamese ? generalVI : generalEN;
    if (factoryEN) factory = vietnamese ? factoryVI : factoryEN;
}

std::string LanguageTables::Text(const std::string& key) {
    if (!general) {
        platform::Log::Error("text \"{}\" asked for before the language tables were loaded", key);
        return key;
    }
    return (*general)[key];
}

std::string LanguageTables::FactoryText(const std::string& key) {
    if (!factory) {
        platform::Log::Error("factory text \"{}\" asked for before the factory tables were loaded", key);
        return key;
    }
    return (*factory)[key];
}
