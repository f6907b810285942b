"""The app icon: the title screen's pig on a rounded tile of sky and meadow. One SVG, installed as
the scalable icon, rendered to the hicolor PNG sizes and to the window icon the game sets itself."""
import os
import subprocess

import lib
from lib import lin, rad, svg_doc
from title import pig, pig_defs, PIG_W, PIG_H

SIZE = 512
HICOLOR = os.path.join(lib.ROOT, "data", "icons", "hicolor")
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
# Big enough to stay sharp where window managers show it (task bars, Alt+Tab), small enough to load at once.
WINDOW_ICON = ("Common/app_icon", 128)


def tile():
    defs = lin("sky", [(0, "#7fd3ff"), (1, "#d8f3ff")])
    defs += lin("meadow", [(0, "#8fd45a"), (1, "#4e9f2f")])
    defs += rad("sun", [(0, "#fff7b0"), (0.7, "#ffd23f"), (1, "#f5a623")])
    defs += '<clipPath id="tile"><rect x="16" y="16" width="480" height="480" rx="96"/></clipPath>'
    defs += pig_defs()
    body = '<g clip-path="url(#tile)">'
    body += '<rect x="0" y="0" width="512" height="512" fill="url(#sky)"/>'
    body += '<circle cx="396" cy="122" r="62" fill="url(#sun)"/>'
    body += '<path d="M0 330 Q130 280 256 318 T512 300 V512 H0 Z" fill="url(#meadow)"/>'
    body += '<path d="M0 330 Q130 280 256 318 T512 300" fill="none" stroke="#b6ec7c" stroke-width="10"/>'
    # The pig fills most of the tile so it still reads at 16 px.
    scale = 400.0 / PIG_W
    body += '<g transform="translate(%g %g) scale(%g)">%s</g>' % (
        (SIZE - PIG_W * scale) / 2 - 8, 440 - PIG_H * scale, scale, pig((10, -10, -10, 10)))
    body += '</g>'
    body += '<rect x="16" y="16" width="480" height="480" rx="96" fill="none" stroke="#2f6b1e" stroke-width="10"/>'
    return svg_doc(SIZE, SIZE, body, defs)


def render(svg_path, size, png_path):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    r = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg_path, "-o", png_path],
                       capture_output=True, text=True)
    if r.returncode != 0:
        lib.die("rsvg-convert failed for %s: %s" % (png_path, r.stderr))
    print("  wrote %s" % os.path.relpath(png_path, lib.ROOT))


def build():
    svg_path = os.path.join(HICOLOR, "scalable", "apps", "cobblefield.svg")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(tile())
    for size in PNG_SIZES:
        render(svg_path, size, os.path.join(HICOLOR, "%dx%d" % (size, size), "apps", "cobblefield.png"))
    render(svg_path, WINDOW_ICON[1], lib.out_path(WINDOW_ICON[0]))
