/*
 * Loads the English and Vietnamese text tables, one pair for the general texts and one for the
 * factory, and keeps one table of each pair as the current one for lookups. The Ensure calls load
 * a pair and pick by the profile's language, Select switches both current tables later, and the
 * text getters read whichever is current. The Ensure calls must come first: until then a lookup
 * logs an error and hands back the key itself.
 */
#include "frontend/LanguageTables.hpp"

#include "factory/FactoryScenesController.hpp"
#include "frontend/MissionControl.hpp"
#include "platform/Log.hpp"
#include "profile/VariableSystem.hpp"

void LanguageTables::EnsureGeneral() {
    if (MissionControl::Language) return;
    MissionControl::LanguageEN = LanguageTable::Load("Mission/Language/EN");
    MissionControl::LanguageVI = LanguageTable::Load("Mission/Language/VI");
    MissionControl::Language = IsVietnamese(VariableSystem::language) ? MissionControl::LanguageVI : MissionControl::LanguageEN;
}

void LanguageTables::EnsureFactory() {
    // A current table means the pair was loaded already, so repeated calls cost nothing and keep
    // the choice Select made.
    if (FactoryScenesController::languagePelmar) return;
    FactoryScenesController::languagePelmarEN = LanguageTable::Load("Factory/XMLFile/EN");
    FactoryScenesController::languagePelmarVI = LanguageTable::Load("Factory/XMLFile/VI");
    FactoryScenesController::languagePelmar = IsVietnamese(VariableSystem::language) ? FactoryScenesController::languagePelmarVI
                                                                                     : FactoryScenesController::languagePelmarEN;
}

void LanguageTables::Select(const std::string& language) {
    // The count goes up on each call, even when the language is unchanged or no table is loaded
    // yet.
    ++version;
    bool vietnamese = IsVietnamese(language);
    // A pair not loaded yet is left alone; its Ensure call will choose by
    // VariableSystem::language.
    if (MissionControl::LanguageEN) MissionControl::Language = vietnamese ? MissionControl::LanguageVI : MissionControl::LanguageEN;
    if (FactoryScenesController::languagePelmarEN)
        FactoryScenesController::languagePelmar = vietnamese ? FactoryScenesController::languagePelmarVI : FactoryScenesController::languagePelmarEN;
}

std::string LanguageTables::Text(const std::string& key) {
    if (!MissionControl::Language) {
        platform::Log::Error("text \"{}\" asked for before the language tables were loaded", key);
        return key;
    }
    return (*MissionControl::Language)[key];
}

std::string LanguageTables::FactoryText(const std::string& key) {
    if (!FactoryScenesController::languagePelmar) {
        platform::Log::Error("factory text \"{}\" asked for before the factory tables were loaded", key);
        return key;
    }
    return (*FactoryScenesController::languagePelmar)[key];
}
