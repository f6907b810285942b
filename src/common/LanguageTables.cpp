/*
 * Holds both languages of the general and factory texts in one shared state and answers from the
 * active one. The Ensure functions load a pair and choose by the profile; Select only moves the
 * active pointers. Text and FactoryText do not load, so the matching Ensure must run first, while
 * the forms taking a language flag load for themselves.
 */
#include "common/LanguageTables.hpp"

#include "common/GameCalls.hpp"
#include "platform/Log.hpp"

namespace {
bool ProfileIsVietnamese() { return LanguageTables::IsVietnamese(GameCalls::ProfileLanguage()); }
}  // namespace

void LanguageTables::EnsureGeneral() {
    if (state.general) return;
    state.generalEN = LanguageTable::Load("Mission/Language/EN");
    state.generalVI = LanguageTable::Load("Mission/Language/VI");
    // Set last, since this pointer marks the pair as loaded: if either Load throws, it stays null
    // and the next call tries again.
    state.general = ProfileIsVietnamese() ? state.generalVI : state.generalEN;
}

void LanguageTables::EnsureFactory() {
    if (state.factory) return;
    state.factoryEN = LanguageTable::Load("Factory/XMLFile/EN");
    state.factoryVI = LanguageTable::Load("Factory/XMLFile/VI");
    state.factory = ProfileIsVietnamese() ? state.factoryVI : state.factoryEN;
}

void LanguageTables::Select(const std::string& language) {
    ++state.version;
    bool vietnamese = IsVietnamese(language);
    // A pair not loaded yet is skipped; its Ensure function later chooses by the profile, not by
    // this argument.
    if (state.generalEN) state.general = vietnamese ? state.generalVI : state.generalEN;
    if (state.factoryEN) state.factory = vietnamese ? state.factoryVI : state.factoryEN;
}

std::string LanguageTables::Text(const std::string& key) {
    if (!state.general) {
        platform::Log::Error("text \"{}\" asked for before the language tables were loaded", key);
        return key;
    }
    return (*state.general)[key];
}

std::string LanguageTables::TextIn(bool vietnamese, const std::string& key) {
    EnsureGeneral();
    return (*(vietnamese ? state.generalVI : state.generalEN))[key];
}

std::string LanguageTables::TextWithNumber(bool vietnamese, const std::string& key, const std::string& number) {
    std::string text = TextIn(vietnamese, key);
    // Only the first "{}" is replaced: "{} of {}" with "3" gives "3 of {}"; a text without one
    // stays unchanged.
    if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, number);
    return text;
}

std::string LanguageTables::FactoryTextIn(bool vietnamese, const std::string& key) {
    EnsureFactory();
    return (*(vietnamese ? state.factoryVI : state.factoryEN))[key];
}

std::string LanguageTables::FactoryText(const std::string& key) {
    if (!state.factory) {
        platform::Log::Error("factory text \"{}\" asked for before the factory tables were loaded", key);
        return key;
    }
    return (*state.factory)[key];
}
