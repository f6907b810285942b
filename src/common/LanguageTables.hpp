#pragma once

#include <string>

#include "common/LanguageTable.hpp"

/// Loads the general and factory language tables once and points the active ones at the
/// profile's language ("Vietnamese" selects Vietnamese, anything else English).
class LanguageTables final {
public:
    // The tables themselves: every place reads them here.
    static inline LanguageTablePtr general;
    static inline LanguageTablePtr generalEN;
    static inline LanguageTablePtr generalVI;
    static inline LanguageTablePtr factory;
    static inline LanguageTablePtr factoryEN;
    static inline LanguageTablePtr factoryVI;

    /// The general tables, when not loaded yet.
    static void EnsureGeneral();
    /// The factory tables, when not loaded yet.
    static void EnsureFactory();
    /// Counts the switches of language: a screen that keeps a copy of it relabels itself when it moves.
    static inline int version = 0;

    /// Points the active tables at the given language (settings); nothing is read again.
    static void Select(const std::string& language);
    /// The one rule for the profile's language name, which every screen follows: "Vietnamese" is
    /// Vietnamese; anything else, an empty or unknown name too, is English, a new profile's language.
    static bool IsVietnamese(const std::string& language) { return language == "Vietnamese"; }
    /// The text of a key in the active general table (the key itself, logged, if absent or not loaded).
    static std::string Text(const std::string& key);
    /// The same in the factory table.
    static std::string FactoryText(const std::string& key);
};
