// The store's staff file ("Town/XMLFile/ElementStaff") through its reader, and every value the
// store and the staff house ask of what it accepted.
#include "platform/DataError.hpp"
#include "store/StaffCatalogue.hpp"

#include "FuzzTarget.hpp"

void fuzzing::ReadOne(std::string_view input) {
    const StaffCatalogue catalogue = StaffCatalogue::Parse(input, "Fuzz/ElementStaff");
    for (int kind = StaffCatalogue::kFirstKind; kind <= StaffCatalogue::kLastKind; ++kind) {
        for (const char* attribute : {"speed", "health", "mental", "percent", "cost"}) {
            for (int level = 1; level <= catalogue.Steps(kind); ++level) {
                try {
                    catalogue.GetValue(kind, attribute, level);
                } catch (const platform::DataError&) {
                    // a level the steps do not reach (the percent of the last level) is refused
                }
            }
        }
    }
}
