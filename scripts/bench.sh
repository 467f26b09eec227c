#!/usr/bin/env bash
# Builds Release into build-bench/ and prints every benchmark figure against its budget:
# start-up to the first presented frame headless and in a window (against a bare SDL2 program,
# measured in the same run), the frame while a held block crosses the board (logic, and drawn
# offscreen at 1920 x 1080 with the software renderer), heap allocations per steady frame, peak
# memory against the bare program, and the CPU used while idle on the main menu.
# Windows open under Xvfb when there is no display. Needs hyperfine, jq and GNU time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
jobs="$(nproc 2>/dev/null || echo 2)"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
for tool in hyperfine jq /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

echo "== building Release into $build" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DINLAY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target inlay bench_bare_sdl bench_held_block bench_game_frame >/dev/null
inlay="$build/game/inlay"
bare="$build/bench/bench_bare_sdl"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/first" "$work/playing"
# A player past the tutorial, for the runs that play a level.
echo '{"CurrentLevel": 2}' >"$work/playing/prefs.json"

rows=()
# row FIGURE VALUE UNIT BUDGET-TEXT PASSED(1/0)
row() { rows+=("$1|$2 $3|$4|$([ "$5" = 1 ] && echo ok || echo MISSED)"); }
# check "A < B" with awk, prints 1 or 0
holds() { awk "BEGIN { print (($1) ? 1 : 0) }"; }

echo "== start-up (hyperfine, median of 20 runs)" >&2
hyperfine -N --warmup 3 --runs 20 --export-json "$work/headless.json" \
  "$inlay --headless --frames 1 --data-dir $work/first" >/dev/null 2>&1
headless_ms=$(jq '.results[0].median * 1000' "$work/headless.json")
row "Start-up, headless (--headless --frames 1)" "$(printf %.1f "$headless_ms")" ms "< 50 ms" "$(holds "$headless_ms < 50")"

hyperfine -N --warmup 3 --runs 20 --export-json "$work/window.json" \
  "$inlay --frames 1 --data-dir $work/first" "$bare" >/dev/null 2>&1
window_ms=$(jq '.results[0].median * 1000' "$work/window.json")
bare_ms=$(jq '.results[1].median * 1000' "$work/window.json")
ratio=$(awk "BEGIN { printf \"%.2f\", $window_ms / $bare_ms }")
row "Start-up in a window (--frames 1)" "$(printf %.1f "$window_ms")" ms "" 1
row "Start-up, bare SDL2 program" "$(printf %.1f "$bare_ms")" ms "" 1
row "Start-up in a window / bare SDL2" "$ratio" "x" "<= 1.2 x" "$(holds "$ratio <= 1.2")"

echo "== frame cost (Google Benchmark, median of 5 repetitions)" >&2
median() {  # median FILE NAME FIELD: the field of a benchmark's median aggregate
  jq -r --arg n "$2/" --arg f "$3" \
    '.benchmarks[] | select((.run_name | startswith($n)) and .aggregate_name == "median") | .[$f]' "$1"
}
"$build/bench/bench_held_block" --benchmark_format=json >"$work/held.json" 2>/dev/null
"$build/bench/bench_game_frame" --benchmark_format=json >"$work/game.json" 2>/dev/null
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

echo "== peak memory (GNU time, a window playing a level vs the bare program)" >&2
"$inlay" --headless --size 1280x720 --frames 2 --data-dir "$work/playing" --dump-state "$work/dump.json" >/dev/null 2>&1
centre() { jq -r "$1 | \"\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)\"" "$work/dump.json"; }
read -r px py < <(centre '.controls["Canvas/MainUI/ButtonPlay"]')
read -r bx by < <(centre '.list.buttons[0].rect')
read -r tx ty < <(centre '.board.slots[] | select(.pos == [4, 4]) | .rect')
{
  echo "# Play, then a block dragged from the list onto the board"
  echo "5 move $px $py"; echo "5 down 0 $px $py"; echo "6 up 0 $px $py"
  echo "40 move $bx $by"; echo "40 down 0 $bx $by"
  for i in $(seq 1 20); do echo "$((40 + i)) move $((bx + (tx - bx) * i / 20)) $((by + (ty - by) * i / 20))"; done
  echo "62 up 0 $tx $ty"
} >"$work/play.replay"
game_kb=$(/usr/bin/time -f %M "$inlay" --size 1280x720 --replay "$work/play.replay" --frames 120 --data-dir "$work/playing" 2>&1 >/dev/null | tail -1)
bare_kb=$(/usr/bin/time -f %M "$bare" 2>&1 >/dev/null | tail -1)
extra_mb=$(awk "BEGIN { printf \"%.1f\", ($game_kb - $bare_kb) / 1024 }")
row "Peak resident memory, game" "$(awk "BEGIN { printf \"%.1f\", $game_kb / 1024 }")" MB "" 1
row "Peak resident memory, bare SDL2 program" "$(awk "BEGIN { printf \"%.1f\", $bare_kb / 1024 }")" MB "" 1
row "Peak resident memory, game - bare" "$extra_mb" MB "<= 30 MB" "$(holds "$extra_mb <= 30")"

echo "== idle on the main menu (CPU ticks of every thread from /proc over 5 s)" >&2
"$inlay" --data-dir "$work/first" >/dev/null 2>&1 &
idle_pid=$!
sleep 2
ticks() { cat /proc/"$idle_pid"/task/*/stat | awk '{ sum += $14 + $15 } END { print sum }'; }
before=$(ticks)
sleep 5
after=$(ticks)
kill "$idle_pid" 2>/dev/null || true
wait "$idle_pid" 2>/dev/null || true
idle_ticks=$((after - before))
row "CPU ticks over 5 s, idle main menu" "$idle_ticks" "" "0" "$(holds "$idle_ticks == 0")"

printf '\n%-54s %14s %10s  %s\n' "Figure" "Measured" "Budget" "Verdict"
printf '%s\n' "----------------------------------------------------------------------------------------------"
for r in "${rows[@]}"; do
  IFS='|' read -r figure value budget verdict <<<"$r"
  [ -z "$budget" ] && verdict=""
  printf '%-54s %14s %10s  %s\n' "$figure" "$value" "$budget" "$verdict"
done
