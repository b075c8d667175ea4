#!/usr/bin/env bash
# tools/fuzz.sh [-p] [seconds] [target[=runs]...]: builds the fuzz targets (clang, libFuzzer,
# ASan+UBSan) in build-fuzz and runs each for the given seconds (default 60), or until it has
# made the given number of executions if that comes first, on one core, growing a working
# corpus in build-fuzz/corpus/<target> (or $FUZZ_CORPUS/<target>) from the seeds in
# tests/fuzz/corpus/<target>. With -p the targets run side by side, one process each, rather than
# one after another. Prints each target's executions and coverage and writes them as a table to
# build-fuzz/fuzz-figures.md; a finding stops its target and leaves the input as
# build-fuzz/crash-* (replay it with build-fuzz/tests/fuzz/fuzz_<target> <file>).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
parallel=false
if [ "${1:-}" = -p ]; then
  parallel=true
  shift
fi
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(records topics template settings editor datasearch)
corpora=${FUZZ_CORPUS:-$root/build-fuzz/corpus}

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

# Runs one target; its log is build-fuzz/fuzz-<target>.log, its wall time in seconds the last line
# of build-fuzz/fuzz-<target>.time, and a finding leaves build-fuzz/fuzz-<target>.found.
run() {
  local t=$1 runs=$2 corpus=$corpora/$1 start
  mkdir -p "$corpus"
  rm -f build-fuzz/fuzz-"$t".found
  start=$(date +%s)
  if ! build-fuzz/tests/fuzz/fuzz_"$t" -max_total_time="$seconds" -runs="$runs" -max_len=$max_len -print_final_stats=1 \
    -artifact_prefix="$root"/build-fuzz/ "$corpus" "$root"/tests/fuzz/corpus/"$t" >build-fuzz/fuzz-"$t".log 2>&1; then
    touch build-fuzz/fuzz-"$t".found
  fi
  echo $(($(date +%s) - start)) >build-fuzz/fuzz-"$t".time
}

names=()
for choice in "${targets[@]}"; do
  t=${choice%%=*}
  runs=-1
  [ "$choice" = "$t" ] || runs=${choice#*=}
  names+=("$t")
  if $parallel; then
    run "$t" "$runs" &
  else
    run "$t" "$runs"
  fi
done
wait

number() { grep -o "$1" "$2" | tail -1 | grep -o '[0-9]*$' || echo 0; }
figures=build-fuzz/fuzz-figures.md
{
  echo "| kohde | suorituksia | sekuntia | suorituksia/s | cov | ft | korpus | löydös |"
  echo "|---|---:|---:|---:|---:|---:|---:|---|"
} >"$figures"
status=0
for t in "${names[@]}"; do
  log=build-fuzz/fuzz-$t.log
  done=$(number 'stat::number_of_executed_units: *[0-9]*' "$log")
  secs=$(cat build-fuzz/fuzz-"$t".time)
  cov=$(number 'cov: [0-9]*' "$log")
  ft=$(number 'ft: [0-9]*' "$log")
  size=$(ls "$corpora/$t" | wc -l)
  found=ei
  if [ -e build-fuzz/fuzz-"$t".found ]; then
    found="kyllä, katso $log"
    echo "$t: LÖYDÖS, katso $log"
    status=1
  fi
  echo "$t: $done suoritusta ${secs} sekunnissa, kattavuus $cov reunaa ($ft piirrettä), korpus $size syötettä"
  echo "| $t | $done | $secs | $((done / (secs > 0 ? secs : 1))) | $cov | $ft | $size | $found |" >>"$figures"
done
exit $status
