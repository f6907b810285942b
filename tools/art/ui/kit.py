"""Common UI kit: panels, candy buttons, bars, toast, ribbon, spinner, header slot, icons."""
import math
from lib import (queue, lin, rad, rrect, shadow_filter, emoji, rounded_star_path)

# colour sets for candy buttons: highlight top, body bottom, depth (bottom edge), outline
BUTTON_COLOURS = {
    "green": ("#a6ec55", "#4cba24", "#2f8a16", "#1e6410"),
    "orange": ("#ffd45a", "#ff9820", "#d2640b", "#9a4506"),
    "blue": ("#86dcff", "#2d9bef", "#1a69bd", "#124a8c"),
    "red": ("#ff8f80", "#ee4236", "#b4241d", "#841611"),
    "purple": ("#d9a2ff", "#9a55e8", "#6a2fb0", "#4c1d83"),
}

# nine-slice margins: image -> (left, top, right, bottom)
SLICES = {}


def candy_body(w, h, colours, gid, r=None, pad=(4, 2, 4, 8), depth=7, outline=3):
    """Markup of a rounded candy button filling w x h (with shadow padding)."""
    top, bottom, deep, edge = colours
    x0, y0 = pad[0], pad[1]
    bw, bh = w - pad[0] - pad[2], h - pad[1] - pad[3]
    r = r if r is not None else min(bh / 2.0, 30)
    defs = lin(gid + "b", [(0, top), (0.55, bottom), (1, bottom)])
    defs += lin(gid + "h", [(0, "#fff", 0.75), (1, "#fff", 0.08)])
    defs += shadow_filter(gid + "s", dy=3, blur=2.5, opacity=0.35)
    body = '<g filter="url(#%ss)">' % gid
    # bottom edge (depth)
    body += rrect(x0, y0 + depth, bw, bh - depth, r, 'fill="%s" stroke="%s" stroke-width="%g"' % (deep, edge, outline))
    # main body
    body += rrect(x0, y0, bw, bh - depth, r, 'fill="url(#%sb)" stroke="%s" stroke-width="%g"' % (gid, edge, outline))
    body += '</g>'
    # inner rim light
    body += rrect(x0 + outline, y0 + outline, bw - 2 * outline, bh - depth - 2 * outline, r - outline,
                  'fill="none" stroke="#fff" stroke-opacity="0.35" stroke-width="2"')
    # highlight strip
    hx, hy = x0 + max(10, r * 0.45), y0 + 5
    hw, hh = bw - 2 * max(10, r * 0.45), (bh - depth) * 0.40
    body += rrect(hx, hy, hw, hh, min(hh / 2, r * 0.7), 'fill="url(#%sh)"' % gid)
    # glints
    gx, gy = x0 + r * 0.55, y0 + (bh - depth) * 0.30
    body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff" opacity="0.85"/>' % (gx, gy, 4.5, 3.2)
    body += '<circle cx="%g" cy="%g" r="2.2" fill="#fff" opacity="0.7"/>' % (gx + 9, gy - 3.5)
    return defs, body


def buttons():
    for name in ("green", "orange", "blue", "red"):
        w, h = 240, 96
        defs, body = candy_body(w, h, BUTTON_COLOURS[name], "b" + name)
        queue("Common/ui/button_" + name, w, h, body, defs)
        SLICES["Common/ui/button_" + name] = (40, 40, 40, 46)


def panel():
    w = h = 240
    defs = lin("wood", [(0, "#d89a58"), (0.5, "#b97634"), (1, "#93561f")])
    defs += lin("cream", [(0, "#fffaf0"), (1, "#fbe6bd")])
    defs += lin("inner", [(0, "#b97a3e", 0.55), (0.12, "#b97a3e", 0), (1, "#b97a3e", 0)])
    defs += shadow_filter("ps", dy=5, blur=4, opacity=0.35)
    p = 6
    b = '<g filter="url(#ps)">'
    b += rrect(p, p, w - 2 * p, h - 2 * p - 4, 40, 'fill="url(#wood)" stroke="#5d3411" stroke-width="3"')
    b += '</g>'
    # bevel lines on the wood frame
    b += rrect(p + 4, p + 4, w - 2 * p - 8, h - 2 * p - 12, 36,
               'fill="none" stroke="#f4c98e" stroke-opacity="0.7" stroke-width="2.5"')
    # wood grain strokes along the frame (horizontal, on top and bottom bars)
    for y, op in ((p + 12, 0.25), (h - p - 16, 0.22)):
        b += '<path d="M%g %g H%g" stroke="#7a4517" stroke-opacity="%g" stroke-width="1.6" stroke-linecap="round"/>' % (
            60, y, w - 60, op)
    # cream inner panel
    ip = p + 18
    b += rrect(ip, ip, w - 2 * ip, h - 2 * ip - 4, 24, 'fill="url(#cream)" stroke="#8d5a2b" stroke-width="2.5"')
    b += rrect(ip, ip, w - 2 * ip, h - 2 * ip - 4, 24, 'fill="url(#inner)"')
    b += rrect(ip + 5, ip + 5, w - 2 * ip - 10, h - 2 * ip - 14, 19,
               'fill="none" stroke="#e7c48c" stroke-width="2" stroke-dasharray="7 6" stroke-linecap="round"')
    # nails in the corners
    for cx, cy in ((p + 15, p + 15), (w - p - 15, p + 15), (p + 15, h - p - 19), (w - p - 15, h - p - 19)):
        b += '<circle cx="%g" cy="%g" r="4.5" fill="#6b3d15"/><circle cx="%g" cy="%g" r="2.2" fill="#f1c98f"/>' % (
            cx, cy, cx - 0.8, cy - 0.8)
    queue("Common/ui/panel", w, h, b, defs)
    SLICES["Common/ui/panel"] = (64, 64, 64, 68)


def panel_dark():
    w, h = 200, 96
    defs = lin("dw", [(0, "#8f5a2c"), (0.5, "#6e3f18"), (1, "#53300f")])
    defs += lin("dwh", [(0, "#fff", 0.35), (1, "#fff", 0)])
    defs += shadow_filter("pds", dy=4, blur=3, opacity=0.4)
    b = '<g filter="url(#pds)">'
    b += rrect(4, 3, w - 8, h - 11, 26, 'fill="url(#dw)" stroke="#341a06" stroke-width="3"')
    b += '</g>'
    b += rrect(9, 8, w - 18, h - 21, 21, 'fill="none" stroke="#c58a4f" stroke-opacity="0.8" stroke-width="2"')
    b += rrect(22, 10, w - 44, (h - 11) * 0.34, 12, 'fill="url(#dwh)"')
    queue("Common/ui/panel_dark", w, h, b, defs)
    SLICES["Common/ui/panel_dark"] = (36, 36, 36, 40)


def close_button():
    s = 96
    defs = rad("cr", [(0, "#ff9a8c"), (0.6, "#ee4236"), (1, "#c02a20")], cx=0.45, cy=0.35, r=0.65)
    defs += shadow_filter("cs", dy=3, blur=2.5, opacity=0.4)
    defs += lin("chl", [(0, "#fff", 0.8), (1, "#fff", 0.05)])
    c = 46
    b = '<g filter="url(#cs)">'
    b += '<circle cx="48" cy="%g" r="40" fill="#a3201a" stroke="#7d1410" stroke-width="3"/>' % (c + 3)
    b += '<circle cx="48" cy="%g" r="40" fill="url(#cr)" stroke="#7d1410" stroke-width="3"/>' % (c - 2)
    b += '</g>'
    b += '<circle cx="48" cy="%g" r="36" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="2"/>' % (c - 2)
    b += '<ellipse cx="48" cy="%g" rx="26" ry="13" fill="url(#chl)"/>' % (c - 22)
    x = 'M34 %g L62 %g M62 %g L34 %g' % (c - 16, c + 12, c - 16, c + 12)
    b += '<path d="%s" stroke="#7d1410" stroke-width="17" stroke-linecap="round"/>' % x
    b += '<path d="%s" stroke="#fff" stroke-width="10" stroke-linecap="round"/>' % x
    queue("Common/ui/button_round_close", s, s, b, defs)


def progress():
    w, h = 400, 40
    defs = lin("pbg", [(0, "#2c1a0a", 0.85), (1, "#4d3116", 0.75)])
    b = rrect(1.5, 1.5, w - 3, h - 3, 18.5, 'fill="url(#pbg)" stroke="#fff" stroke-opacity="0.55" stroke-width="2"')
    b += rrect(4, 4, w - 8, 10, 5, 'fill="#000" fill-opacity="0.25"')
    queue("Common/ui/progress_bg", w, h, b, defs)
    SLICES["Common/ui/progress_bg"] = (20, 19, 20, 19)
    defs = lin("pf", [(0, "#d8ff7a"), (0.5, "#7fd634"), (1, "#44a51c")])
    defs += lin("pfh", [(0, "#fff", 0.8), (1, "#fff", 0.1)])
    b = rrect(4, 4, w - 8, h - 8, 16, 'fill="url(#pf)" stroke="#2f7a12" stroke-width="2"')
    b += rrect(12, 7, w - 24, 9, 4.5, 'fill="url(#pfh)"')
    queue("Common/ui/progress_fill", w, h, b, defs)
    SLICES["Common/ui/progress_fill"] = (20, 19, 20, 19)


def toast():
    w, h = 320, 80
    b = rrect(2, 2, w - 4, h - 4, 36, 'fill="#1d1830" fill-opacity="0.84" stroke="#fff" stroke-opacity="0.22" stroke-width="2"')
    b += rrect(14, 7, w - 28, 20, 10, 'fill="#fff" fill-opacity="0.08"')
    queue("Common/ui/toast_bg", w, h, b)
    SLICES["Common/ui/toast_bg"] = (38, 38, 38, 38)


def header_slot():
    w, h = 220, 64
    defs = lin("hs", [(0, "#0d1b2e", 0.50), (1, "#0d1b2e", 0.38)])
    b = rrect(2, 2, w - 4, h - 4, 30, 'fill="url(#hs)" stroke="#fff" stroke-opacity="0.45" stroke-width="2.5"')
    b += rrect(8, 6, w - 16, 4, 2, 'fill="#000" fill-opacity="0.18"')
    b += rrect(24, h - 11, w - 48, 3, 1.5, 'fill="#fff" fill-opacity="0.18"')
    queue("Common/ui/header_slot", w, h, b, defs)
    SLICES["Common/ui/header_slot"] = (32, 30, 32, 30)


def ribbon():
    w, h = 560, 128
    defs = lin("rb", [(0, "#ff7a63"), (0.5, "#e8392c"), (1, "#b9211a")])
    defs += lin("rt", [(0, "#c42a20"), (1, "#8c140f")])
    defs += lin("rh", [(0, "#fff", 0.55), (1, "#fff", 0)])
    defs += shadow_filter("rs", dy=4, blur=3, opacity=0.35)
    ed = "#6e0f0b"
    b = '<g filter="url(#rs)">'
    # tails
    b += '<path d="M8 40 L92 40 L92 112 L8 112 L34 76 Z" fill="url(#rt)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % ed
    b += '<path d="M%g 40 L%g 40 L%g 76 L%g 112 L%g 112 Z" fill="url(#rt)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (
        w - 92, w - 8, w - 34, w - 8, w - 92, ed)
    # folds
    b += '<path d="M68 96 L92 112 L92 96 Z" fill="#5e0b08"/>'
    b += '<path d="M%g 96 L%g 112 L%g 96 Z" fill="#5e0b08"/>' % (w - 68, w - 92, w - 92)
    # main band
    b += '<path d="M68 14 L%g 14 L%g 96 L68 96 Z" fill="url(#rb)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (
        w - 68, w - 68, ed)
    b += '</g>'
    b += '<rect x="76" y="19" width="%g" height="24" rx="6" fill="url(#rh)"/>' % (w - 152)
    b += '<path d="M74 24 H%g M74 86 H%g" stroke="#ffd2c8" stroke-opacity="0.7" stroke-width="2" stroke-dasharray="8 6"/>' % (
        w - 74, w - 74)
    queue("Common/ui/ribbon", w, h, b, defs)
    SLICES["Common/ui/ribbon"] = (130, 44, 130, 50)


def spinner():
    s = 128
    b = ""
    n = 12
    for i in range(n):
        a = math.radians(i * 360.0 / n - 90)
        t = (i + 1) / float(n)
        cx, cy = 64 + 44 * math.cos(a), 64 + 44 * math.sin(a)
        r = 5 + 5 * t
        col = "#ffb21e" if i % 2 == 0 else "#ffd54a"
        b += '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" fill-opacity="%.2f" stroke="#fff" stroke-opacity="%.2f" stroke-width="2.5"/>' % (
            cx, cy, r, col, 0.25 + 0.75 * t, 0.3 + 0.7 * t)
    queue("Common/ui/spinner", s, s, b)


# ---------------------------------------------------------------- icons

EMOJI_ICONS = {
    "heart": "red-heart", "heart_empty": "grey-heart", "diamond": "gem-stone", "coin": "coin",
    "money_bag": "money-bag", "star": "star", "clock": "alarm-clock", "lock": "locked",
    "gear": "gear", "trophy": "trophy", "gift": "wrapped-gift", "home": "house",
    "check": "check-mark-button",
}


def badge(gid, colours, glyph, s=128):
    """A round candy badge with a white glyph (markup in a 128 box)."""
    top, bottom, deep, edge = colours
    defs = rad(gid + "g", [(0, top), (0.75, bottom), (1, bottom)], cx=0.45, cy=0.3, r=0.75)
    defs += lin(gid + "h", [(0, "#fff", 0.8), (1, "#fff", 0.05)])
    defs += shadow_filter(gid + "s", dy=3, blur=2.5, opacity=0.35)
    b = '<g filter="url(#%ss)">' % gid
    b += '<circle cx="64" cy="66" r="54" fill="%s" stroke="%s" stroke-width="4"/>' % (deep, edge)
    b += '<circle cx="64" cy="60" r="54" fill="url(#%sg)" stroke="%s" stroke-width="4"/>' % (gid, edge)
    b += '</g>'
    b += '<circle cx="64" cy="60" r="49" fill="none" stroke="#fff" stroke-opacity="0.4" stroke-width="2.5"/>'
    b += '<ellipse cx="64" cy="31" rx="36" ry="17" fill="url(#%sh)"/>' % gid
    b += glyph
    return defs, b


def outlined(d, edge, w=10, fill="#fff", extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round" paint-order="stroke" %s/>'
            % (d, fill, edge, w, extra))


SPEAKER = "M34 50 H46 L64 34 V88 L46 72 H34 Z"
WAVES = "M74 48 Q84 61 74 74 M84 40 Q100 61 84 82"
NOTE = "M56 36 L88 28 V76 M56 36 V84"
SLASH = "M32 94 L96 28"


def icons():
    for res, name in EMOJI_ICONS.items():
        queue("Common/icons/" + res, 128, 128, emoji(name, 4, 4, 120))
    # grey star
    defs = ('<filter id="grey" color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0"/>'
            '<feComponentTransfer><feFuncR type="linear" slope="0.62" intercept="0.05"/>'
            '<feFuncG type="linear" slope="0.62" intercept="0.06"/><feFuncB type="linear" slope="0.62" intercept="0.1"/>'
            '</feComponentTransfer></filter>')
    queue("Common/icons/star_empty", 128, 128, '<g filter="url(#grey)">%s</g>' % emoji("star", 4, 4, 120), defs)
    # plus badge
    g = BUTTON_COLOURS["green"]
    plus = "M64 36 V84 M40 60 H88"
    glyph = ('<path d="%s" stroke="%s" stroke-width="24" stroke-linecap="round"/>'
             '<path d="%s" stroke="#fff" stroke-width="14" stroke-linecap="round"/>') % (plus, g[3], plus)
    defs, b = badge("pl", g, glyph)
    queue("Common/icons/plus", 128, 128, b, defs)
    # sound and music badges
    blue = BUTTON_COLOURS["blue"]
    edge = blue[3]
    spk = outlined(SPEAKER, edge, 9)
    waves = ('<path d="%s" fill="none" stroke="%s" stroke-width="15" stroke-linecap="round"/>'
             '<path d="%s" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>') % (WAVES, edge, WAVES)
    note = ('<path d="%s" fill="none" stroke="%s" stroke-width="17" stroke-linejoin="round" stroke-linecap="round"/>'
            '<ellipse cx="48" cy="84" rx="12" ry="9.5" fill="%s" stroke="%s" stroke-width="8" transform="rotate(-20 48 84)"/>'
            '<ellipse cx="80" cy="76" rx="12" ry="9.5" fill="%s" stroke="%s" stroke-width="8" transform="rotate(-20 80 76)"/>'
            '<path d="%s" fill="none" stroke="#fff" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"/>'
            '<path d="M56 36 L88 28 V40 L56 48 Z" fill="#fff"/>'
            '<ellipse cx="48" cy="84" rx="12" ry="9.5" fill="#fff" transform="rotate(-20 48 84)"/>'
            '<ellipse cx="80" cy="76" rx="12" ry="9.5" fill="#fff" transform="rotate(-20 80 76)"/>') % (
        NOTE, edge, edge, edge, edge, edge, NOTE)
    slash = ('<path d="%s" stroke="#7d1410" stroke-width="19" stroke-linecap="round"/>'
             '<path d="%s" stroke="#ff4b3e" stroke-width="11" stroke-linecap="round"/>') % (SLASH, SLASH)
    for res, glyph, gid in (("sound_on", spk + waves, "so"), ("sound_off", spk + slash, "sf"),
                            ("music_on", note, "mo"), ("music_off", note + slash, "mf")):
        cols = blue if res.endswith("on") else ("#c9d3dc", "#8b9aa8", "#5f6d7a", "#3f4a55")
        if not res.endswith("on"):
            glyph = glyph.replace(edge, cols[3])
        defs, b = badge(gid, cols, glyph)
        queue("Common/icons/" + res, 128, 128, b, defs)


def build():
    buttons()
    panel()
    panel_dark()
    close_button()
    progress()
    toast()
    header_slot()
    ribbon()
    spinner()
    icons()


def after():
    """Write the machine-readable nine-slice margins."""
    import os
    import lib
    p = os.path.join(lib.ASSETS, "Common", "ui", "slices.xml")
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             '<!-- Nine-slice margins in source pixels, made by tools/art/make_ui.sh (see docs/ART-UI.md). -->',
             '<Slices>']
    for img in sorted(SLICES):
        l, t, r, b = SLICES[img]
        lines.append('  <Slice image="%s" left="%d" top="%d" right="%d" bottom="%d"/>' % (img, l, t, r, b))
    lines.append('</Slices>')
    with open(p, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("  wrote assets/Common/ui/slices.xml")
