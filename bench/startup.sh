#!/usr/bin/env bash
# The game's start-up, memory, idle and drawing figures, each against its budget, in one table.
# Every figure is a ratio or a count measured in this run against a bare SDL2 program that opens
# a window and paints it (bench/bare_sdl.cpp), built here with the game: launches alternate
# between the two (game, bare, game, bare …) and the medians are compared.
#
#   bench/startup.sh            builds Release into build-bench/, runs under a virtual X display
#
# Environment: INLAY_BENCH_RUNS (launches of each program per figure, default 9, at least 7),
# INLAY_BENCH_JOBS (build jobs, default 4), INLAY_BENCH_BUILD (build folder).
# Exits 1 when a figure misses its budget.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${INLAY_BENCH_BUILD:-$root/build-bench}"
jobs="${INLAY_BENCH_JOBS:-4}"
runs="${INLAY_BENCH_RUNS:-9}"
[ "$runs" -ge 7 ] || { echo "startup.sh: INLAY_BENCH_RUNS must be 7 or more" >&2; exit 2; }

# Always a virtual display of its own, so that figures from different machines compare.
if [ -z "${INLAY_BENCH_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null && command -v jq >/dev/null || "$root/scripts/install-deps.sh"
  INLAY_BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "== building Release into $build" >&2
{
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DINLAY_BUILD_TESTS=OFF &&
    cmake --build "$build" -j "$jobs" --target inlay bench_bare_sdl bench_launch bench_game_frame
} >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
inlay="$build/game/inlay"
bare="$build/bench/bench_bare_sdl"
launch="$build/bench/bench_launch"
# The game's caches live under --data-dir; nothing of the user's is read or written.
export XDG_CACHE_HOME="$work/xdg-cache" INLAY_FRAME_STATS=1

rows=()
failed=0
# row FIGURE MEASURED BUDGET HOLDS(1/0)
row() {
  rows+=("$1|$2|$3|$([ "$4" = 1 ] && echo ok || echo MISSED)")
  [ "$4" = 1 ] || failed=1
}
holds() { awk "BEGIN { print (($1) ? 1 : 0) }"; }
# median NAME OUTPUT: the median bench_launch printed for NAME
median() { awk -v name="$1" '$1 == name { print $2 }' <<<"$2"; }
pairs() { "$launch" --runs "$runs" --mark settled "$@" 2>/dev/null; }

echo "== launch to the settled menu, $runs runs each" >&2
# A start that leaves every raster of the menu in the cache, for the warm runs.
pairs -- "$inlay" --data-dir "$work/warm" -- "$bare" >/dev/null
warm=$(pairs -- "$inlay" --data-dir "$work/warm" -- "$bare")
cold=$(pairs -- "$inlay" --data-dir "$work/cold-{run}" -- "$bare")  # a first start: no cache, no preferences
warm_ratio=$(median launch_ratio "$warm")
cold_ratio=$(median launch_ratio "$cold")
row "Launch to the settled menu, warm cache / bare window" "$(printf '%.2f x' "$warm_ratio")" "<= 1.20 x" "$(holds "$warm_ratio <= 1.2")"
row "Launch to the settled menu, cold cache / bare window" "$(printf '%.2f x' "$cold_ratio")" "<= 1.50 x" "$(holds "$cold_ratio <= 1.5")"
printf -v bare_ms '%.1f' "$(median launch_b_ms "$warm")"

# settle LOG ARGS…: starts the game in the background with its standard error in LOG and
# returns once its picture has settled (10 s at most); the game's id is in $game.
settle() {
  local log="$1" waited=0
  shift
  : >"$log"
  "$@" 2>"$log" >/dev/null &
  game=$!
  until grep -q "settled at" "$log" || [ $waited -ge 100 ]; do sleep 0.1; waited=$((waited + 1)); done
}
finish() { kill "$game"; wait "$game" || true; }

# The first picture shown is the finished menu: the window's first frame against the frame
# of its last present before it settled, pixel for pixel (one encoder, so equal files).
settle "$work/shown.log" "$inlay" --data-dir "$work/warm"
finish
settled_frame=$(grep -o 'presents, frame [0-9]*' "$work/shown.log" | grep -o '[0-9]*$' || echo 1)
settle "$work/shown.log" "$inlay" --data-dir "$work/warm" --screenshot "1:$work/first.png" \
  --screenshot "$settled_frame:$work/settled.png"
finish
presents=$(grep -o 'after [0-9]* presents' "$work/shown.log" | grep -o '[0-9]*' || echo '?')
same=$(cmp -s "$work/first.png" "$work/settled.png" && echo 1 || echo 0)
row "First picture shown = the settled menu" "$([ "$same" = 1 ] && echo same || echo differs), $presents presents" "same" "$same"

echo "== headless start, $runs runs each" >&2
headless=$(pairs -- "$inlay" --headless --frames 1 --data-dir "$work/warm" -- "$bare")
headless_ratio=$(median launch_ratio "$headless")
row "--headless --frames 1 / bare window's first paint" "$(printf '%.2f x' "$headless_ratio")" "<= 0.25 x" "$(holds "$headless_ratio <= 0.25")"

echo "== resident memory 3 s after launch, $runs runs each" >&2
memory=$("$launch" --runs "$runs" --mark settled --rss-after 3 -- "$inlay" --data-dir "$work/warm" -- "$bare" --hold 2>/dev/null)
extra_mb=$(median rss_difference_mb "$memory")
row "Resident memory 3 s after launch, game - bare window" "$(printf '%+.1f MB' "$extra_mb")" "<= +30 MB" "$(holds "$extra_mb <= 30")"

echo "== idle on the menu, 5 s" >&2
# idle NAME SOUND [ENV…]: CPU ticks over 5 s of the settled menu, as "OTHER AUDIO": the ticks of
# SDL's audio threads (the mixer) and of every other thread.
ticks_of() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "$1" 2>/dev/null || echo 0; }
# thread_ticks PID AUDIO(1/0): the ticks of the game's audio threads, or of the others
thread_ticks() {
  local sum=0 t audio
  for t in /proc/"$1"/task/*; do
    case "$(cat "$t/comm" 2>/dev/null)" in SDLAudio*) audio=1 ;; *) audio=0 ;; esac
    [ "$audio" = "$2" ] && sum=$((sum + $(ticks_of "$t/stat")))
  done
  echo "$sum"
}
idle() {
  mkdir -p "$work/idle-$1"
  echo "{\"SoundSetting\": $2}" >"$work/idle-$1/prefs.json"
  settle "$work/idle-$1/log" env "${@:3}" "$inlay" --data-dir "$work/idle-$1"
  sleep 1  # music, when on, starts after the first frame
  local other0 audio0 other1 audio1
  other0=$(thread_ticks $game 0) audio0=$(thread_ticks $game 1)
  sleep 5
  other1=$(thread_ticks $game 0) audio1=$(thread_ticks $game 1)
  finish
  echo "$((other1 - other0)) $((audio1 - audio0))"
}
read -r off_other _ < <(idle music-off 0)
read -r nodevice_other _ < <(idle no-device 1 SDL_AUDIODRIVER=none)
read -r playing_other playing_audio < <(idle music-on 1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null)
row "Idle menu, CPU ticks over 5 s, music off" "$off_other" "0" "$(holds "$off_other == 0")"
row "Idle menu, CPU ticks over 5 s, no audio device" "$nodevice_other" "0" "$(holds "$nodevice_other == 0")"
row "Idle menu, music playing: ticks besides the mixer" "$playing_other" "0" "$(holds "$playing_other == 0")"
row "  the mixer's decoding (SDL's audio thread)" "$playing_audio ticks" "" 1

echo "== a frame of a drag (Google Benchmark, repetitions interleaved)" >&2
"$build/bench/bench_game_frame" --benchmark_filter=Drawn --benchmark_enable_random_interleaving=true \
  --benchmark_format=json >"$work/frame.json" 2>/dev/null
frame_ms() {
  jq -r --arg n "$1/" '.benchmarks[] | select((.run_name | startswith($n)) and .aggregate_name == "median") | .real_time' \
    "$work/frame.json"
}
software=$(awk "BEGIN { printf \"%.3f\", $(frame_ms DrawnOffscreen) / $(frame_ms DrawnOffscreenWhole) }")
gpu=$(awk "BEGIN { printf \"%.3f\", $(frame_ms DrawnInGpuWindow) / $(frame_ms DrawnInGpuWindowWhole) }")
row "Drag frame / full redraw, software renderer" "$(printf '%.2f x' "$software")" "<= 0.20 x" "$(holds "$software <= 0.2")"
# The accelerated renderer redraws whole anyway: the same frames, within this measurement's noise.
row "Drag frame / full redraw, accelerated renderer" "$(printf '%.2f x' "$gpu")" "<= 1.10 x" "$(holds "$gpu <= 1.1")"

printf '\nBare SDL2 window, first paint: median %s ms of %s runs (the yardstick; absolute times vary by machine)\n' "$bare_ms" "$runs"
printf '%-56s %18s %10s  %s\n' "Figure" "Measured" "Budget" "Verdict"
printf '%s\n' "--------------------------------------------------------------------------------------------------"
for r in "${rows[@]}"; do
  IFS='|' read -r figure value budget verdict <<<"$r"
  [ -z "$budget" ] && verdict=""
  printf '%-56s %18s %10s  %s\n' "$figure" "$value" "$budget" "$verdict"
done
exit "$failed"
