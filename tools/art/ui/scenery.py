"""Landscape pieces shared by the title screen and the mission map (SVG markup builders)."""
import math
import random

from lib import lin, rad


class Defs:
    """Collects gradient/filter definitions once per document."""

    def __init__(self):
        self.items = {}

    def add(self, did, markup):
        if did not in self.items:
            self.items[did] = markup
        return "url(#%s)" % did

    def markup(self):
        return "".join(self.items.values())


def smooth_path(pts, close_bottom=None):
    """Catmull-Rom spline through pts as an SVG path; optionally closed down to y=close_bottom."""
    d = "M%.1f,%.1f" % pts[0]
    for i in range(len(pts) - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < len(pts) else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d += " C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (c1 + c2 + p2)
    if close_bottom is not None:
        d += " L%.1f,%.1f L%.1f,%.1f Z" % (pts[-1][0], close_bottom, pts[0][0], close_bottom)
    return d


def ridge(x0, x1, base, waves, step=40):
    """Points of a hill ridge: base - sum(a*sin(2pi x/p + ph))."""
    pts = []
    x = x0
    while x <= x1 + 0.1:
        y = base - sum(a * math.sin(2 * math.pi * x / p + ph) for a, p, ph in waves)
        pts.append((x, y))
        x += step
    return pts


def ridge_y(x, base, waves):
    return base - sum(a * math.sin(2 * math.pi * x / p + ph) for a, p, ph in waves)


# ---------------------------------------------------------------- sky

def sky(D, x, y, w, h, horizon):
    g = D.add("sky", lin("sky", [(0, "#2fa6ec"), (0.55, "#7fd0f7"), (1, "#d9f4ff")], 0, y, 0, horizon,
                         units="userSpaceOnUse"))
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, g)


def sun(D, cx, cy, r):
    g = D.add("sunglow", rad("sunglow", [(0, "#fff7c0", 0.9), (0.35, "#fff2a0", 0.45), (1, "#fff2a0", 0)]))
    b = D.add("sunbody", rad("sunbody", [(0, "#fffbd8"), (0.5, "#ffe35a"), (1, "#ffc21f")], cx=0.42, cy=0.38, r=0.6))
    s = '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r * 3.6, g)
    rays = ""
    for i in range(12):
        a = math.radians(i * 30 + 8)
        a1, a2 = a - 0.09, a + 0.09
        r1, r2 = r * 1.25, r * 1.75
        rays += "M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z " % (
            cx + r1 * math.cos(a1), cy + r1 * math.sin(a1), cx + r2 * math.cos(a), cy + r2 * math.sin(a),
            cx + r1 * math.cos(a2), cy + r1 * math.sin(a2))
    s += '<path d="%s" fill="#ffe97a" opacity="0.75" stroke="#ffe97a" stroke-width="6" stroke-linejoin="round"/>' % rays
    s += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="#ffb300" stroke-width="3"/>' % (cx, cy, r, b)
    s += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff" opacity="0.5"/>' % (cx - r * 0.3, cy - r * 0.38, r * 0.34, r * 0.2)
    return s


def cloud(D, cx, cy, s, rnd=None, alpha=1.0):
    """A fluffy cartoon cloud centred at cx, bottom at cy, width about 220*s."""
    rnd = rnd or random.Random(int(cx * 7 + cy))
    g = D.add("cloudg", lin("cloudg", [(0, "#ffffff"), (0.6, "#f4fbff"), (1, "#cfe6f5")]))
    puffs = [(-80, -22, 34), (-42, -50, 46), (8, -64, 56), (58, -44, 44), (92, -20, 30), (0, -22, 60)]
    out = '<g transform="translate(%g %g) scale(%g)" opacity="%g">' % (cx, cy, s, alpha)
    # shadow/underside
    shape = ""
    for dx, dy, r in puffs:
        r2 = r * rnd.uniform(0.9, 1.1)
        shape += '<circle cx="%g" cy="%g" r="%.1f"/>' % (dx, dy, r2)
    shape += '<rect x="-92" y="-30" width="190" height="30" rx="15"/>'
    out += '<g fill="#b7d5ea" transform="translate(0 5)">%s</g>' % shape
    out += '<g fill="%s">%s</g>' % (g, shape)
    out += '<ellipse cx="-20" cy="-62" rx="22" ry="10" fill="#fff" opacity="0.9"/>'
    out += '</g>'
    return out


# ---------------------------------------------------------------- vegetation

TREE_GREEN = ("#a5e356", "#5fb834", "#357f1e", "#2a6a17")
TREE_AUTUMN = [("#ffd25a", "#f29a1f", "#b85c10", "#8a420a"), ("#ff9a5a", "#e0542a", "#9c2f12", "#74220c"),
               ("#f4e36a", "#d6b52a", "#8d7410", "#6b570a")]
TREE_DARK = ("#8fd65a", "#4a9f33", "#2a6b1f", "#1f5516")


def shadow_ellipse(x, y, rx, ry, op=0.22):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#1d4d0e" opacity="%g"/>' % (x, y, rx, ry, op)


def tree_round(D, x, y, s, cols=TREE_GREEN, fruit=None, rnd=None):
    """Round deciduous tree standing at (x, y) (trunk base), height about 110*s."""
    rnd = rnd or random.Random(int(x * 13 + y * 7))
    hi, mid, lo, edge = cols
    gid = "tr_" + mid[1:]
    g = D.add(gid, rad(gid, [(0, hi), (0.6, mid), (1, lo)], cx=0.38, cy=0.3, r=0.8))
    o = shadow_ellipse(x, y, 30 * s, 8 * s)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<path d="M-6 0 L-4 -42 L4 -42 L6 0 Z" fill="#8a5a2b" stroke="#5a3614" stroke-width="2.5" stroke-linejoin="round"/>'
    o += '<path d="M-2 -20 L-14 -36 M2 -28 L12 -40" stroke="#5a3614" stroke-width="3" stroke-linecap="round"/>'
    blobs = [(-22, -58, 24), (22, -60, 25), (0, -80, 30), (-12, -92, 18), (14, -90, 20), (0, -56, 26)]
    shape = "".join('<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (bx, by, r * rnd.uniform(0.95, 1.08))
                    for bx, by, r in blobs)
    o += '<g fill="%s" stroke="%s" stroke-width="5">%s</g>' % (edge, edge, shape)
    o += '<g fill="%s">%s</g>' % (g, shape)
    o += '<ellipse cx="-12" cy="-92" rx="11" ry="6" fill="#fff" opacity="0.35"/>'
    if fruit:
        for fx, fy in ((-20, -60), (16, -66), (-4, -84), (22, -88), (-26, -80), (4, -58), (10, -100)):
            o += '<circle cx="%g" cy="%g" r="5.5" fill="%s" stroke="#00000033" stroke-width="1.5"/>' % (fx, fy, fruit)
            o += '<circle cx="%g" cy="%g" r="1.8" fill="#fff" opacity="0.7"/>' % (fx - 1.8, fy - 1.8)
    o += '</g>'
    return o


def tree_pine(D, x, y, s, snow=False):
    g = D.add("pine", lin("pine", [(0, "#5fbf4a"), (1, "#2a7a2e")], 0, 0, 1, 0))
    o = shadow_ellipse(x, y, 20 * s, 6 * s)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<rect x="-5" y="-16" width="10" height="16" fill="#7a4a22" stroke="#4e2c10" stroke-width="2"/>'
    for i, (w, yb, ht) in enumerate(((30, -12, 40), (25, -36, 38), (19, -58, 36))):
        d = "M%g %g Q0 %g %g %g L0 %g Z" % (-w, yb, yb + 6, w, yb, yb - ht)
        o += '<path d="%s" fill="%s" stroke="#1f5a1f" stroke-width="3" stroke-linejoin="round"/>' % (d, g)
        if snow:
            o += '<path d="M%g %g L0 %g L%g %g Q0 %g %g %g Z" fill="#fff"/>' % (
                -w * 0.4, yb - ht * 0.55, yb - ht, w * 0.4, yb - ht * 0.55, yb - ht * 0.45, -w * 0.4, yb - ht * 0.55)
    o += '</g>'
    return o


def bush(D, x, y, s, cols=TREE_GREEN, flowers=None):
    hi, mid, lo, edge = cols
    gid = "bu_" + mid[1:]
    g = D.add(gid, rad(gid, [(0, hi), (0.7, mid), (1, lo)], cx=0.4, cy=0.3, r=0.8))
    o = shadow_ellipse(x, y, 28 * s, 6 * s)
    shape = ('<circle cx="-16" cy="-12" r="14"/><circle cx="14" cy="-12" r="15"/>'
             '<circle cx="0" cy="-22" r="18"/><rect x="-26" y="-14" width="52" height="14" rx="7"/>')
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<g fill="%s" stroke="%s" stroke-width="4">%s</g><g fill="%s">%s</g>' % (edge, edge, shape, g, shape)
    if flowers:
        for fx, fy in ((-14, -18), (6, -28), (16, -12), (-2, -10)):
            o += '<circle cx="%g" cy="%g" r="3.6" fill="%s"/><circle cx="%g" cy="%g" r="1.4" fill="#fff3a0"/>' % (
                fx, fy, flowers, fx, fy)
    o += '</g>'
    return o


def flower_patch(x, y, s, rnd, colours=("#ff6fa0", "#ffffff", "#ffd43a", "#b07cff")):
    o = ""
    for _ in range(rnd.randint(3, 6)):
        fx, fy = x + rnd.uniform(-18, 18) * s, y + rnd.uniform(-6, 6) * s
        c = rnd.choice(colours)
        r = 3.2 * s
        o += '<path d="M%.1f %.1f l0 %.1f" stroke="#3f8f25" stroke-width="%.1f"/>' % (fx, fy, 6 * s, 1.2 * s)
        for k in range(5):
            a = k * 2 * math.pi / 5
            o += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (fx + r * math.cos(a), fy + r * math.sin(a), r * 0.75, c)
        o += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffcf2e"/>' % (fx, fy, r * 0.6)
    return o


def grass_tuft(x, y, s, col="#3f9b25"):
    return ('<path d="M%.1f %.1f q%.1f %.1f %.1f %.1f q%.1f %.1f %.1f %.1f q%.1f %.1f %.1f %.1f" '
            'fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>') % (
        x - 6 * s, y, -1 * s, -6 * s, 1 * s, -12 * s, 3 * s, 4 * s, 5 * s, 10 * s, 1 * s, -8 * s, 6 * s, -12 * s,
        col, 2 * s)


def rock(D, x, y, s, snow=False):
    g = D.add("rock", rad("rock", [(0, "#d9dde2"), (0.6, "#a3a9b3"), (1, "#6f7783")], cx=0.35, cy=0.3, r=0.8))
    o = shadow_ellipse(x, y, 24 * s, 6 * s)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<path d="M-24 0 Q-26 -16 -12 -24 Q0 -32 12 -24 Q26 -16 24 0 Z" fill="%s" stroke="#555c66" stroke-width="3"/>' % g
    o += '<path d="M-6 -22 Q2 -27 10 -21" stroke="#fff" stroke-opacity="0.6" stroke-width="3" fill="none" stroke-linecap="round"/>'
    if snow:
        o += '<path d="M-14 -22 Q0 -34 14 -22 Q0 -26 -14 -22 Z" fill="#fff"/>'
    o += '</g>'
    return o


# ---------------------------------------------------------------- buildings

def barn(D, x, y, s):
    """Red barn with white trim, standing at (x, y) bottom centre, about 200*s wide."""
    rg = D.add("barnred", lin("barnred", [(0, "#f05a46"), (1, "#b9291d")]))
    roof = D.add("barnroof", lin("barnroof", [(0, "#8d5b3a"), (1, "#5d3820")]))
    o = shadow_ellipse(x, y, 120 * s, 14 * s, 0.25)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    body = "M-90 0 V-100 L-70 -150 L0 -180 L70 -150 L90 -100 V0 Z"
    o += '<path d="%s" fill="%s" stroke="#6e140c" stroke-width="4" stroke-linejoin="round"/>' % (body, rg)
    # planks
    for px in range(-75, 90, 15):
        o += '<path d="M%d -4 V-95" stroke="#a32317" stroke-width="2" opacity="0.6"/>' % px
    o += '<path d="M-102 -96 L-76 -156 L0 -190 L76 -156 L102 -96" fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round" stroke-linecap="round"/>' % roof
    o += '<path d="M-102 -96 L-76 -156 L0 -190 L76 -156 L102 -96" fill="none" stroke="#3a2010" stroke-width="3" stroke-linejoin="round" transform="translate(0 9)" opacity="0.5"/>'
    # loft window
    o += '<path d="M-22 -118 V-140 L0 -152 L22 -140 V-118 Z" fill="#fff6e0" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>'
    o += '<path d="M-15 -122 V-138 L0 -146 L15 -138 V-122 Z" fill="#5a2a12"/>'
    # doors
    o += '<rect x="-42" y="-84" width="84" height="84" fill="#c3321f" stroke="#fff" stroke-width="7"/>'
    o += '<path d="M-38 -80 L38 -4 M38 -80 L-38 -4 M0 -84 V0" stroke="#fff" stroke-width="6"/>'
    o += '<path d="M-90 -100 H90" stroke="#fff" stroke-width="6"/>'
    o += '<path d="M-88 -2 V-98 M88 -2 V-98" stroke="#fff" stroke-width="5"/>'
    o += '</g>'
    return o


def silo(D, x, y, s):
    g = D.add("silo", lin("silo", [(0, "#e9eef2"), (0.45, "#ffffff"), (1, "#a9b6c0")], 0, 0, 1, 0))
    dome = D.add("silodome", lin("silodome", [(0, "#9db3c2"), (1, "#5f7686")], 0, 0, 1, 0))
    o = shadow_ellipse(x, y, 40 * s, 8 * s, 0.25)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<rect x="-30" y="-200" width="60" height="200" fill="%s" stroke="#5e6e7a" stroke-width="3.5"/>' % g
    for yy in range(-180, 0, 30):
        o += '<path d="M-30 %d H30" stroke="#8a99a6" stroke-width="2"/>' % yy
    o += '<path d="M-34 -198 Q0 -250 34 -198 Z" fill="%s" stroke="#44545f" stroke-width="3.5"/>' % dome
    o += '</g>'
    return o


def house(D, x, y, s, wall="#ffe9c2", roof_col="#e8533a", chimney=True):
    rgid = "hroof_" + roof_col[1:]
    rg = D.add(rgid, lin(rgid, [(0, roof_col), (1, _darker(roof_col, 0.72))]))
    o = shadow_ellipse(x, y, 70 * s, 10 * s, 0.25)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    if chimney:
        o += '<rect x="22" y="-118" width="16" height="36" fill="#b85c3a" stroke="#6b2e18" stroke-width="3"/>'
    o += '<rect x="-50" y="-72" width="100" height="72" fill="%s" stroke="#8a5a2b" stroke-width="3.5"/>' % wall
    o += '<path d="M-64 -66 L0 -122 L64 -66 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
        rg, _darker(roof_col, 0.5))
    o += '<path d="M-50 -76 L0 -116 L50 -76" fill="none" stroke="#fff" stroke-opacity="0.35" stroke-width="3"/>'
    o += '<rect x="-14" y="-42" width="28" height="42" rx="4" fill="#8a4f22" stroke="#5a3010" stroke-width="3"/>'
    o += '<circle cx="8" cy="-20" r="2.5" fill="#ffd23a"/>'
    for wx in (-38, 22):
        o += '<rect x="%d" y="-56" width="18" height="18" rx="2" fill="#8fe0ff" stroke="#fff" stroke-width="3.5"/>' % wx
        o += '<path d="M%d -47 H%d M%d -56 V-38" stroke="#fff" stroke-width="2"/>' % (wx, wx + 18, wx + 9)
    o += '</g>'
    return o


def _darker(col, f):
    r, g, b = int(col[1:3], 16), int(col[3:5], 16), int(col[5:7], 16)
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def windmill(D, x, y, s, angle=15):
    o = shadow_ellipse(x, y, 40 * s, 8 * s, 0.25)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<path d="M-30 0 L-18 -130 L18 -130 L30 0 Z" fill="#fff3dc" stroke="#8a5a2b" stroke-width="3.5" stroke-linejoin="round"/>'
    o += '<path d="M-24 -130 L0 -160 L24 -130 Z" fill="#d9533a" stroke="#7a2a18" stroke-width="3.5" stroke-linejoin="round"/>'
    o += '<rect x="-10" y="-30" width="20" height="30" rx="8" fill="#8a4f22"/>'
    o += '<rect x="-7" y="-92" width="14" height="16" rx="3" fill="#8fe0ff" stroke="#8a5a2b" stroke-width="2"/>'
    o += '<g transform="translate(0 -132) rotate(%g)">' % angle
    for k in range(4):
        o += ('<g transform="rotate(%d)"><rect x="-3" y="-92" width="6" height="90" fill="#8a5a2b"/>'
              '<rect x="3" y="-88" width="22" height="66" fill="#fffaf0" stroke="#8a5a2b" stroke-width="2.5"/>'
              '<path d="M3 -66 H25 M3 -44 H25 M14 -88 V-22" stroke="#c9a57a" stroke-width="1.5"/></g>') % (k * 90)
    o += '<circle r="8" fill="#6b3d15"/></g>'
    o += '</g>'
    return o


def fence(x0, y0, x1, y1, s=1.0):
    """A wooden fence between two points."""
    n = max(2, int(math.hypot(x1 - x0, y1 - y0) / (26 * s)))
    o = '<g stroke-linecap="round">'
    for rail in (12, 24):
        o += '<path d="M%.1f %.1f L%.1f %.1f" stroke="#6e4418" stroke-width="%.1f"/>' % (
            x0, y0 - rail * s, x1, y1 - rail * s, 7 * s)
        o += '<path d="M%.1f %.1f L%.1f %.1f" stroke="#d8a266" stroke-width="%.1f"/>' % (
            x0, y0 - rail * s, x1, y1 - rail * s, 3.5 * s)
    for i in range(n + 1):
        t = i / float(n)
        px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        o += '<path d="M%.1f %.1f V%.1f" stroke="#6e4418" stroke-width="%.1f"/>' % (px, py, py - 32 * s, 9 * s)
        o += '<path d="M%.1f %.1f V%.1f" stroke="#e0ad72" stroke-width="%.1f"/>' % (px, py - 2 * s, py - 30 * s, 5 * s)
    return o + '</g>'


def haystack(D, x, y, s):
    g = D.add("hay", rad("hay", [(0, "#fff0a0"), (0.6, "#f2c94a"), (1, "#c7931c")], cx=0.4, cy=0.3, r=0.8))
    o = shadow_ellipse(x, y, 34 * s, 7 * s, 0.25)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<path d="M-32 0 Q-34 -46 0 -54 Q34 -46 32 0 Z" fill="%s" stroke="#9c6e12" stroke-width="3"/>' % g
    o += '<path d="M-20 -10 L-14 -30 M-4 -8 L0 -36 M14 -10 L10 -28 M24 -14 L18 -32" stroke="#b8861a" stroke-width="2" stroke-linecap="round"/>'
    o += '</g>'
    return o


def pumpkin(D, x, y, s):
    g = D.add("pump", rad("pump", [(0, "#ffc05a"), (0.6, "#f58a1f"), (1, "#c45a0a")], cx=0.4, cy=0.3, r=0.8))
    o = shadow_ellipse(x, y, 18 * s, 4 * s, 0.25)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<ellipse cx="-8" cy="-12" rx="11" ry="12" fill="%s" stroke="#9a4206" stroke-width="2"/>' % g
    o += '<ellipse cx="8" cy="-12" rx="11" ry="12" fill="%s" stroke="#9a4206" stroke-width="2"/>' % g
    o += '<ellipse cx="0" cy="-12" rx="9" ry="12.5" fill="%s" stroke="#9a4206" stroke-width="2"/>' % g
    o += '<path d="M0 -23 Q2 -30 6 -31" stroke="#4f7a1a" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
    o += '</g>'
    return o


def castle(D, x, y, s):
    """A fairy-tale castle standing at (x, y), about 360*s wide and 380*s high."""
    wall = D.add("cwall", lin("cwall", [(0, "#f3ecf7"), (1, "#c5b7d4")], 0, 0, 1, 0))
    roof = D.add("croof", lin("croof", [(0, "#ff6f8e"), (1, "#c12e57")], 0, 0, 1, 0))
    o = shadow_ellipse(x, y, 200 * s, 20 * s, 0.25)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)" stroke-linejoin="round">' % (x, y, s)
    st = 'stroke="#5f4a78" stroke-width="4"'

    def tower(cx, w, top, roof_h):
        t = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" %s/>' % (cx - w / 2, top, w, -top, wall, st)
        t += '<path d="M%g %g L%g %g L%g %g Z" fill="%s" %s/>' % (
            cx - w / 2 - 10, top, cx, top - roof_h, cx + w / 2 + 10, top, roof, st)
        t += '<path d="M%g %g V%g" stroke="#5f4a78" stroke-width="3"/>' % (cx, top - roof_h, top - roof_h - 26)
        t += '<path d="M%g %g l22 7 l-22 7 Z" fill="#ffd23a" stroke="#b8860b" stroke-width="2"/>' % (cx, top - roof_h - 26)
        t += '<rect x="%g" y="%g" width="14" height="22" rx="7" fill="#5a3f8c"/>' % (cx - 7, top + 30)
        return t
    o += tower(-140, 60, -240, 90)
    o += tower(140, 60, -240, 90)
    # main keep
    o += '<rect x="-110" y="-200" width="220" height="200" fill="%s" %s/>' % (wall, st)
    for bx in range(-110, 111, 30):
        o += '<rect x="%d" y="-220" width="18" height="22" fill="%s" %s/>' % (bx - 4 if bx < 110 else bx - 18, wall, st)
    o += tower(0, 84, -300, 120)
    o += tower(-62, 44, -250, 70)
    o += tower(62, 44, -250, 70)
    # gate
    o += '<path d="M-40 0 V-70 Q0 -118 40 -70 V0 Z" fill="#7a4a22" stroke="#4e2c10" stroke-width="4"/>'
    o += '<path d="M-26 0 V-66 M-8 0 V-86 M8 0 V-86 M26 0 V-66" stroke="#4e2c10" stroke-width="3"/>'
    for wx in (-80, 66):
        o += '<rect x="%d" y="-150" width="16" height="26" rx="8" fill="#5a3f8c"/>' % wx
    o += '</g>'
    return o


def well(D, x, y, s):
    o = shadow_ellipse(x, y, 34 * s, 8 * s, 0.25)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<path d="M-26 -90 L0 -110 L26 -90 Z" fill="#d9533a" stroke="#7a2a18" stroke-width="3" stroke-linejoin="round"/>'
    o += '<path d="M-22 -90 V-30 M22 -90 V-30" stroke="#6e4418" stroke-width="5"/>'
    o += '<rect x="-30" y="-32" width="60" height="32" rx="6" fill="#b7bcc4" stroke="#5f6670" stroke-width="3"/>'
    o += '<path d="M-30 -20 H30 M-12 -32 V-20 M12 -32 V-20 M0 -20 V0 M-20 -20 V0 M20 -20 V0" stroke="#7d848e" stroke-width="2"/>'
    o += '</g>'
    return o
