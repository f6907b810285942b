#!/usr/bin/env bash
# Builds Cobblefield's fonts, UI kit, icons, title-screen art and mission-map art into assets/.
#
#   tools/art/make_ui.sh            # everything
#   tools/art/make_ui.sh kit title  # only some parts (fonts are always copied): kit, title, map, dialogs, social, appicon
#
# Needs: rsvg-convert (Debian librsvg2-bin), python3 (stdlib only), npm, fontconfig;
# pngquant (Debian pngquant) is used for the big backgrounds when present.
# npm packages are installed into tools/.cache/ui (gitignored) when missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CACHE="$ROOT/tools/.cache/ui"
NM="$CACHE/node_modules"
ASSETS="$ROOT/assets"

need() { command -v "$1" >/dev/null 2>&1; }
if ! need rsvg-convert || ! need fc-match; then
    if [ "$(id -u)" = 0 ] && need apt-get; then
        apt-get install -y librsvg2-bin fontconfig >/dev/null
    else
        echo "make_ui: install rsvg-convert (Debian librsvg2-bin) and fontconfig" >&2; exit 1
    fi
fi
need python3 || { echo "make_ui: python3 is needed" >&2; exit 1; }
need npm || { echo "make_ui: npm is needed" >&2; exit 1; }

# --- npm packages (pinned) -------------------------------------------------------------
PKGS=(fluentui-emoji@1.3.0 @expo-google-fonts/baloo-2@0.4.2 @expo-google-fonts/nunito@0.4.2)
if [ ! -d "$NM/fluentui-emoji/icons/modern" ] || [ ! -d "$NM/@expo-google-fonts/baloo-2" ] \
   || [ ! -d "$NM/@expo-google-fonts/nunito" ]; then
    echo "installing npm packages into $CACHE"
    mkdir -p "$CACHE"
    npm install --no-audit --no-fund --prefix "$CACHE" "${PKGS[@]}" >/dev/null
fi

# --- fonts -------------------------------------------------------------------------------
mkdir -p "$ASSETS/Fonts"
GF="$NM/@expo-google-fonts"
cp "$GF/baloo-2/700Bold/Baloo2_700Bold.ttf"           "$ASSETS/Fonts/Baloo2-Bold.ttf"
cp "$GF/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf" "$ASSETS/Fonts/Baloo2-ExtraBold.ttf"
cp "$GF/nunito/400Regular/Nunito_400Regular.ttf"      "$ASSETS/Fonts/Nunito-Regular.ttf"
cp "$GF/nunito/700Bold/Nunito_700Bold.ttf"            "$ASSETS/Fonts/Nunito-Bold.ttf"
{
    echo "Baloo 2 (Baloo2-Bold.ttf, Baloo2-ExtraBold.ttf) and Nunito (Nunito-Regular.ttf, Nunito-Bold.ttf)"
    echo "are licensed under the SIL Open Font License, Version 1.1. The two licence texts follow."
    echo
    echo "================================ Baloo 2 ================================"
    sed 's/^\xEF\xBB\xBF//' "$GF/baloo-2/LICENSE_FONT"
    echo
    echo "================================ Nunito ================================="
    sed 's/^\xEF\xBB\xBF//' "$GF/nunito/LICENSE_FONT"
} > "$ASSETS/Fonts/OFL.txt"

# --- fontconfig that knows Baloo 2 and Nunito, so rsvg-convert draws text with them -----
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$TMP/fonts" "$TMP/fccache" "$TMP/work"
cp "$ASSETS"/Fonts/*.ttf "$TMP/fonts/"
cat > "$TMP/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$TMP/fonts</dir>
  <cachedir>$TMP/fccache</cachedir>
  <!-- Pango reads the trailing "2" of "Baloo 2" as a point size: the SVGs ask for "Baloo Two" -->
  <alias binding="strong"><family>Baloo Two</family><prefer><family>Baloo 2</family></prefer></alias>
</fontconfig>
EOF
export FONTCONFIG_FILE="$TMP/fonts.conf"
fc-cache "$TMP/fonts" >/dev/null 2>&1 || true
for pattern in "Baloo Two:weight=205" "Baloo Two:bold" "Nunito:bold" "Nunito"; do
    got="$(fc-match -f '%{file}' "$pattern")"
    case "$got" in
        "$TMP/fonts/"*) echo "font '$pattern' -> $(basename "$got")" ;;
        *) echo "make_ui: fontconfig does not find '$pattern' (got $got)" >&2; exit 1 ;;
    esac
done

# --- Vietnamese coverage check of the four fonts --------------------------------------
python3 "$ROOT/tools/art/ui/checkfonts.py" "$ASSETS"/Fonts/*.ttf

# --- pictures ------------------------------------------------------------------------------
export UI_WORK="$TMP/work"
touch "$TMP/stamp"
python3 "$ROOT/tools/art/ui/build.py" "$@"

# --- shrink the big pictures (palette pictures also decode faster at start-up) --------------
if need pngquant; then
    for f in "$ASSETS"/Menu/background.png "$ASSETS"/Menu/logo.png "$ASSETS"/Menu/xoay/*.png "$ASSETS"/Mission/map/bg[1-8].png; do
        [ -f "$f" ] && [ "$f" -nt "$TMP/stamp" ] || continue
        pngquant --force --skip-if-larger --quality 80-98 --speed 1 --output "$f" -- "$f" || true
    done
else
    echo "pngquant not found: backgrounds left uncompressed"
fi
echo "make_ui: done"
