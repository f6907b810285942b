// The entry points libFuzzer calls, shared by every target.
#include <cstddef>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "platform/DataError.hpp"

#include "FuzzTarget.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A damaged input is logged by the game; millions of them would drown the fuzzer's own report.
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        fuzzing::ReadOne({reinterpret_cast<const char*>(data), size});
    } catch (const platform::DataError&) {
        // refused as bad data: the expected answer to most inputs
    }
    return 0;
}
