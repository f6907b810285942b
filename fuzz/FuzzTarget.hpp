#pragma once

#include <string_view>

namespace fuzzing {

/// Each fuzz target defines this: it hands one input to the reader under test. A DataError is the
/// reader's way of refusing bad data and ends the input quietly; anything else (another exception,
/// a crash, a sanitizer report) is a fault that the fuzzer reports.
void ReadOne(std::string_view input);

}  // namespace fuzzing
