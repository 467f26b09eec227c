#!/usr/bin/env bash
# Builds Release into build-bench/ and prints the frame figures against their budgets: the frame
# while a held block crosses the board (logic, and drawn offscreen at 1920 x 1080 with the
# software renderer) and heap allocations per steady frame. Start-up, memory, idle and the cost
# of a drag frame against a full redraw are bench/startup.sh's. Needs jq.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
jobs="$(nproc 2>/dev/null || echo 2)"

command -v jq >/dev/null || { echo "bench.sh: jq is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

echo "== building Release into $build" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DINLAY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target bench_held_block bench_game_frame >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rows=()
# row FIGURE VALUE UNIT BUDGET-TEXT PASSED(1/0)
row() { rows+=("$1|$2 $3|$4|$([ "$5" = 1 ] && echo ok || echo MISSED)"); }
# check "A < B" with awk, prints 1 or 0
holds() { awk "BEGIN { print (($1) ? 1 : 0) }"; }

echo "== frame cost (Google Benchmark, median of the repetitions)" >&2
median() {  # median FILE NAME FIELD: the field of a benchmark's median aggregate
  jq -r --arg n "$2/" --arg f "$3" \
    '.benchmarks[] | select((.run_name | startswith($n)) and .aggregate_name == "median") | .[$f]' "$1"
}
"$build/bench/bench_held_block" --benchmark_format=json >"$work/held.json" 2>/dev/null
"$build/bench/bench_game_frame" --benchmark_filter='LogicOnly|DrawnOffscreen$' --benchmark_format=json >"$work/game.json" 2>/dev/null
board_logic=$(median "$work/held.json" LogicOnly real_time)
board_drawn=$(median "$work/held.json" DrawnOffscreen real_time)
game_logic=$(median "$work/game.json" LogicOnly real_time)
game_drawn=$(median "$work/game.json" DrawnOffscreen real_time)
allocs=$(median "$work/game.json" LogicOnly "allocs/frame")
row "Held block crossing the board, logic (board alone)" "$(printf %.1f "$board_logic")" us "< 200 us" "$(holds "$board_logic < 200")"
row "  drawn offscreen 1920x1080, software (board alone)" "$(printf %.2f "$board_drawn")" ms "< 4 ms" "$(holds "$board_drawn < 4")"
row "Held block crossing the board, logic (whole scene)" "$(printf %.1f "$game_logic")" us "< 200 us" "$(holds "$game_logic < 200")"
row "  drawn offscreen 1920x1080, software (whole scene)" "$(printf %.2f "$game_drawn")" ms "< 4 ms" "$(holds "$game_drawn < 4")"
row "Heap allocations per steady frame (whole scene)" "$(printf %.2f "$allocs")" "" "0" "$(holds "$allocs == 0")"

printf '\n%-54s %14s %10s  %s\n' "Figure" "Measured" "Budget" "Verdict"
printf '%s\n' "----------------------------------------------------------------------------------------------"
for r in "${rows[@]}"; do
  IFS='|' read -r figure value budget verdict <<<"$r"
  [ -z "$budget" ] && verdict=""
  printf '%-54s %14s %10s  %s\n' "$figure" "$value" "$budget" "$verdict"
done
