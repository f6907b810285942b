/*
 * Runs the registration before each reset, because a reset reaches only entries already in the
 * table.
 */
#include "app/Statics.hpp"

#include "app/ExposedValues.hpp"
#include "common/ProcessValues.hpp"

void Statics::ResetAll() {
    ExposedValues::RegisterAll();
    ProcessValues::ResetAll();
}

void Statics::Reset(std::string_view prefix) {
    ExposedValues::RegisterAll();
    ProcessValues::ResetGroup(prefix);
}
