#!/usr/bin/env bash
# Plays the built site ($1) in Debian's headless Chromium as a touch phone, through puppeteer-core
# pinned in tests/web/package-lock.json.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="${1:?usage: tests/web/run.sh SITE_FOLDER}"
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
INLAY_SITE="$(cd "$site" && pwd)" exec node --test "$here/phone.test.mjs"
