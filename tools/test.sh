#!/usr/bin/env bash
# Sets up what is missing, builds the game and its tests with the address and undefined-behaviour
# sanitizers, runs every test headless, then fuzzes each data reader for a short while.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh" --tests
# The sources follow .clang-format (tools/check_format.sh --fix formats them).
"$here/tools/check_format.sh"
build="$here/build-test"
# Debian's games layout (program in games/, data in share/games/): the installed-game test checks
# the game finds its data there.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCOBBLEFIELD_SANITIZE=ON -DCOBBLEFIELD_BENCH=OFF -DCOBBLEFIELD_WERROR=ON \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games >/dev/null
cmake --build "$build" -j "$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# SDL's and fontconfig's one-time allocations at exit are not ours to free.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
# The whole test binary once more in one process, in a shuffled order: a value a test leaves behind
# that the next start-up does not reset shows here. The seed is printed; rerun a failure with
# --gtest_shuffle --gtest_random_seed=SEED. The whole-mission plays stay out (the balance players'
# missions and the guided missions played to their win): each is a whole mission, they ran under
# the sanitizers in ctest just now, and in one process they would take most of this step's time.
seed=$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))
echo "single shuffled process, seed $seed"
"$build/cobblefield_tests" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 --gtest_filter='-Missions/*:GuidedMissions/*'
# Each data reader's fuzz target, built with clang, for a short while.
"$here/tools/fuzz.sh"
