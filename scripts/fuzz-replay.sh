#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ (clang, whole tree instrumented) and runs each once over
# its committed seed corpus in tests/fuzz/corpus/<reader>/. Any crash or sanitizer report fails.
# Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
corpora="$root/tests/fuzz/corpus"
jobs="$(nproc 2>/dev/null || echo 2)"

echo "== fuzz build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DINLAY_FUZZ=ON \
  -DINLAY_BUILD_TESTS=OFF -DINLAY_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

echo "== fuzz corpora"
passed=0
failed=0
for seeds in "$corpora"/*/; do
  reader="$(basename "$seeds")"
  target="$build/tests/fuzz/fuzz_$reader"
  log="$build/fuzz-replay-$reader.log"
  # Artifacts of a failing seed go to the build folder, never into the corpus.
  if [ -x "$target" ] && "$target" -runs=0 -artifact_prefix="$build/" "$seeds" >"$log" 2>&1; then
    echo "ok   fuzz_$reader ($(find "$seeds" -type f | wc -l) seeds)"
    passed=$((passed + 1))
  else
    echo "FAIL fuzz_$reader"
    [ -f "$log" ] && tail -n 40 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz corpora: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
