#!/bin/sh
# Builds the pictures of the new-items popup that the rest of the game's art does not provide:
# farm plot kinds, town houses, advertising and research methods, and square machine
# pictures (the factory's own are taller than wide; the popup's cells are square).
# Needs rsvg-convert, ImageMagick and pngquant, and the emoji package that
# tools/art/make_game_art.sh installs into tools/.cache/game. Rerunnable; see CREDITS.md.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
here="$root/assets/Level/newitem"
emoji="$root/tools/.cache/game/node_modules/fluentui-emoji/icons/modern"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$emoji" ] || { echo "missing $emoji: run tools/art/make_game_art.sh first" >&2; exit 1; }

# An emoji rendered at a size: emo NAME SIZE -> $work/NAME-SIZE.png
emo() { rsvg-convert -w "$2" -h "$2" "$emoji/$1.svg" -o "$work/$1-$2.png"; echo "$work/$1-$2.png"; }
# An SVG drawing rendered to a PNG: svg OUT W H BODY
svg() {
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>' "$2" "$3" "$2" "$3" "$4" > "$work/$1.svg"
    rsvg-convert "$work/$1.svg" -o "$work/$1.png"
    echo "$work/$1.png"
}
# Places pictures on a base: put BASE OUT [PICTURE GEOMETRY]...
put() {
    base=$1; out=$2; shift 2
    cp "$base" "$work/put.png"
    while [ $# -ge 2 ]; do
        convert "$work/put.png" "$1" -geometry "$2" -composite "$work/put.png"
        shift 2
    done
    cp "$work/put.png" "$out"
}
# A soft warm-brown drop shadow (rsvg draws feDropShadow wrongly; this is the long form).
shadow='<filter id="s" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="3" result="b"/><feFlood flood-color="#5a3410" flood-opacity="0.35"/><feComposite in2="b" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
finish() { pngquant --force --skip-if-larger --quality 70-95 --output "$1" "$1" 2>/dev/null || true; }

# Farm plot kinds: a tilled bed of seedlings, a fenced pen, a pond.
bed=$(svg bed 300 160 "<defs>$shadow<linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#9a6434'/><stop offset='1' stop-color='#6e4220'/></linearGradient></defs>
<g filter='url(#s)'><rect x='10' y='40' width='280' height='108' rx='26' fill='url(#g)' stroke='#4f2d12' stroke-width='5'/>
<path d='M34 74 H266 M30 100 H270 M34 126 H266' stroke='#5a3616' stroke-width='7' stroke-linecap='round' opacity='0.7'/>
<path d='M34 68 H266 M30 94 H270 M34 120 H266' stroke='#b07a45' stroke-width='3' stroke-linecap='round' opacity='0.8'/></g>")
s=$(emo seedling 64)
put "$bed" "$here/field_dat.png" "$s" +48+18 "$s" +118+6 "$s" +188+18 "$s" +82+58 "$s" +152+58
pen=$(svg pen 360 180 "<defs>$shadow</defs><g filter='url(#s)'>
<ellipse cx='180' cy='118' rx='168' ry='54' fill='#e0bb6a' stroke='#b88a3a' stroke-width='4'/>
<path d='M40 112 q30 -10 60 0 M150 132 q30 -10 60 0 M250 108 q30 -10 60 0' stroke='#c99a48' stroke-width='4' fill='none' stroke-linecap='round'/>
<g fill='#a9652c' stroke='#5e3411' stroke-width='3'>
<rect x='14' y='70' width='332' height='14' rx='6'/><rect x='14' y='104' width='332' height='14' rx='6'/>
<rect x='20' y='52' width='20' height='104' rx='6'/><rect x='100' y='46' width='20' height='116' rx='6'/><rect x='180' y='46' width='20' height='116' rx='6'/><rect x='260' y='46' width='20' height='116' rx='6'/><rect x='322' y='52' width='20' height='104' rx='6'/></g></g>")
c=$(emo chicken 72)
put "$pen" "$here/field_chuong.png" "$c" +136+6
pond=$(svg pond 240 240 "<defs>$shadow<radialGradient id='w' cx='0.45' cy='0.4' r='0.7'><stop offset='0' stop-color='#7fd3f5'/><stop offset='1' stop-color='#2a86c9'/></radialGradient></defs>
<g filter='url(#s)'><ellipse cx='120' cy='132' rx='112' ry='92' fill='#9c9488' stroke='#6d665c' stroke-width='5'/>
<ellipse cx='120' cy='130' rx='94' ry='74' fill='url(#w)'/>
<ellipse cx='90' cy='112' rx='34' ry='12' fill='none' stroke='#ffffff' stroke-width='4' opacity='0.55'/>
<ellipse cx='156' cy='160' rx='24' ry='8' fill='none' stroke='#ffffff' stroke-width='3' opacity='0.45'/></g>")
f=$(emo tropical-fish 86); l=$(emo lotus 64)
put "$pond" "$here/field_chuongca.png" "$f" +86+100 "$l" +40+62

# Town houses: the building on a grass mound, with a badge of what it does.
house() { # house NAME BUILDING BADGE
    mound=$(svg "mound-$1" 210 260 "<defs>$shadow</defs><g filter='url(#s)'><ellipse cx='105' cy='212' rx='96' ry='30' fill='#7cc35a' stroke='#4f8f35' stroke-width='4'/></g>")
    b=$(emo "$2" 190)
    disc=$(svg "disc-$1" 84 84 "<defs>$shadow</defs><circle cx='42' cy='42' r='36' fill='#fffaf0' stroke='#c98a2e' stroke-width='5' filter='url(#s)'/>")
    i=$(emo "$3" 52)
    put "$disc" "$work/badge.png" "$i" +16+16
    put "$mound" "$here/house_$1.png" "$b" +10+30 "$work/badge.png" +4+168
}
house staff house-with-garden busts-in-silhouette
house superMarket convenience-store shopping-cart
house multimedia office-building television
house marketResearch classical-building magnifying-glass-tilted-left
house lottery circus-tent admission-tickets
house technology factory gear

# Advertising and research methods: the main thing with a smaller second one, on a soft glow.
method() { # method NAME MAIN SECOND
    glow=$(svg "glow-$1" 256 182 "<defs><radialGradient id='g'><stop offset='0' stop-color='#fff6d8'/><stop offset='1' stop-color='#fff6d8' stop-opacity='0'/></radialGradient></defs><ellipse cx='128' cy='91' rx='124' ry='88' fill='url(#g)'/>")
    m=$(emo "$2" 150)
    if [ -n "$3" ]; then
        s=$(emo "$3" 84)
        put "$glow" "$here/$1.png" "$m" +34+16 "$s" +150+82
    else
        put "$glow" "$here/$1.png" "$m" +53+16
    fi
}
method media_flyer page-facing-up megaphone
method media_magazine newspaper ""
method media_internet laptop globe-with-meridians
method media_radio radio ""
method media_tivi television ""
method research_specialist man-office-worker-light speech-balloon
method research_company office-building bar-chart
method research_trip world-map footprints
method research_testing microscope test-tube

# Machines: the idle picture the factory shows for machine type T (the art its template
# Factory/Machine/MachineT.xml names, which is not always machine_T), trimmed and centred on a square.
for t in 1 2 3 4; do
    art=$(sed -n 's/.*<MachineController art="\([^"]*\)".*/\1/p' "$root/assets/Factory/Machine/Machine$t.xml")
    [ -n "$art" ] || { echo "Machine$t.xml names no art" >&2; exit 1; }
    for v in 1 2 3 4; do
        convert "$root/assets/${art}_${v}_idle.png" -trim +repage -background none -gravity center \
            -resize 236x236 -extent 256x256 "$here/machine_${t}_${v}.png"
    done
done

for png in "$here"/*.png; do finish "$png"; done
