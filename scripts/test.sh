#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite: the tests, then the same tests
# built with address, undefined-behaviour and leak sanitizers, then the browser build's tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
"$root/scripts/install-deps.sh"

echo "== build"
"$root/scripts/build.sh" "$root/build"
echo "== tests"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== sanitizer build"
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DINLAY_SANITIZE=ON -DINLAY_BUILD_BENCH=OFF
echo "== tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

echo "== fuzz corpora replayed under the sanitizers"
"$root/scripts/fuzz-replay.sh"

echo "== durability: a thousand saves killed at random moments"
INLAY_KILL_ROUNDS=1000 "$root/build/tests/inlay_engine_tests" --gtest_filter='PlayerPrefsDurability.*' --gtest_brief=1

echo "== browser build"
"$root/scripts/web.sh" --test
