#!/usr/bin/env bash
# Start-up benchmark: time from launch to the first painted window and the peak resident memory,
# the game beside an empty Qt Widgets window of the same size, at each scale factor, as medians
# of N runs and as ratios. The runs alternate between the programs, so a busy machine slows
# them alike; the spread (quartiles of the game's ratio run by run) tells how noisy a run was.
# A second yardstick, the empty window with one line of text, loads the font database as the
# game's first frame must: the last column gives the game's first paint against it too (the
# target is set against the empty window).
# With several build folders, the game of each is measured in the same runs, one row each.
# Usage: tools/bench/startup.sh [-n runs] [-s scales] <build-dir>...
#   -n runs    runs of every program at every scale (default 15)
#   -s scales  comma-separated scale factors (default 1,1.5,2: scale 1 and the scales a window
#              fitted to the screen takes)
# Runs offscreen unless QT_QPA_PLATFORM is set (for X11: xvfb-run and QT_QPA_PLATFORM=xcb).
set -euo pipefail
runs=15
scales=1,1.5,2
while getopts n:s: opt; do
  case $opt in
    n) runs=$OPTARG ;;
    s) scales=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "usage: $0 [-n runs] [-s scales] <build-dir>..." >&2; exit 2; }
builds=("$@")
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
IFS=, read -r -a scaleList <<< "$scales"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One launch: "<ms> <peak kB>" appended to the file of that program and scale.
launch() {
  local exe=$1 scale=$2 file=$3
  QT_SCALE_FACTOR=$scale "$exe" "$(date +%s%N)" 2>/dev/null >> "$file" || true
}
empty() { echo "${builds[0]}/tools/bench/kiepura-startup-empty"; }
label() { echo "${builds[0]}/tools/bench/kiepura-startup-label"; }

for scale in "${scaleList[@]}"; do # warm the file cache and the kept pictures at every scale
  launch "$(empty)" "$scale" /dev/null
  launch "$(label)" "$scale" /dev/null
  for b in "${builds[@]}"; do launch "$b/tools/bench/kiepura-startup-game" "$scale" /dev/null; done
done
for ((i = 0; i < runs; i++)); do
  for scale in "${scaleList[@]}"; do
    launch "$(empty)" "$scale" "$out/empty@$scale"
    launch "$(label)" "$scale" "$out/label@$scale"
    for k in "${!builds[@]}"; do launch "${builds[$k]}/tools/bench/kiepura-startup-game" "$scale" "$out/$k@$scale"; done
  done
done

# The median of column c of a file, and its quartiles of the run-by-run ratio to the empty window.
median() { sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'; }
quartiles() {
  paste -d' ' "$1" "$2" | awk -v c="$3" '{ print $(c + 2) / $c }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "%.2f-%.2f", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
printf '%-6s %-24s %11s %11s %8s %12s %8s %11s %9s\n' scale program "first paint" "(ratio)" spread "peak memory" "(ratio)" spread "÷ label"
# One row: the program's medians, their ratios to the empty window with the spread, and its first
# paint against the window with a line of text.
row() {
  local scale=$1 name=$2 file=$3
  awk -v s="$scale" -v b="$name" -v et="$et" -v gt="$(median "$file" 1)" -v em="$em" -v gm="$(median "$file" 2)" \
    -v lt="$(median "$out/label@$scale" 1)" \
    -v qt="$(quartiles "$out/empty@$scale" "$file" 1)" -v qm="$(quartiles "$out/empty@$scale" "$file" 2)" \
    'BEGIN { printf "%-6s %-24.24s %8s ms %10.2fx %8s %9s kB %7.2fx %11s %8.2fx\n", s, b, gt, gt / et, qt, gm, gm / em, qm, gt / lt }'
}
for scale in "${scaleList[@]}"; do
  et=$(median "$out/empty@$scale" 1)
  em=$(median "$out/empty@$scale" 2)
  printf '%-6s %-24s %8s ms %11s %8s %9s kB\n' "$scale" "empty window" "$et" "" "" "$em"
  row "$scale" "empty window, one label" "$out/label@$scale"
  for k in "${!builds[@]}"; do row "$scale" "Kiepura 2001 (${builds[$k]##*/})" "$out/$k@$scale"; done
done
echo "(target: at most 1.3x first paint and 1.4x peak memory at every scale)"
