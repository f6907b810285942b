#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Extra arguments go to the game
# (for example --headless --script FILE).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh"
# One compiler job per core, but no more than one per 2 GiB of memory: an optimising compiler
# takes about a gigabyte on the largest files, and a machine that swaps builds slower.
memory_gib=$(( $(awk '/^MemTotal:/ { print $2 }' /proc/meminfo) / 1048576 ))
jobs=$(( memory_gib / 2 ))
cores=$(nproc)
(( jobs > cores )) && jobs=$cores
(( jobs < 1 )) && jobs=1
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOBBLEFIELD_TESTS=OFF -DCOBBLEFIELD_BENCH=OFF >/dev/null
cmake --build "$here/build" --target cobblefield -j "$jobs"
exec "$here/build/cobblefield" "$@"
