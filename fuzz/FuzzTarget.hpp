#pragma once

#include <functional>
#include <string_view>

#include "platform/DataError.hpp"

namespace fuzzing {

/// Each fuzz target defines this: it hands one input to the reader under test. A DataError is the
/// reader's way of refusing bad data and ends the input quietly; anything else (another exception,
/// a crash, a sanitizer report) is a fault that the fuzzer reports.
void ReadOne(std::string_view input);

/// For targets that hand one input to several readers: a reader's refusal (a DataError) ends only
/// that reader's turn, so the next one still gets the input.
inline void Refusable(const std::function<void()>& read) {
    try {
        read();
    } catch (const platform::DataError&) {
        // refused as bad data
    }
}

}  // namespace fuzzing
