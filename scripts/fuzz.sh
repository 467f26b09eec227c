#!/usr/bin/env bash
# Fuzzes every reader of outside files for SECONDS each (default 600), all targets at once.
# Usage: scripts/fuzz.sh [SECONDS]
# The seed corpora are replayed first and only read: inputs found now go to a temporary corpus
# beside each target's log under build-fuzz/fuzz-run/, crashes to build-fuzz/fuzz-run/<reader>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
build="$root/build-fuzz"
corpora="$root/tests/fuzz/corpus"

"$root/scripts/fuzz-replay.sh"

run="$build/fuzz-run"
rm -rf "$run"
mkdir -p "$run"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The harnesses' scratch folders go to memory where there is a tmpfs: the preference store
# syncs every save to disk, which would otherwise bound the speed of a run.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR="$(mktemp -d /dev/shm/inlay-fuzz-XXXXXX)"
  trap 'rm -rf "$TMPDIR"' EXIT
fi

echo "== fuzzing each target for ${seconds}s"
readers=()
pids=()
for seeds in "$corpora"/*/; do
  reader="$(basename "$seeds")"
  mkdir -p "$run/$reader/corpus"
  "$build/tests/fuzz/fuzz_$reader" -max_len=4096 -timeout=25 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$run/$reader/" "$run/$reader/corpus" "$seeds" >"$run/$reader.log" 2>&1 &
  readers+=("$reader")
  pids+=("$!")
done

failed=0
for i in "${!readers[@]}"; do
  reader="${readers[$i]}"
  log="$run/$reader.log"
  if wait "${pids[$i]}"; then status=ok; else status=FAIL; failed=$((failed + 1)); fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  time="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)"
  echo "$status fuzz_$reader: ${runs:-?} runs in ${time:-?}s, $(find "$run/$reader/corpus" -type f | wc -l) new inputs"
  if [ "$status" = FAIL ]; then
    grep -E "ERROR|SUMMARY|fuzz check failed|Test unit written" "$log" | head -n 10 || true
  fi
done
echo "fuzzing: $((${#readers[@]} - failed)) passed, $failed failed (logs in $run)"
[ "$failed" -eq 0 ]
