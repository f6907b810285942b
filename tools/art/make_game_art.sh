#!/usr/bin/env bash
# Rebuilds the game's icons (goods, weather, mission items, power-ups), the level frame,
# the place backgrounds, the factory art and the store art from the SVG sources in tools/art/game/.
#
#   tools/art/make_game_art.sh            # everything
#   tools/art/make_game_art.sh goods level # only some groups: goods items weather level places factory farm store town help
#
# Needs Debian's librsvg2-bin, pngquant, nodejs and npm (installed when missing) and the npm
# package fluentui-emoji, kept in tools/.cache/game (not committed).
# Writes PNGs under assets/ (and the nine-slice lists assets/Level/slices.xml and
# assets/Factory/art/slices.xml); the SVGs it renders stay in
# tools/.cache/game/work for inspection.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
CACHE="$ROOT/tools/.cache/game"

missing=()
command -v rsvg-convert >/dev/null 2>&1 || missing+=(librsvg2-bin)
command -v pngquant >/dev/null 2>&1 || missing+=(pngquant)
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if ((${#missing[@]})); then
  SUDO=
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi

if [ ! -f "$CACHE/node_modules/fluentui-emoji/package.json" ]; then
  mkdir -p "$CACHE"
  npm install --prefix "$CACHE" --no-audit --no-fund --loglevel=error fluentui-emoji@1.3.0
fi

cd "$ROOT"
node "$HERE/game/build.js" "$@"
