#!/usr/bin/env bash
# The browser build: installs what it needs, builds with Debian's emscripten and puts the site
# (page, script, wasm, assets, manifest, service worker, icons) into build-web/site/.
#   scripts/web.sh                       builds the site
#   scripts/web.sh --serve [--lan] [--port N]
#                                        builds, then serves it on this machine (--lan: on every
#                                        interface, for a phone on the same network)
#   scripts/web.sh --test                builds, then runs the engine's and the game's unit suites
#                                        under node and the game in headless Chromium as a phone
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
site="$out/site"
jobs="$(nproc 2>/dev/null || echo 2)"

serve=false lan=false test=false port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=true ;;
    --lan) lan=true ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    --test) test=true ;;
    *) echo "usage: scripts/web.sh [--serve [--lan] [--port N]] [--test]" >&2; exit 2 ;;
  esac
  shift
done

"$root/scripts/install-deps.sh" web
# The toolchain's JavaScript optimiser finds its modules among Debian's node packages.
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S "$root" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/wasm" -j "$jobs"

echo "== site"
rm -rf "$site"
mkdir -p "$site/assets/Audio/Effects"
cp "$out/wasm/game/inlay."{js,wasm,data} "$root/game/web/index.html" "$root/game/web/manifest.webmanifest" "$site/"
cp "$root/assets/Audio/"*.ogg "$site/assets/Audio/"
cp "$root/assets/Audio/Effects/"*.ogg "$site/assets/Audio/Effects/"
cp "$root/assets/Image/icon.svg" "$site/icon.svg"
for size in 192 512; do rsvg-convert -w "$size" -h "$size" "$root/assets/Image/icon.svg" -o "$site/icon-$size.png"; done
# The service worker caches every file of this build under a name that changes with them.
python3 - "$site" "$root/game/web/sw.js" <<'EOF'
import hashlib, json, pathlib, sys
site, template = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file())
version = hashlib.sha256(b"".join((site / f).read_bytes() for f in files)).hexdigest()[:16]
text = template.read_text().replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + files))
(site / "sw.js").write_text(text)
EOF
echo "built $site"

if $test; then
  echo "== unit suites under node"
  ctest --test-dir "$out/wasm" --output-on-failure -j "$jobs"
  echo "== the game in headless Chromium as a phone"
  "$root/tests/web/run.sh" "$site"
fi

if $serve; then
  address=127.0.0.1
  $lan && address=0.0.0.0
  echo "Serving Inlay at http://localhost:$port/"
  if $lan; then
    for ip in $(hostname -I 2>/dev/null); do echo "  on the network: http://$ip:$port/"; done
    echo "  (over plain http on a network the game plays but cannot be installed or kept offline)"
  fi
  exec python3 -m http.server "$port" --bind "$address" --directory "$site"
fi
