#!/usr/bin/env bash
# Draws the players' money over the 100 missions against the star sums, from the lines that
# `balance_table --csv FILE` writes (mission, days, fund, 2-star, 3-star, good, careless, idle money
# (the good and careless money are means over the seeds), three-star plays of both, seeds, then the
# simple player's mean money and three-star plays).
#     tools/balance/chart.sh SWEEP.csv docs/balance-chart.png
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 SWEEP.csv OUT.png" >&2
  exit 2
fi
command -v gnuplot >/dev/null || { echo "gnuplot is missing: run tools/setup.sh" >&2; exit 1; }
sorted=$(mktemp)
trap 'rm -f "$sorted"' EXIT
sort -t, -k1n "$1" >"$sorted"
gnuplot <<GNUPLOT
set terminal pngcairo size 1400,800 font ",11"
set output "$2"
set datafile separator ","
set multiplot layout 2,1
set title "Money at the end, as a share of the fund (players: mean over the seeds)"
set xlabel "mission"
set ylabel "money / fund"
set xrange [0.5:100.5]
set xtics 10
set grid
set key top left
plot "$sorted" using 1:(\$5/\$3) with lines lw 2 lc rgb "#d4a017" title "three stars", \
     "" using 1:(\$4/\$3) with lines lw 2 lc rgb "#999999" title "two stars", \
     "" using 1:(\$6/\$3) with points pt 7 ps 0.8 lc rgb "#1f77b4" title "good player", \
     "" using 1:(\$7/\$3) with points pt 9 ps 0.8 lc rgb "#d62728" title "careless player", \
     "" using 1:(\$12/\$3) with points pt 5 ps 0.7 lc rgb "#2ca02c" title "simple player", \
     "" using 1:(\$8/\$3) with points pt 1 ps 0.8 lc rgb "#555555" title "idle player"
set key outside right top
set title "Share of plays with three stars per chapter of ten missions"
set ylabel "three-star plays"
set yrange [0:1.05]
set style fill solid 0.6
set boxwidth 0.27
set xrange [0.5:10.5]
set xtics 1
set xlabel "chapter"
plot "< awk -F, '{c=int((\$1-1)/10)+1; g[c]+=\$9; k[c]+=\$10; s[c]+=\$13; n[c]+=\$11} END {for (i=1;i<=10;i++) if (n[i]) print i\",\"g[i]/n[i]\",\"k[i]/n[i]\",\"s[i]/n[i]}' $sorted" \
       using (\$1-0.28):2 with boxes lc rgb "#1f77b4" title "good player", \
     "" using 1:3 with boxes lc rgb "#d62728" title "careless player", \
     "" using (\$1+0.28):4 with boxes lc rgb "#2ca02c" title "simple player"
unset multiplot
GNUPLOT
