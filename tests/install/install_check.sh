#!/usr/bin/env bash
# Installs a build to a fresh prefix and starts the installed copy from there: it must draw from
# the prefix's own assets (a marker put only there shows in its state dump) and keep its data in
# the user's usual folder, not beside the binary. The desktop entry and AppStream metadata are
# validated when the validators are installed.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
home="$work/home"
mkdir -p "$home"

cmake --install "$build" --prefix "$prefix" >/dev/null

# The marker: a block of kind 11, which the bundled item list does not hold, added to the
# prefix's copy only.
echo "11,1,1" >>"$prefix/share/inlay/assets/Data/StartItems.csv"

(cd / && env -u XDG_DATA_HOME -u INLAY_ASSETS HOME="$home" "$prefix/bin/inlay" --headless --frames 5 \
  --screenshot "5:$work/shot.png" --dump-state "$work/dump.json" >/dev/null 2>&1)

fail() { echo "install check: $*" >&2; exit 1; }
[ -s "$work/shot.png" ] || fail "the installed copy wrote no screenshot"
[ "$(jq '.list.items | any(. == 11)' "$work/dump.json")" = true ] || fail "the installed copy did not read the assets in its prefix"
data="$home/.local/share/Inlay/Inlay"
[ -f "$data/prefs.json" ] || fail "no preferences in $data"
[ -f "$data/inlay.log" ] || fail "no log in $data"
[ ! -e "$prefix/bin/prefs.json" ] || fail "preferences written beside the binary"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/io.github.inlay.Inlay.desktop" || fail "the desktop entry is invalid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/io.github.inlay.Inlay.metainfo.xml" >/dev/null ||
    fail "the AppStream metadata is invalid"
fi
[ -f "$prefix/share/icons/hicolor/scalable/apps/io.github.inlay.Inlay.svg" ] || fail "no icon"
echo "install check: the installed copy runs from $prefix"
