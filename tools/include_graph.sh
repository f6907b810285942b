#!/usr/bin/env bash
# Lists the include graph between the folders of src/: one line per pair of folders, with the
# number of include lines behind it ("level -> common 12"). Sorted by the including folder.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src"
cd "$src"
grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' --include='*.cpp' --include='*.hpp' . |
    sed -E 's|^\./([^/]+)/[^:]*:.*"([^/"]+)/$|\1 \2|' |
    awk '$1 != $2 { count[$1 " -> " $2]++ } END { for (pair in count) print pair, count[pair] }' |
    sort
