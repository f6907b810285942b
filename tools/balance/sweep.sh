#!/usr/bin/env bash
# Plays missions FIRST..LAST with the good, the careless, the simple and the idle player on five seeds, split
# over PROCESSES parallel runs by mission range (later missions take longer, so the ranges shrink
# towards the end), and collects every run's lines into one CSV for doc_table.sh and chart.sh.
# With --write the runs first fit the star sums and write them into the mission files. Exits
# non-zero when any run found a broken balance rule; each run's table and log stay in WORKDIR.
#     tools/balance/sweep.sh [--write] OUT.csv [FIRST LAST [PROCESSES]]
set -euo pipefail
write=()
if [ "${1:-}" = "--write" ]; then
  write=(--write)
  shift
fi
if [ $# -ne 1 ] && [ $# -ne 3 ] && [ $# -ne 4 ]; then
  echo "usage: $0 [--write] OUT.csv [FIRST LAST [PROCESSES]]" >&2
  exit 2
fi
out=$1
first=${2:-1}
last=${3:-100}
processes=${4:-6}
tool=${BALANCE_TABLE:-build-rel/balance_table}
[ -x "$tool" ] || { echo "$tool is missing: build the Release tree first" >&2; exit 1; }
workdir=$(mktemp -d)
# A mission's play time grows about with its number: cut the ranges at equal shares of the sum.
ranges=$(awk -v f="$first" -v l="$last" -v p="$processes" 'BEGIN {
  total = 0; for (m = f; m <= l; ++m) total += m + 20
  start = f; acc = 0; part = 1
  for (m = f; m <= l; ++m) {
    acc += m + 20
    if ((acc >= total * part / p && part < p) || m == l) { print start, m; start = m + 1; ++part }
  }
}')
pids=()
while read -r from to; do
  "$tool" --assets assets --seeds 5 "${write[@]}" --check --csv "$workdir/$from.csv" "$from" "$to" \
    >"$workdir/$from.md" 2>"$workdir/$from.log" &
  pids+=($!)
done <<<"$ranges"
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$workdir"/*.csv >"$out"
grep -h "^mission [0-9]*: .*;" "$workdir"/*.log || true
# Each run checks the weaker players' missions only within its own range: count them over all.
careless=$(awk -F, '$1 > 50 && 2 * $10 > $11 { ++n } END { print n + 0 }' "$out")
simple=$(awk -F, '$1 > 50 && 2 * $13 > $11 { ++n } END { print n + 0 }' "$out")
echo "three stars (on most seeds) in missions 51-100 played: careless player $careless, simple player $simple" >&2
[ "$careless" -le 10 ] && [ "$simple" -le 10 ] || failed=1
echo "tables and logs: $workdir" >&2
exit "$failed"
