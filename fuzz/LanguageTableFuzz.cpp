// The language tables (general, factory and town texts) through their one reader.
#include "common/LanguageTable.hpp"

#include "FuzzAssets.hpp"
#include "FuzzTarget.hpp"

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzAssets assets("Fuzz");
    auto table = LanguageTable::Load(assets.Write(input));
    // A lookup of a key that is absent must answer too.
    (void)(*table)["a key no table has"];
}
