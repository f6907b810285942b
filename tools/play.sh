#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Extra arguments go to the game
# (for example --headless --script FILE).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOBBLEFIELD_TESTS=OFF -DCOBBLEFIELD_BENCH=OFF >/dev/null
cmake --build "$here/build" --target cobblefield
exec "$here/build/cobblefield" "$@"
