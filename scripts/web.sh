#!/usr/bin/env bash
# Builds the page, build-web/brelin.html, and installs what it and its browser tests need,
# where any is missing: Debian's emscripten, the node-acorn its optimiser needs, Chromium and
# Firefox, and from npm the browser driver and the accessibility checker pinned in
# tests/web/package-lock.json. emscripten builds its system libraries once, into
# ${XDG_CACHE_HOME:-~/.cache}/brelin/emscripten (BRELIN_EMSCRIPTEN_CACHE chooses another).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
packages=(cmake make python3 emscripten node-acorn chromium firefox-esr fonts-liberation2
          fonts-urw-base35)
# Node and npm from Debian where the machine has none of its own.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
install_missing web "${packages[@]}"

# The pinned npm packages, installed again only when the lock file changed.
stamp=tests/web/node_modules/.package-lock.json
if [ ! -f "$stamp" ] || [ tests/web/package-lock.json -nt "$stamp" ]; then
  (cd tests/web && npm ci --no-audit --no-fund)
fi

# Debian's emscripten keeps its own cache frozen; the page's build keeps one of its own,
# outside the work tree, so that every later build reuses the system libraries. Its
# optimiser runs on Node and needs Debian's acorn, which a Node not from Debian does not find.
export EM_CACHE=${BRELIN_EMSCRIPTEN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brelin/emscripten}
export EM_FROZEN_CACHE=
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$EM_CACHE"
jobs=${BRELIN_JOBS:-$(nproc)}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web --parallel "$jobs"
echo "web: build-web/brelin.html"
