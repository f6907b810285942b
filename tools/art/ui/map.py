"""Mission map: eight 1280x720 panels cut from one 10240x720 landscape, the winding path,
path.xml with the 100 node positions, node pictures, stars and avatar markers."""
import bisect
import math
import os
import random

import lib
from lib import queue, lin, rad, shadow_filter, emoji, rounded_star_path
import scenery as S

PW, PH = 1280, 720
NP = 8
W = PW * NP
HORIZON = 150
CENTRE_Y = 440          # path centre line (image y)
COUNTS = [15, 15, 17, 9, 10, 14, 6, 14]   # missions per panel, fixed by the game
SPACING = 118.0         # wished node spacing along the path
END_MARGIN = 70.0       # extra path before node 1 and after node 100
REGIONS = ["meadow", "fields", "orchard", "river", "hills", "autumn", "village", "castle"]

# ground colour at the panel centres (horizontal gradient across the whole map)
GROUND = ["#8ad64f", "#a2d24a", "#7fcd4b", "#74c75a", "#86c452", "#c4b04a", "#8fcf56", "#7dc859"]
GROUND_DARK = ["#5fb234", "#7fae30", "#58a833", "#4fa440", "#5f9f36", "#9a8630", "#64ab3a", "#55a53c"]
FAR = ["#a9dca2", "#b9dc9c", "#a3d6a0", "#9fd3ad", "#9cc7b5", "#d9c58e", "#aed7a0", "#a9d4b0"]


# ---------------------------------------------------------------- the path

def amplitude(x):
    """Wave amplitude, eased between the panel values so the curve stays smooth."""
    amps = AMPS
    f = x / PW - 0.5
    i = int(math.floor(f))
    t = f - i
    a0 = amps[min(max(i, 0), NP - 1)]
    a1 = amps[min(max(i + 1, 0), NP - 1)]
    t = t * t * (3 - 2 * t)
    return a0 + (a1 - a0) * t


PERIOD = 640.0


def path_y(x):
    return CENTRE_Y - amplitude(x) * math.sin(2 * math.pi * x / PERIOD)


def panel_length(i, amps_override=None):
    global AMPS
    saved = AMPS
    if amps_override is not None:
        AMPS = amps_override
    L = 0.0
    px, py = i * PW, path_y(i * PW)
    for k in range(1, 1281):
        x = i * PW + k
        y = path_y(x)
        L += math.hypot(x - px, y - py)
        px, py = x, y
    AMPS = saved
    return L


AMPS = [0.0] * NP


def tune_amplitudes():
    """Pick each panel's amplitude so that its path length is about count x SPACING."""
    global AMPS
    AMPS = [60.0] * NP
    for _ in range(4):
        for i in range(NP):
            target = max(COUNTS[i] * SPACING + (END_MARGIN if i in (0, NP - 1) else 0), PW * 1.06)
            lo, hi = 10.0, 205.0
            for _ in range(30):
                mid = (lo + hi) / 2
                trial = list(AMPS)
                trial[i] = mid
                if panel_length(i, trial) < target:
                    lo = mid
                else:
                    hi = mid
            AMPS[i] = (lo + hi) / 2


def sample_path(step=1.0):
    pts = []
    x = 0.0
    while x <= W + 0.01:
        pts.append((x, path_y(x)))
        x += step
    return pts


def nodes_on_path(pts):
    """Nodes evenly spaced along the path inside each panel."""
    cum = [0.0]
    for a, b in zip(pts, pts[1:]):
        cum.append(cum[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    nodes = []
    for i in range(NP):
        # arc length at the panel edges
        s0 = cum[int(round(i * PW))]
        s1 = cum[int(round((i + 1) * PW))]
        # keep the first and last node clear of the map's outer edges
        if i == 0:
            s0 += END_MARGIN
        if i == NP - 1:
            s1 -= END_MARGIN
        L = s1 - s0
        k = COUNTS[i]
        for j in range(k):
            s = s0 + (j + 0.5) * L / k
            idx = bisect.bisect_left(cum, s)
            idx = min(max(idx, 1), len(pts) - 1)
            a, b = pts[idx - 1], pts[idx]
            t = (s - cum[idx - 1]) / max(1e-9, cum[idx] - cum[idx - 1])
            nodes.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return nodes


class PathIndex:
    def __init__(self, pts, step=4):
        self.pts = pts[::step]
        self.xs = [p[0] for p in self.pts]

    def dist(self, x, y, reach=260):
        i0 = bisect.bisect_left(self.xs, x - reach)
        i1 = bisect.bisect_right(self.xs, x + reach)
        best = 1e9
        for px, py in self.pts[i0:i1]:
            d = (px - x) ** 2 + (py - y) ** 2
            if d < best:
                best = d
        return math.sqrt(best)


# ---------------------------------------------------------------- gradients across the map

def hgrad(gid, colours):
    stops = [((i + 0.5) / NP, c) for i, c in enumerate(colours)]
    stops = [(0, colours[0])] + stops + [(1, colours[-1])]
    return lin(gid, stops, 0, 0, W, 0, units="userSpaceOnUse")


def persp(y):
    """Scale of objects standing at image y (smaller near the horizon)."""
    return 0.45 + 0.65 * (y - HORIZON) / (PH - HORIZON)


# ---------------------------------------------------------------- region pieces

def far_ridge_y(x):
    base = HORIZON + 6
    y = base - (16 * math.sin(x / 260.0 + 0.7) + 10 * math.sin(x / 97.0 + 2.1) + 8 * math.sin(x / 610.0))
    # higher hills in the hills region, fading in and out
    c = 5760.0
    env = max(0.0, 1 - abs(x - c) / 900.0)
    env = env * env * (3 - 2 * env)
    peaks = 30 * (0.5 + 0.5 * math.sin(x / 150.0 + 1.3)) + 12 * (0.5 + 0.5 * math.sin(x / 61.0))
    # hills behind the castle
    c2 = 9900.0
    env2 = max(0.0, 1 - abs(x - c2) / 700.0)
    return y - env * peaks - env2 * 26 * (0.5 + 0.5 * math.sin(x / 120.0))


RIVER_C = [4480.0]


MOUNTAINS = [(5020, 60, 170), (5330, 105, 230), (5560, 80, 190), (5800, 128, 260), (6060, 92, 210),
             (6300, 70, 180), (6560, 46, 160), (4800, 40, 150)]


def mountains(D):
    g = D.add("mtn", lin("mtn", [(0, "#7fa6c4"), (1, "#a9cbbf")], 0, HORIZON - 130, 0, HORIZON + 10,
                         units="userSpaceOnUse"))
    gs = D.add("mtns", lin("mtns", [(0, "#6d93b3"), (1, "#93b9b0")], 0, HORIZON - 130, 0, HORIZON + 10,
                           units="userSpaceOnUse"))
    o = ""
    base = HORIZON + 20
    for px, h, w in sorted(MOUNTAINS, key=lambda m: m[1]):
        top = base - h - 20
        left, right = px - w, px + w
        d = "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            left, base, px - w * 0.45, base - h * 0.55, px - 10, top + 6, px, top - 2, px + 10, top + 6,
            px + w * 0.45, base - h * 0.55, right, base, right, base, left, base)
        o += '<path d="%s" fill="%s" stroke="#6a8fae" stroke-width="2"/>' % (d, g)
        # shaded right flank
        o += '<path d="M%g %g Q%g %g %g %g L%g %g Z" fill="%s" opacity="0.55"/>' % (
            px + 4, top + 2, px + w * 0.45, base - h * 0.55, right, base, px + w * 0.1, base, gs)
        # snow cap with a wavy lower edge
        ch = h * 0.33
        cw = w * 0.2 + 10
        o += ('<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" '
              'fill="#ffffff" stroke="#d6e6f2" stroke-width="1.5"/>') % (
            px - 10, top + 6, px, top - 6, px + 10, top + 6,
            px + cw * 0.8, top + ch * 0.8, px + cw, top + ch,
            px + cw * 0.5, top + ch * 0.7, px + cw * 0.15, top + ch * 1.05,
            px - cw * 0.2, top + ch * 0.7, px - cw * 0.5, top + ch * 1.0,
            px - cw * 0.8, top + ch * 0.75, px - 10, top + 6)
    return o


def river_x(y):
    c = RIVER_C[0]
    return c + 70 * math.sin((y - HORIZON) / 110.0) + 40 * math.sin((y - HORIZON) / 47.0 + 1.0) - 0.18 * (y - HORIZON)


def river_w(y):
    return 18 + 150 * (y - HORIZON) / (PH - HORIZON)


def river(D):
    ys = list(range(HORIZON - 2, PH + 40, 8))
    left = [(river_x(y) - river_w(y) / 2, y) for y in ys]
    right = [(river_x(y) + river_w(y) / 2, y) for y in ys]
    d = S.smooth_path(left) + " L" + " L".join("%.1f,%.1f" % p for p in reversed(right)) + " Z"
    wg = D.add("water", lin("water", [(0, "#b8ecff"), (0.4, "#5cc8f2"), (1, "#2f9fe0")], 0, HORIZON, 0, PH,
                            units="userSpaceOnUse"))
    o = '<path d="%s" fill="#d9c089" stroke="#c7a86a" stroke-width="22" stroke-linejoin="round"/>' % d
    o += '<path d="%s" fill="%s" stroke="#e9d6a4" stroke-width="7" stroke-linejoin="round"/>' % (d, wg)
    rnd = random.Random(44)
    for y in range(HORIZON + 20, PH, 26):
        w = river_w(y)
        x = river_x(y) + rnd.uniform(-0.25, 0.25) * w
        o += '<path d="M%.1f %.1f q%.1f -4 %.1f 0" fill="none" stroke="#fff" stroke-opacity="0.55" stroke-width="%.1f" stroke-linecap="round"/>' % (
            x - w * 0.15, y, w * 0.15, w * 0.3, 1 + 2.5 * persp(y))
    return o


def pond(D, x, y, rx, ry):
    wg = D.add("pondw", rad("pondw", [(0, "#9fe6ff"), (0.7, "#4fbdf0"), (1, "#2f95d6")], cx=0.45, cy=0.4, r=0.7))
    o = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#d9c089" stroke="#b99a5e" stroke-width="4"/>' % (x, y, rx + 10, ry + 7)
    o += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (x, y, rx, ry, wg)
    o += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff" opacity="0.35"/>' % (x - rx * 0.3, y - ry * 0.35, rx * 0.3, ry * 0.15)
    for dx, dy in ((0.35, 0.2), (-0.4, 0.3)):
        cx, cy = x + rx * dx, y + ry * dy
        o += '<path d="M%.1f %.1f a9 5 0 1 1 1 0 Z" fill="#5fbf3a" stroke="#3f8f25" stroke-width="1.5"/>' % (cx, cy)
    return o


def bridge(D, x, y, ang, length, width=64):
    o = '<g transform="translate(%.1f %.1f) rotate(%.2f)">' % (x, y, ang)
    o += '<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="#6b4016" opacity="0.35" transform="translate(0 10)"/>' % (
        -length / 2, -width / 2, length, width)
    o += '<rect x="%g" y="%g" width="%g" height="%g" rx="5" fill="#b07a42" stroke="#5e3512" stroke-width="4"/>' % (
        -length / 2, -width / 2, length, width)
    n = int(length / 14)
    for k in range(1, n):
        px = -length / 2 + k * length / n
        o += '<path d="M%.1f %g V%g" stroke="#7a4a1e" stroke-width="2.5"/>' % (px, -width / 2 + 3, width / 2 - 3)
    for side in (-1, 1):
        yy = side * (width / 2 + 2)
        o += '<path d="M%g %g H%g" stroke="#5e3512" stroke-width="9" stroke-linecap="round"/>' % (-length / 2, yy, length / 2)
        o += '<path d="M%g %g H%g" stroke="#d9a060" stroke-width="4.5" stroke-linecap="round"/>' % (-length / 2, yy - 1, length / 2)
        for k in range(0, 5):
            px = -length / 2 + k * length / 4
            o += '<circle cx="%.1f" cy="%g" r="6" fill="#5e3512"/><circle cx="%.1f" cy="%g" r="3" fill="#d9a060"/>' % (
                px, yy, px, yy - 1)
    return o + '</g>'


def field(D, x, y, w, h, kind, skew=0.25):
    cols = {"wheat": ("#f7d565", "#dcae36", "#b98a1e"), "green": ("#a6e06a", "#6fbf3c", "#4f9a2a"),
            "soil": ("#c08a52", "#94602f", "#6e421c"), "straw": ("#ffe9a0", "#eec456", "#c79a2a"),
            "lav": ("#cdb2f5", "#9f7ae0", "#7656b8"), "tomato": ("#9bd866", "#e8493a", "#4f9a2a")}[kind]
    sk = h * skew
    pts = [(x - w / 2 + sk, y - h / 2), (x + w / 2 + sk, y - h / 2), (x + w / 2 - sk, y + h / 2), (x - w / 2 - sk, y + h / 2)]
    d = "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"
    o = '<path d="%s" fill="#000" opacity="0.12" transform="translate(0 5)"/>' % d
    o += '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (d, cols[0], cols[2])
    n = max(3, int(h / 14))
    for i in range(1, n):
        t = i / float(n)
        a = (pts[0][0] + (pts[3][0] - pts[0][0]) * t, pts[0][1] + (pts[3][1] - pts[0][1]) * t)
        b = (pts[1][0] + (pts[2][0] - pts[1][0]) * t, pts[1][1] + (pts[2][1] - pts[1][1]) * t)
        if kind == "tomato":
            o += '<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (a + b + ("#4f9a2a",))
            for k in range(1, 6):
                u = k / 6.0
                o += '<circle cx="%.1f" cy="%.1f" r="3.2" fill="#e8493a"/>' % (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u - 2)
        else:
            o += '<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (
                a + b + (cols[1], 2.5 + 2 * t))
    return o


def sheep(D, x, y, s, flip=False):
    o = S.shadow_ellipse(x, y, 22 * s, 5 * s)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f %.3f)">' % (x, y, -s if flip else s, s)
    o += '<path d="M-12 -4 V-12 M10 -4 V-12 M-4 -2 V-12 M4 -2 V-12" stroke="#3a3a48" stroke-width="4" stroke-linecap="round"/>'
    wool = ('<circle cx="-12" cy="-20" r="10"/><circle cx="0" cy="-25" r="11"/><circle cx="12" cy="-20" r="10"/>'
            '<circle cx="-6" cy="-14" r="9"/><circle cx="7" cy="-14" r="9"/>')
    o += '<g fill="#c9ccd6" stroke="#c9ccd6" stroke-width="4">%s</g><g fill="#fff">%s</g>' % (wool, wool)
    o += '<ellipse cx="20" cy="-22" rx="7" ry="8" fill="#3a3a48"/><circle cx="22" cy="-24" r="1.5" fill="#fff"/>'
    o += '<ellipse cx="15" cy="-27" rx="5" ry="2.5" fill="#3a3a48" transform="rotate(-25 15 -27)"/>'
    return o + '</g>'


def scarecrow(D, x, y, s):
    o = S.shadow_ellipse(x, y, 16 * s, 4 * s)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<path d="M0 0 V-60 M-26 -44 H26" stroke="#7a4a1e" stroke-width="5" stroke-linecap="round"/>'
    o += '<path d="M-14 -50 L14 -50 L10 -24 L-10 -24 Z" fill="#3f7fd6" stroke="#24508e" stroke-width="2.5"/>'
    o += '<circle cx="0" cy="-62" r="10" fill="#f5dca0" stroke="#a57a32" stroke-width="2.5"/>'
    o += '<path d="M-18 -66 H18 M-9 -66 L-6 -80 H6 L9 -66" fill="#c9852a" stroke="#8a5518" stroke-width="3" stroke-linejoin="round"/>'
    return o + '</g>'


def lamp(D, x, y, s):
    o = S.shadow_ellipse(x, y, 8 * s, 3 * s)
    o += '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    o += '<path d="M0 0 V-60" stroke="#3d3d52" stroke-width="5"/><rect x="-8" y="-76" width="16" height="18" rx="4" fill="#ffe27a" stroke="#3d3d52" stroke-width="3"/>'
    o += '<path d="M-10 -76 L0 -84 L10 -76 Z" fill="#3d3d52"/>'
    return o + '</g>'


def flag_banner(x, y, s, col):
    return ('<g transform="translate(%.1f %.1f) scale(%.3f)"><path d="M0 0 V-50" stroke="#6b4016" stroke-width="4"/>'
            '<path d="M2 -50 Q16 -46 30 -50 Q24 -42 30 -34 Q16 -38 2 -34 Z" fill="%s" stroke="#00000055" stroke-width="1.5"/></g>') % (
        x, y, s, col)


# ---------------------------------------------------------------- decoration placement

class Scatter:
    def __init__(self, pidx, nodes, seed):
        self.pidx = pidx
        self.nodes = nodes
        self.items = []   # (y, markup)
        self.taken = []   # (x, y, r)
        self.rnd = random.Random(seed)

    def free(self, x, y, r, clear):
        if self.pidx.dist(x, y) < clear:
            return False
        for (tx, ty, tr) in self.taken:
            if (tx - x) ** 2 + ((ty - y) * 1.6) ** 2 < (tr + r) ** 2:
                return False
        return True

    def place(self, x0, x1, y0, y1, n, r, clear, make, tries=60):
        """Place n items in the box; make(x, y, scale, rnd) -> markup; r and clear are scaled by perspective."""
        done = 0
        for _ in range(n * tries):
            if done >= n:
                break
            x = self.rnd.uniform(x0, x1)
            y = self.rnd.uniform(y0, y1)
            s = persp(y)
            if not self.free(x, y, r * s, clear * (0.5 + 0.5 * s)):
                continue
            self.taken.append((x, y, r * s))
            self.items.append((y, make(x, y, s, self.rnd)))
            done += 1
        return done

    def fixed(self, x, y, r, markup):
        self.taken.append((x, y, r))
        self.items.append((y, markup))

    def markup(self):
        return "".join(m for _, m in sorted(self.items, key=lambda t: t[0]))


def decorate(D, pidx, nodes):
    sc = Scatter(pidx, nodes, 2024)
    flat = ""   # things lying flat on the ground (drawn before the path)
    rnd = random.Random(99)
    P = lambda i: i * PW  # noqa: E731
    # ---- 1 meadow
    x0 = P(0)
    sc.fixed(x0 + 150, 250, 60, S.house(D, x0 + 150, 250, 0.7, roof_col="#e8533a"))
    sc.place(x0 + 40, x0 + 1260, 200, 700, 11, 34, 80, lambda x, y, s, r: S.tree_round(D, x, y, s * 0.95, fruit="#ff5a7a" if r.random() < 0.2 else None, rnd=r))
    sc.place(x0 + 20, x0 + 1260, 190, 710, 14, 22, 62, lambda x, y, s, r: S.bush(D, x, y, s, flowers=r.choice(["#ff6fa0", "#fff", "#ffd23a", None])))
    sc.place(x0, x0 + 1280, 180, 715, 30, 10, 46, lambda x, y, s, r: S.flower_patch(x, y, s * 1.3, r))
    sc.place(x0, x0 + 1280, 200, 715, 8, 14, 54, lambda x, y, s, r: emoji("tulip", x - 14 * s, y - 30 * s, 30 * s))
    # ---- 2 fields
    x0 = P(1)
    sc.fixed(x0 + 1100, 232, 90, S.barn(D, x0 + 1100, 232, 0.45) + S.silo(D, x0 + 1170, 228, 0.38))
    made = 0
    for _ in range(400):
        if made >= 14:
            break
        x = rnd.uniform(x0 + 40, x0 + 1240)
        y = rnd.uniform(205, 700)
        s = persp(y)
        w, h = rnd.uniform(190, 280) * s, rnd.uniform(70, 100) * s
        if pidx.dist(x, y) < 44 + h * 0.5 + w * 0.25:
            continue
        if any(abs(x - tx) < tr + w * 0.55 and abs(y - ty) < tr * 0.5 + h * 0.7 for tx, ty, tr in sc.taken):
            continue
        sc.taken.append((x, y, w * 0.5))
        flat += field(D, x, y, w, h, ["wheat", "green", "soil", "straw", "tomato", "lav"][made % 6])
        made += 1
    sc.place(x0, x0 + 1280, 200, 700, 6, 26, 70, lambda x, y, s, r: S.haystack(D, x, y, s))
    sc.place(x0, x0 + 1280, 230, 700, 2, 20, 70, lambda x, y, s, r: scarecrow(D, x, y, s))
    sc.place(x0, x0 + 1280, 200, 710, 10, 14, 56, lambda x, y, s, r: emoji("sunflower", x - 16 * s, y - 34 * s, 34 * s))
    sc.place(x0, x0 + 1280, 190, 715, 10, 20, 60, lambda x, y, s, r: S.bush(D, x, y, s * 0.9))
    # ---- 3 orchard: rows of fruit trees
    x0 = P(2)
    for row_y in range(205, 700, 62):
        s = persp(row_y)
        step = 95 * s + 20
        xx = x0 + 30 + (row_y % 2) * step / 2
        fruit = "#ff4a3a" if (row_y // 62) % 3 else "#ffa51e"
        while xx < x0 + 1270:
            if sc.free(xx, row_y, 26 * s, 78 * (0.5 + 0.5 * s)):
                sc.fixed(xx, row_y, 26 * s, S.tree_round(D, xx, row_y, s * 0.85, fruit=fruit, rnd=rnd))
            xx += step
    sc.place(x0, x0 + 1280, 200, 715, 10, 12, 50, lambda x, y, s, r: emoji("basket", x - 14 * s, y - 24 * s, 28 * s))
    # ---- 4 river
    x0 = P(3)
    sc.place(x0, x0 + 1280, 190, 710, 9, 30, 80, lambda x, y, s, r: S.tree_round(D, x, y, s * 0.9, rnd=r) if abs(x - river_x(y)) > river_w(y) else "")
    sc.place(x0, x0 + 1280, 190, 710, 12, 16, 60, lambda x, y, s, r: S.rock(D, x, y, s * 0.8) if abs(x - river_x(y)) > river_w(y) * 0.7 else "")
    for k in range(14):
        y = rnd.uniform(220, 700)
        side = rnd.choice([-1, 1])
        x = river_x(y) + side * (river_w(y) / 2 + 12 * persp(y))
        if pidx.dist(x, y) > 60:
            sc.items.append((y, reeds(x, y, persp(y))))
    for k, yy in enumerate((300, 560, 470)):
        x = river_x(yy) + (k - 1) * 0.15 * river_w(yy)
        if pidx.dist(x, yy) > 80:
            s = persp(yy)
            sc.items.append((yy, emoji("duck", x - 18 * s, yy - 30 * s, 36 * s)))
    # ---- 5 hills
    x0 = P(4)
    sc.place(x0, x0 + 1280, 190, 710, 16, 20, 70, lambda x, y, s, r: S.tree_pine(D, x, y, s * 1.1))
    sc.place(x0, x0 + 1280, 200, 710, 10, 18, 64, lambda x, y, s, r: S.rock(D, x, y, s))
    sc.place(x0, x0 + 1280, 220, 700, 8, 22, 64, lambda x, y, s, r: sheep(D, x, y, s * 1.1, r.random() < 0.5))
    # ---- 6 autumn
    x0 = P(5)
    sc.place(x0, x0 + 1280, 190, 710, 15, 32, 80,
             lambda x, y, s, r: S.tree_round(D, x, y, s * 0.95, cols=r.choice(S.TREE_AUTUMN), rnd=r))
    sc.place(x0, x0 + 1280, 210, 710, 12, 14, 56, lambda x, y, s, r: S.pumpkin(D, x, y, s * 1.2))
    sc.place(x0, x0 + 1280, 200, 710, 8, 12, 52, lambda x, y, s, r: emoji("mushroom", x - 13 * s, y - 24 * s, 26 * s))
    sc.place(x0, x0 + 1280, 190, 715, 24, 6, 44,
             lambda x, y, s, r: '<g transform="rotate(%d %.1f %.1f)">%s</g>' % (
                 r.randint(-40, 40), x, y, emoji(r.choice(["fallen-leaf", "maple-leaf"]), x - 10 * s, y - 10 * s, 20 * s)))
    sc.place(x0, x0 + 1280, 200, 710, 4, 26, 70, lambda x, y, s, r: S.haystack(D, x, y, s))
    # ---- 7 village
    x0 = P(6)
    roofs = ["#e8533a", "#3f8fe0", "#f0a92a", "#8f5ad6", "#2fae8a", "#e86aa0"]
    sc.place(x0, x0 + 1280, 205, 700, 11, 58, 100,
             lambda x, y, s, r: S.house(D, x, y, s * 0.85, wall=r.choice(["#ffe9c2", "#fff6e6", "#ffd9b0"]),
                                        roof_col=r.choice(roofs), chimney=r.random() < 0.6))
    sc.place(x0, x0 + 1280, 220, 700, 2, 26, 70, lambda x, y, s, r: S.well(D, x, y, s))
    sc.place(x0, x0 + 1280, 200, 700, 6, 8, 56, lambda x, y, s, r: lamp(D, x, y, s))
    sc.place(x0, x0 + 1280, 190, 710, 10, 26, 70, lambda x, y, s, r: S.tree_round(D, x, y, s * 0.8, rnd=r))
    sc.place(x0, x0 + 1280, 190, 715, 14, 18, 56, lambda x, y, s, r: S.bush(D, x, y, s * 0.8, flowers=r.choice(["#ff6fa0", "#fff", None])))
    # ---- 8 castle
    x0 = P(7)
    cx, cy = x0 + 1075, 352
    sc.fixed(cx, cy, 220, S.castle(D, cx, cy, 0.72))
    for fx in (x0 + 860, x0 + 1228):
        sc.fixed(fx, 360, 20, flag_banner(fx, 360, 1.0, "#ff5a7a"))
    sc.place(x0, x0 + 1280, 200, 700, 6, 58, 100,
             lambda x, y, s, r: S.house(D, x, y, s * 0.8, wall="#f3ecf7", roof_col=r.choice(["#e8533a", "#c12e57", "#3f8fe0"])))
    sc.place(x0, x0 + 1280, 190, 710, 14, 20, 70, lambda x, y, s, r: S.tree_pine(D, x, y, s))
    sc.place(x0, x0 + 1280, 190, 715, 16, 20, 56, lambda x, y, s, r: S.bush(D, x, y, s * 0.8, flowers="#ff6fa0"))
    sc.place(x0, x0 + 1280, 190, 715, 20, 10, 46, lambda x, y, s, r: S.flower_patch(x, y, s * 1.3, r))
    # grass tufts everywhere
    for _ in range(900):
        x, y = rnd.uniform(0, W), rnd.uniform(HORIZON + 30, PH)
        if pidx.dist(x, y) > 42 and not (3840 < x < 5120 and abs(x - river_x(y)) < river_w(y) * 0.7):
            flat += S.grass_tuft(x, y, persp(y) * 1.1, "#00000030")
    return flat, sc.markup()


def reeds(x, y, s):
    o = '<g transform="translate(%.1f %.1f) scale(%.3f)">' % (x, y, s)
    for dx, h, c in ((-6, 28, "#4f9a2a"), (0, 36, "#5fae36"), (6, 26, "#4f9a2a")):
        o += '<path d="M%d 0 Q%d %d %d %d" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>' % (
            dx, dx - 2, -h / 2, dx + 1, -h, c)
    o += '<rect x="-2.5" y="-40" width="5" height="12" rx="2.5" fill="#8a5a2b"/>'
    return o + '</g>'


# ---------------------------------------------------------------- whole landscape

def landscape(pts, nodes, bridge_at):
    D = S.Defs()
    pidx = PathIndex(pts)
    body = S.sky(D, 0, 0, W, HORIZON + 40, HORIZON + 20)
    # sun at the left and clouds along the sky
    rnd = random.Random(5)
    body += S.sun(D, 130, 60, 40)
    x = 420
    while x < W - 100:
        body += S.cloud(D, x, rnd.uniform(70, 125), rnd.uniform(0.32, 0.55), rnd=rnd, alpha=0.95)
        x += rnd.uniform(380, 700)
    body += mountains(D)
    # far ridge
    far = [(x, far_ridge_y(x)) for x in range(-20, W + 21, 10)]
    fg = D.add("far", hgrad("far", FAR))
    body += '<path d="%s" fill="%s"/>' % (S.smooth_path(far, HORIZON + 60), fg)
    # far tree line
    x = 0.0
    while x < W:
        x += rnd.uniform(8, 40)
        y = far_ridge_y(x) + 12 + rnd.uniform(0, 5)
        if y > HORIZON - 4 and rnd.random() < 0.7:
            r = rnd.uniform(4, 11)
            body += '<ellipse cx="%.0f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#2f6a2a" opacity="0.13"/>' % (x, y, r * 1.3, r)
    # ground
    gg = D.add("ground", hgrad("ground", GROUND))
    gd = D.add("grounddark", hgrad("grounddark", GROUND_DARK))
    near = [(x, HORIZON + 8 + 6 * math.sin(x / 180.0) + 4 * math.sin(x / 53.0)) for x in range(-20, W + 21, 10)]
    body += '<path d="%s" fill="%s"/>' % (S.smooth_path(near, PH + 10), gd)
    body += '<path d="%s" fill="%s" transform="translate(0 6)"/>' % (S.smooth_path(near, PH + 10), gg)
    shade = D.add("gshade", lin("gshade", [(0, "#fff", 0.25), (0.25, "#fff", 0), (0.75, "#000", 0), (1, "#000", 0.14)],
                                  0, HORIZON, 0, PH, units="userSpaceOnUse"))
    body += '<path d="%s" fill="%s" transform="translate(0 6)"/>' % (S.smooth_path(near, PH + 10), shade)
    # soft lighter patches on the grass
    for _ in range(160):
        x, y = rnd.uniform(0, W), rnd.uniform(HORIZON + 40, PH)
        s = persp(y)
        body += '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#fff" opacity="0.07"/>' % (
            x, y, rnd.uniform(60, 140) * s, rnd.uniform(14, 30) * s)
    body += river(D)
    body += pond(D, 690, 560, 70, 26) if pidx.dist(690, 560) > 110 else ""
    flat, upright = decorate(D, pidx, nodes)
    body += flat
    # the path: border, sand, dots
    d = "M" + " L".join("%.1f,%.1f" % p for p in pts[::6]) + " L%.1f,%.1f" % pts[-1]
    d = "M%.1f,%.1f L" % (-40, path_y(0)) + d[1:] + " L%.1f,%.1f" % (W + 40, path_y(W))
    body += '<path d="%s" fill="none" stroke="#000" stroke-opacity="0.14" stroke-width="66" stroke-linejoin="round" transform="translate(0 7)"/>' % d
    body += '<path d="%s" fill="none" stroke="#a8743e" stroke-width="62" stroke-linejoin="round"/>' % d
    body += '<path d="%s" fill="none" stroke="#f1d79f" stroke-width="50" stroke-linejoin="round"/>' % d
    body += '<path d="%s" fill="none" stroke="#e2bf7e" stroke-width="30" stroke-linejoin="round" opacity="0.5"/>' % d
    body += '<path d="%s" fill="none" stroke="#fffaf0" stroke-width="9" stroke-dasharray="0 24" stroke-linecap="round"/>' % d
    bx, by, ang = bridge_at
    body += bridge(D, bx, by, ang, 120, 66)
    body += upright
    return D.markup(), body


def river_crossing(pts, nodes):
    """Where the path crosses the river (between two nodes of panel 4)."""
    best = None
    for x, y in pts:
        if 3840 < x < 5120:
            d = abs(x - river_x(y))
            if best is None or d < best[0]:
                best = (d, x, y)
    _, x, y = best
    dx = 1.0
    y2 = path_y(x + dx)
    ang = math.degrees(math.atan2(y2 - y, dx))
    return x, y, ang


def node_pictures():
    def disc(res, cols, ring="#fff"):
        hi, mid, lo, edge = cols
        defs = rad("g", [(0, hi), (0.55, mid), (1, lo)], cx=0.42, cy=0.32, r=0.7)
        defs += lin("h", [(0, "#fff", 0.9), (1, "#fff", 0.05)])
        defs += shadow_filter("s", dy=3, blur=2.5, opacity=0.4)
        b = '<g filter="url(#s)">'
        b += '<circle cx="48" cy="50" r="41" fill="%s" stroke="%s" stroke-width="3.5"/>' % (lo, edge)
        b += '<circle cx="48" cy="45" r="41" fill="%s" stroke="%s" stroke-width="3.5"/>' % (ring, edge)
        b += '</g>'
        b += '<circle cx="48" cy="45" r="33" fill="url(#g)" stroke="%s" stroke-width="2.5"/>' % edge
        b += '<ellipse cx="48" cy="29" rx="22" ry="11" fill="url(#h)"/>'
        b += '<circle cx="30" cy="38" r="3" fill="#fff" opacity="0.8"/>'
        queue(res, 96, 96, b, defs)
    disc("Mission/map/node_blue", ("#a6ecff", "#2f9ef0", "#1760b8", "#0f3f7d"))
    disc("Mission/map/node_red", ("#ffb0a0", "#f0483a", "#b3241c", "#6e110c"), ring="#fff3c4")
    # locked stone
    defs = rad("st", [(0, "#e4e7ea"), (0.6, "#aab1b9"), (1, "#7a828c")], cx=0.4, cy=0.3, r=0.75)
    defs += shadow_filter("s", dy=3, blur=2.5, opacity=0.4)
    b = '<g filter="url(#s)">'
    b += '<circle cx="48" cy="50" r="41" fill="#5f666f" stroke="#3f454c" stroke-width="3.5"/>'
    b += '<path d="M48 4 L62 7 L76 14 L85 28 L89 44 L85 60 L76 74 L62 83 L48 86 L33 83 L20 75 L11 61 L7 45 L10 29 L19 15 L33 7 Z" fill="url(#st)" stroke="#3f454c" stroke-width="3.5" stroke-linejoin="round"/>'
    b += '</g>'
    b += '<path d="M22 30 L30 36 L28 44 M68 62 L74 56 L82 58 M60 18 L56 26" fill="none" stroke="#6b727b" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>'
    b += '<path d="M24 22 Q40 10 62 14" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>'
    b += '<circle cx="70" cy="30" r="4" fill="#fff" opacity="0.25"/><circle cx="30" cy="66" r="5" fill="#000" opacity="0.08"/>'
    queue("Mission/map/node_locked", 96, 96, b, defs)
    # current-level glow ring
    defs = rad("gl", [(0, "#fff7b0", 0), (0.62, "#fff7b0", 0), (0.72, "#ffe25a", 0.85), (0.86, "#ffc21f", 0.5), (1, "#ffc21f", 0)])
    b = '<circle cx="60" cy="60" r="60" fill="url(#gl)"/>'
    b += '<circle cx="60" cy="60" r="47" fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="10 8" stroke-linecap="round"/>'
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x, y = 60 + 55 * math.cos(a), 60 + 55 * math.sin(a)
        r = 6 if k % 2 else 4.5
        b += '<path d="%s" fill="#fff"/>' % sparkle_d(x, y, r)
    queue("Mission/map/node_current", 120, 120, b, defs)
    # stars in an arc
    defs = lin("sg", [(0, "#fff6a0"), (0.5, "#ffd21f"), (1, "#f59a0a")])
    defs += shadow_filter("ss", dy=2, blur=1.5, opacity=0.4)

    def star(cx, cy, r, rot):
        d = rounded_star_path(cx, cy, r, r * 0.5, rot=-90 + rot, k=0.2)
        o = '<path d="%s" fill="url(#sg)" stroke="#9a5a00" stroke-width="3" stroke-linejoin="round" filter="url(#ss)"/>' % d
        o += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#fff" opacity="0.6" transform="rotate(%g %.1f %.1f)"/>' % (
            cx - r * 0.2, cy - r * 0.3, r * 0.25, r * 0.14, rot - 30, cx - r * 0.2, cy - r * 0.3)
        return o
    queue("Mission/map/star1", 120, 50, star(60, 26, 21, 0), defs)
    queue("Mission/map/star2", 120, 50, star(40, 28, 19, -12) + star(80, 28, 19, 12), defs)
    queue("Mission/map/star3", 120, 50, star(23, 32, 16, -18) + star(97, 32, 16, 18) + star(60, 24, 21, 0), defs)
    # avatars
    defs = rad("au", [(0, "#fff6b0"), (0.5, "#ffcf2a"), (1, "#d08a00")], cx=0.4, cy=0.3, r=0.8)
    defs += rad("bgc", [(0, "#bfefff"), (1, "#4fb4ee")])
    defs += shadow_filter("as", dy=2, blur=2, opacity=0.4)
    defs += '<clipPath id="cc"><circle cx="36" cy="35" r="25"/></clipPath>'
    ring = '<circle cx="36" cy="35" r="30" fill="none" stroke="url(#au)" stroke-width="9" filter="url(#as)"/>'
    ring += '<circle cx="36" cy="35" r="34.2" fill="none" stroke="#8a5400" stroke-width="2"/>'
    ring += '<circle cx="36" cy="35" r="25.6" fill="none" stroke="#8a5400" stroke-width="2"/>'
    ring += '<path d="M14 22 A26 26 0 0 1 34 9" fill="none" stroke="#fff" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>'
    face = '<g clip-path="url(#cc)"><circle cx="36" cy="35" r="26" fill="url(#bgc)"/>' + emoji(
        "farmer-default", 9, 8, 54, viewbox="7 0.5 18 18") + '</g>'
    queue("Mission/map/avatar_me", 72, 72, face + ring, defs)
    queue("Mission/map/avatar_border", 72, 72, ring, defs)


def sparkle_d(x, y, r):
    k = r * 0.3
    return "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r, x - k, y + k, x - r, y, x - k, y - k, x, y - r)


def write_path_xml(nodes):
    p = os.path.join(lib.ASSETS, "Mission", "map", "path.xml")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             '<!-- Mission map node positions, made by tools/art/make_ui.sh. x: 0 at the left edge of bg1 to 10240 at',
             '     the right edge of bg8; y: pixels from the vertical centre of the 720-pixel map, positive up. -->',
             '<Nodes>']
    for i, (x, y) in enumerate(nodes):
        lines.append('  <Node mission="%d" x="%d" y="%d"/>' % (i + 1, round(x), round(PH / 2.0 - y)))
    lines.append('</Nodes>')
    with open(p, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("  wrote assets/Mission/map/path.xml")


NODES = []


def build():
    tune_amplitudes()
    pts = sample_path(1.0)
    nodes = nodes_on_path(pts)
    assert len(nodes) == 100
    NODES[:] = nodes
    # check the panel split
    for i, (x, _) in enumerate(nodes):
        m = i + 1
        panel = int(x // PW)
        assert sum(COUNTS[:panel]) < m <= sum(COUNTS[:panel + 1]), (m, x)
    write_path_xml(nodes)
    # move the river so that the path crosses it half-way between two nodes
    for _ in range(6):
        bx, by, _a = river_crossing(pts, nodes)
        p4 = [n for n in nodes if 3840 < n[0] < 5120]
        mids = [((a[0] + b[0]) / 2) for a, b in zip(p4, p4[1:])]
        target = min(mids, key=lambda m: abs(m - 4480))
        RIVER_C[0] += target - bx
    br = river_crossing(pts, nodes)
    defs, body = landscape(pts, nodes, br)
    for i in range(NP):
        queue("Mission/map/bg%d" % (i + 1), PW, PH, body, defs, viewbox="%d 0 %d %d" % (i * PW, PW, PH))
    node_pictures()
