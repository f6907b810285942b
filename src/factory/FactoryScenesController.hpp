#pragma once

#include "frontend/LanguageTable.hpp"

/// The factory's controller. So far it holds the factory text tables, which the title screen
/// loads for the whole run.
class FactoryScenesController final {
public:
    static inline LanguageTablePtr languagePelmar;
    static inline LanguageTablePtr languagePelmarEN;
    static inline LanguageTablePtr languagePelmarVI;

    static void ResetStatics() {
        languagePelmar.reset();
        languagePelmarEN.reset();
        languagePelmarVI.reset();
    }
};
