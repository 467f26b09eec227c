#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite: the tests (gcc, warnings as errors),
# the same tests built with address, undefined-behaviour and leak sanitizers, the fuzz corpora,
# the save durability run, a clang build of everything with warnings as errors and the thread
# sanitizer with the tests under it, the engine built and tested alone in a copy of the tree
# without the game and the tools, and the browser build's tests. Each stage's wall and processor time are printed
# as it ends, and all of them at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

timings=()
# Sets `cpu` to the processor seconds this shell's finished children used so far. It runs in
# this shell, not in a subshell, which would count none.
read_cpu() {
  local out
  out="$(mktemp)"
  times >"$out"
  cpu="$(tail -n 1 "$out" | awk '{ t = 0; for (i = 1; i <= NF; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%d", t }')"
  rm -f "$out"
}
stage() {
  local name="$1" start=$SECONDS cpu before
  shift
  echo "== $name"
  read_cpu
  before=$cpu
  "$@"
  read_cpu
  timings+=("$(printf '%6d s %7d s  %s' $((SECONDS - start)) $((cpu - before)) "$name")")
  echo "${timings[-1]}"
}
report() {
  local cpu
  read_cpu
  echo "== stage times: wall, processor"
  printf '%s\n' "${timings[@]}"
  printf '%6d s %7d s  total\n' "$SECONDS" "$cpu"
}
trap report EXIT

ctest_all() { ctest --test-dir "$1" --output-on-failure -j "$jobs"; }

# Line tables are all the debug information these builds need (a failure's stack names files
# and lines), and they compile a quarter faster than full debug information.
line_tables=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_DEBUG="-g1")

# The engine alone: a copy of the tree without game/ and tools/ must configure, build and pass the
# engine's own tests, none of them skipped. Unoptimised, as it is built to be checked.
engine_alone() {
  local copy
  copy="$(mktemp -d)"
  tar -C "$root" --exclude=./.git --exclude='./build*' --exclude=./game --exclude=./tools -cf - . | tar -C "$copy" -xf -
  cmake -S "$copy" -B "$copy/build" -DCMAKE_BUILD_TYPE=Debug "${line_tables[@]}" -DINLAY_WERROR=ON | grep 'engine alone'
  cmake --build "$copy/build" -j "$jobs"
  ctest_all "$copy/build" | tee "$copy/ctest.log"
  if grep -q 'tests did not run' "$copy/ctest.log"; then
    echo "engine alone: tests were skipped" >&2
    return 1
  fi
  rm -rf "$copy"
}

stage "install" "$root/scripts/install-deps.sh"

stage "build" "$root/scripts/build.sh" "$root/build" "${line_tables[@]}" -DINLAY_WERROR=ON
# The model-based test of the blocks' books plays 100,000 random actions here, a tenth of that
# under the sanitizers.
INLAY_MODEL_ACTIONS=100000 stage "tests" ctest_all "$root/build"

stage "sanitizer build" "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DINLAY_SANITIZE=ON \
  "${line_tables[@]}" -DINLAY_BUILD_BENCH=OFF -DINLAY_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
INLAY_MODEL_ACTIONS=10000 stage "tests under sanitizers" ctest_all "$root/build-asan"

stage "fuzz corpora replayed under the sanitizers" "$root/scripts/fuzz-replay.sh" "${line_tables[@]}" -DINLAY_WERROR=ON

durability() {
  INLAY_KILL_ROUNDS=1000 "$root/build/tests/inlay_engine_tests" --gtest_filter='PlayerPrefsDurability.*' --gtest_brief=1
}
stage "durability: a thousand saves killed at random moments" durability

# Clang builds everything, warnings as errors, with the thread sanitizer, and the suite runs
# under it: one build serves both checks.
stage "clang build with the thread sanitizer, warnings as errors" "$root/scripts/build.sh" "$root/build-tsan" \
  "${line_tables[@]}" -DCMAKE_CXX_COMPILER=clang++ -DINLAY_TSAN=ON -DINLAY_WERROR=ON
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
stage "tests under the thread sanitizer" ctest_all "$root/build-tsan"

stage "engine alone, without game/ and tools/" engine_alone

stage "browser build and its tests" "$root/scripts/web.sh" --test
