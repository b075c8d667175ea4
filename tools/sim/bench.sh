#!/usr/bin/env bash
# Benchmark of the simulator (not a test): whole games per second on one core and with two
# jobs, and peak memory for a short and a ten times longer run, which should be about equal.
#   bash tools/sim/bench.sh [build dir] [games]
set -euo pipefail
build=${1:-build}
games=${2:-5000}
sim="$build/tools/sim/kiepura-sim"
data="$(cd "$(dirname "$0")/../.." && pwd)/data"

run() { # run <games> <jobs> <extra options...>
  local n=$1 jobs=$2
  shift 2
  local out
  out=$( { /usr/bin/time -v "$sim" --games "$n" --jobs "$jobs" --seed 1 --data "$data" "$@" >/tmp/kiepura-bench.$$ ; } 2>&1 )
  local rate cpu rss
  rate=$(grep -o '[0-9]* games per second' /tmp/kiepura-bench.$$ | cut -d' ' -f1)
  cpu=$(grep -o 'cpu [0-9.]* s' /tmp/kiepura-bench.$$ | cut -d' ' -f2)
  rss=$(echo "$out" | awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}')
  printf '%-28s games %6d  jobs %d  %7s games/s (wall)  cpu %6s s  peak %6d KB\n' "${*:-slow}" "$n" "$jobs" "$rate" "$cpu" "$rss"
  rm -f /tmp/kiepura-bench.$$
}

for pace in "" "--fast"; do
  run "$games" 1 $pace
  run "$games" 2 $pace
done
run $((games / 10)) 1 --fast
run $((games * 2)) 1 --fast
