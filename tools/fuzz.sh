#!/usr/bin/env bash
# tools/fuzz.sh [seconds] [target[=runs]...]: builds the fuzz targets (clang, libFuzzer,
# ASan+UBSan) in build-fuzz and runs each for the given seconds (default 60), or until it has
# made the given number of executions if that comes first, on one core, growing a working
# corpus in build-fuzz/corpus/<target> from the seeds in tests/fuzz/corpus/<target>. Prints each
# target's executions and coverage; a finding stops its target and leaves the input as
# build-fuzz/crash-* (replay it with build-fuzz/tests/fuzz/fuzz_<target> <file>).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(records topics template settings editor datasearch)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKIEPURA_FUZZ=ON -DKIEPURA_TESTS=OFF -DKIEPURA_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target kiepura_fuzz

# The settings, editor and player's-copy targets write files: on a memory file system their
# saves (which sync to the disk) cost nothing.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
# Most of a run's time goes to recording where each allocation was made; a finding is replayed
# with the full record (see above), so the long runs leave it out unless told otherwise.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
# Qt's warnings about the odd file names the targets try are expected, and writing them costs.
export QT_LOGGING_RULES=${QT_LOGGING_RULES:-default.warning=false}
# Inputs of at most a kilobyte: some lines of records, a settings file, a few small files. Longer
# ones find nothing new and slow every execution down.
max_len=1024

status=0
for choice in "${targets[@]}"; do
  t=${choice%%=*}
  runs=-1
  [ "$choice" = "$t" ] || runs=${choice#*=}
  corpus=$root/build-fuzz/corpus/$t
  mkdir -p "$corpus"
  log=build-fuzz/fuzz-$t.log
  if ! build-fuzz/tests/fuzz/fuzz_"$t" -max_total_time="$seconds" -runs="$runs" -max_len=$max_len -print_final_stats=1 -artifact_prefix="$root"/build-fuzz/ \
    "$corpus" "$root"/tests/fuzz/corpus/"$t" >"$log" 2>&1; then
    echo "$t: LÖYDÖS, katso $log"
    status=1
  fi
  done=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  secs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
  echo "$t: $done suoritusta ${secs} sekunnissa, kattavuus $cov reunaa ($ft piirrettä), korpus $(ls "$corpus" | wc -l) syötettä"
done
exit $status
