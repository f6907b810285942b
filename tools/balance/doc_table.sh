#!/usr/bin/env bash
# Prints the table of docs/MISSIONS.md ("Star sums") from the lines `balance_table --csv FILE`
# writes: per mission the sums and each player's mean money and three-star plays over the seeds.
#     tools/balance/doc_table.sh SWEEP.csv
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 SWEEP.csv" >&2
  exit 2
fi
echo "| # | chapter | days | fund | 2★ / 3★ money | good player: mean money, 3★ plays | careless player | simple player | idle player |"
echo "|---|---|---|---|---|---|---|---|---|"
sort -t, -k1n "$1" | awk -F, '{
  printf "| %d | %d | %d | %d | %d / %d | %d, %d of %d | %d, %d of %d | %d, %d of %d | %d |\n",
         $1, int(($1 - 1) / 10) + 1, $2, $3, $4, $5, $6, $9, $11, $7, $10, $11, $12, $13, $11, $8
}'
