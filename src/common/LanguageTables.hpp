#pragma once

#include <string>

#include "common/LanguageTable.hpp"

/// The language tables loaded and the active ones; every place reads them here.
struct LanguageTablesState {
    LanguageTablePtr general;
    LanguageTablePtr generalEN;
    LanguageTablePtr generalVI;
    LanguageTablePtr factory;
    LanguageTablePtr factoryEN;
    LanguageTablePtr factoryVI;
    /// Counts the switches of language: a screen that keeps a copy of it relabels itself when it moves.
    int version = 0;
};

/// Loads the general and factory language tables once and points the active ones at the
/// profile's language ("Vietnamese" selects Vietnamese, anything else English).
class LanguageTables final {
public:
    /// Read anywhere; changed only by the operations below.
    static inline LanguageTablesState state;

    /// The general tables, when not loaded yet.
    static void EnsureGeneral();
    /// The factory tables, when not loaded yet.
    static void EnsureFactory();
    /// Points the active tables at the given language (settings); nothing is read again.
    static void Select(const std::string& language);
    /// The one rule for the profile's language name, which every screen follows: "Vietnamese" is
    /// Vietnamese; anything else, an empty or unknown name too, is English, a new profile's language.
    static bool IsVietnamese(const std::string& language) { return language == "Vietnamese"; }
    /// The text of a key in the active general table (the key itself, logged, if absent or not loaded).
    static std::string Text(const std::string& key);
    /// The text of a key in the general table of the language named by `vietnamese`, whichever
    /// is active: for the screens that decide their language themselves. Loads the tables first.
    static std::string TextIn(bool vietnamese, const std::string& key);
    /// The same with `number` in the place of the text's "{}" (the word order differs by language).
    static std::string TextWithNumber(bool vietnamese, const std::string& key, const std::string& number);
    /// The same in the factory table.
    static std::string FactoryText(const std::string& key);
    /// A key of the factory table in the language named by `vietnamese`; loads the tables first.
    static std::string FactoryTextIn(bool vietnamese, const std::string& key);
};
