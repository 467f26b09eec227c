#!/usr/bin/env bash
# The browser build's budgets: the whole download compressed (gzip), and the first frame after
# navigation in headless Chromium as a phone, beside a minimal page of the same toolchain that
# fills its canvas once (the ratio is the figure to keep). Builds the site first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="$root/build-web/site"
minimal="$root/build-web/minimal"
"$root/scripts/web.sh" >/dev/null
[ -d "$root/tests/web/node_modules/puppeteer-core" ] || (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)

export NODE_PATH=/usr/share/nodejs
mkdir -p "$minimal"
em++ -std=c++20 -O3 -fwasm-exceptions -sENVIRONMENT=web "$root/bench/web/minimal.cpp" -o "$minimal/minimal.js"
cp "$root/bench/web/minimal.html" "$minimal/"

bytes=0
while IFS= read -r -d '' file; do
  bytes=$((bytes + $(gzip -9 -c "$file" | wc -c)))
done < <(find "$site" -type f -print0)
times="$(node "$root/bench/web/first_frame.mjs" "$site" "$minimal")"
game="$(echo "$times" | jq .game)"
complete="$(echo "$times" | jq .complete)"
bare="$(echo "$times" | jq .minimal)"

verdict() { awk "BEGIN { print (($1) ? \"ok\" : \"MISSED\") }"; }
printf '%-44s %14s   %-22s %s\n' figure value budget verdict
printf '%-44s %11.2f MB   %-22s %s\n' "download, gzip, whole site" "$(awk "BEGIN { print $bytes / 1e6 }")" "<= 1.5 MB" \
  "$(verdict "$bytes <= 1500000")"
printf '%-44s %11.0f ms   %-22s %s\n' "first frame after navigation (median)" "$game" "<= 1000 ms" "$(verdict "$game <= 1000")"
printf '%-44s %11.0f ms   %-22s %s\n' "first frame with all its pictures (median)" "$complete" "-" "-"
printf '%-44s %11.0f ms   %-22s %s\n' "minimal canvas page, same toolchain" "$bare" "reference" "-"
printf '%-44s %11.2f x    %-22s %s\n' "ratio game / minimal page" "$(awk "BEGIN { print $game / $bare }")" "figure to keep" "-"
