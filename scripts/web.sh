#!/usr/bin/env bash
# The browser build: installs what it needs, builds with Debian's emscripten into build-web/.
#   scripts/web.sh          builds
#   scripts/web.sh --test   builds, then runs the engine's and the game's unit suites under node
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
jobs="$(nproc 2>/dev/null || echo 2)"

test=false
for arg in "$@"; do
  case "$arg" in
    --test) test=true ;;
    *) echo "usage: scripts/web.sh [--test]" >&2; exit 2 ;;
  esac
done

"$root/scripts/install-deps.sh" web
# The toolchain's JavaScript optimiser finds its modules among Debian's node packages.
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S "$root" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/wasm" -j "$jobs"

if $test; then
  echo "== unit suites under node"
  ctest --test-dir "$out/wasm" --output-on-failure -j "$jobs"
fi
