#!/usr/bin/env bash
# Builds the fuzz targets of the data readers with clang and runs each for a while from seeds made
# of the game's own files. FUZZ_SECONDS (default 25) is the time per target; a crash fails the run
# and leaves the input that caused it in build-fuzz/fuzz/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCOBBLEFIELD_FUZZ=ON -DCOBBLEFIELD_FUZZ_SECONDS="${FUZZ_SECONDS:-25}" \
  -DCOBBLEFIELD_TESTS=OFF -DCOBBLEFIELD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz -j "${FUZZ_JOBS:-$(nproc)}"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build/fuzz" --output-on-failure -j "${FUZZ_JOBS:-$(nproc)}"
