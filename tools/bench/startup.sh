#!/usr/bin/env bash
# Start-up benchmark: time from launch to the first painted window and the peak resident memory,
# the game beside an empty Qt Widgets window, as medians of N runs and as ratios.
# Usage: tools/bench/startup.sh <build-dir> [runs]   (runs offscreen unless QT_QPA_PLATFORM is set)
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
measure() {
  local exe=$1
  for ((i = 0; i < runs; i++)); do "$exe" "$(date +%s%N)" 2>/dev/null; done |
    cat > "$tmp"
  printf '%s %s\n' "$(median 1)" "$(median 2)"
}
median() { sort -n -k"$1","$1" "$tmp" | awk -v c="$1" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'; }
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
"$build/tools/bench/kiepura-startup-empty" "$(date +%s%N)" >/dev/null 2>&1 || true # warm the file cache
"$build/tools/bench/kiepura-startup-game" "$(date +%s%N)" >/dev/null 2>&1 || true
read -r et em < <(measure "$build/tools/bench/kiepura-startup-empty")
read -r gt gm < <(measure "$build/tools/bench/kiepura-startup-game")
printf '%-14s %12s %14s\n' "" "first paint" "peak memory"
printf '%-14s %9s ms %11s kB\n' "empty window" "$et" "$em" "Kiepura 2001" "$gt" "$gm"
awk -v et="$et" -v gt="$gt" -v em="$em" -v gm="$gm" \
  'BEGIN { printf "%-14s %11.2fx %13.2fx   (target: at most 1.5x on both)\n", "ratio", gt / et, gm / em }'
