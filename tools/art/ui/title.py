"""Title screen art: background, logo, sun-ray burst, walking/jumping pig, picture buttons."""
import math
import os
import random

import lib
from lib import queue, lin, rad, shadow_filter, blur_filter, Font
from kit import candy_body, BUTTON_COLOURS
import scenery as S

FONT_DIR = os.path.join(lib.NODE_MODULES, "@expo-google-fonts")
BALOO_XB = os.path.join(FONT_DIR, "baloo-2", "800ExtraBold", "Baloo2_800ExtraBold.ttf")
BALOO_B = os.path.join(FONT_DIR, "baloo-2", "700Bold", "Baloo2_700Bold.ttf")


# ---------------------------------------------------------------- background

def field_patch(pts, kind, clip=None):
    """A crop field polygon with furrow stripes; kind: wheat, green, soil, flowers."""
    cols = {"wheat": ("#f7d565", "#e0b43a"), "green": ("#8ed65a", "#5fae36"),
            "soil": ("#b9804a", "#8f5a2c"), "lav": ("#c7a4f0", "#9a72d6"), "straw": ("#ffe89a", "#f1c85a")}[kind]
    d = "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"
    o = '<path d="%s" fill="%s" stroke="#5e8f2a" stroke-width="3" stroke-linejoin="round"/>' % (d, cols[0])
    # stripes: lines between points on the left and right edges (pts: tl, tr, br, bl)
    tl, tr, br, bl = pts
    n = 7
    for i in range(1, n):
        t = i / float(n)
        a = (tl[0] + (bl[0] - tl[0]) * t, tl[1] + (bl[1] - tl[1]) * t)
        b = (tr[0] + (br[0] - tr[0]) * t, tr[1] + (br[1] - tr[1]) * t)
        o += '<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (
            a + b + (cols[1], 2 + 3 * t))
    return o


def background():
    W, H = 1280, 720
    D = S.Defs()
    rnd = random.Random(7)
    b = S.sky(D, 0, 0, W, H, 470)
    b += S.sun(D, 150, 118, 62)
    for cx, cy, s, a in ((120, 300, 0.55, 0.9), (1120, 150, 0.8, 1), (1230, 300, 0.45, 0.85), (330, 210, 0.42, 0.9),
                         (960, 300, 0.34, 0.8)):
        b += S.cloud(D, cx, cy, s, alpha=a)
    # far hills (hazy)
    far = S.ridge(-40, W + 40, 445, [(26, 700, 0.4), (14, 310, 2.0)])
    g = D.add("farhill", lin("farhill", [(0, "#a7dba0"), (1, "#8ccb8a")]))
    b += '<path d="%s" fill="%s"/>' % (S.smooth_path(far, H), g)
    x = 0.0
    while x < W:
        x += rnd.uniform(14, 50)
        y = S.ridge_y(x, 445, [(26, 700, 0.4), (14, 310, 2.0)])
        r = rnd.uniform(5, 11)
        b += '<ellipse cx="%.0f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#6fb472" opacity="0.75"/>' % (x, y + r * 0.5, r * 1.3, r)
    b += S.windmill(D, 250, S.ridge_y(250, 445, [(26, 700, 0.4), (14, 310, 2.0)]) + 12, 0.55, 20)
    # mid hills
    mw = [(30, 900, 1.9), (16, 420, 0.6)]
    mid = S.ridge(-40, W + 40, 508, mw)
    g = D.add("midhill", lin("midhill", [(0, "#9fe065"), (1, "#6bbf3c")], 0, 440, 0, 720, units="userSpaceOnUse"))
    b += '<path d="%s" fill="%s" stroke="#5aa832" stroke-width="3"/>' % (S.smooth_path(mid, H), g)
    # fields on the left mid hill
    def on(x, dy=0):
        return (x, S.ridge_y(x, 508, mw) + dy)
    rows = [(20, 150, "wheat"), (160, 290, "green"), (300, 410, "soil"), (420, 520, "straw")]
    for x0, x1, kind in rows:
        pts = [on(x0, 14), on(x1, 14), (x1 - 24, on(x1)[1] + 70), (x0 - 24, on(x0)[1] + 70)]
        b += field_patch(pts, kind)
    # trees along the mid ridge
    for x, s in ((560, 0.55), (600, 0.45), (880, 0.5), (700, 0.4)):
        b += S.tree_round(D, x, S.ridge_y(x, 508, mw) + 10, s)
    # barn farm on the right
    bx = 1010
    b += S.silo(D, bx + 120, S.ridge_y(bx + 120, 508, mw) + 36, 0.62)
    b += S.barn(D, bx, S.ridge_y(bx, 508, mw) + 40, 0.78)
    b += S.haystack(D, bx - 110, S.ridge_y(bx - 110, 508, mw) + 40, 0.7)
    b += S.tree_round(D, 1220, S.ridge_y(1220, 508, mw) + 30, 0.8)
    # front hill
    fw = [(18, 1300, 0.2), (10, 500, 1.4)]
    front = S.ridge(-40, W + 40, 606, fw)
    g = D.add("fronthill", lin("fronthill", [(0, "#8fdc4e"), (0.5, "#6cc33a"), (1, "#4fa52a")], 0, 580, 0, 720,
                                 units="userSpaceOnUse"))
    b += '<path d="%s" fill="%s" stroke="#4f9e2c" stroke-width="3"/>' % (S.smooth_path(front, H), g)
    # light band on the front hill top
    b += '<path d="%s" fill="none" stroke="#b6f07a" stroke-width="5" opacity="0.7" transform="translate(0 6)"/>' % S.smooth_path(front)
    # dirt road from the barn down to the bottom right
    road = "M%.1f %.1f C 1000 560, 1120 600, 1080 650 S 980 700, 1010 740" % (bx, S.ridge_y(bx, 508, mw) + 42)
    b += '<path d="%s" fill="none" stroke="#b98a52" stroke-width="46" stroke-linecap="round"/>' % road
    b += '<path d="%s" fill="none" stroke="#e6c288" stroke-width="34" stroke-linecap="round"/>' % road
    b += '<path d="%s" fill="none" stroke="#f3d9a6" stroke-width="6" stroke-dasharray="2 22" stroke-linecap="round"/>' % road
    # fence on the front hill, left part
    pts = [(x, S.ridge_y(x, 606, fw) + 22) for x in range(-20, 420, 110)]
    for p0, p1 in zip(pts, pts[1:]):
        b += S.fence(p0[0], p0[1], p1[0], p1[1], 0.8)
    # bushes, trees and flowers
    b += S.tree_round(D, 60, 690, 1.25)
    b += S.bush(D, 175, 700, 1.2, flowers="#ff6fa0")
    b += S.tree_round(D, 1190, 700, 1.3, fruit="#ff4a3a")
    b += S.bush(D, 1075, 712, 1.0, flowers="#fff")
    b += S.bush(D, 470, 640, 0.8)
    b += S.bush(D, 830, 636, 0.75, flowers="#ffd23a")
    for _ in range(26):
        x = rnd.choice([rnd.uniform(20, 420), rnd.uniform(860, 1260)])
        y = rnd.uniform(640, 712)
        b += S.flower_patch(x, y, rnd.uniform(0.8, 1.2), rnd)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(630, 718)
        b += S.grass_tuft(x, y, rnd.uniform(0.8, 1.4), "#4a9f2a")
    queue("Menu/background", W, H, b, D.markup())


# ---------------------------------------------------------------- logo

def logo():
    W, H = 760, 240
    f = Font(BALOO_XB)
    text = "Cobblefield"
    size = 150.0
    size = 172.0
    while f.width(text, size) > 690:
        size -= 2
    spacing = -2.0
    adv = [f.advance(c, size) + spacing for c in text]
    total = sum(adv) - spacing
    # arc: letters on a circle of radius R, centre below
    R = 1500.0
    cx, base = W / 2.0, 162.0
    x = cx - total / 2.0
    letters = []
    for c, a in zip(text, adv):
        mx = x + (a - spacing) / 2.0
        ang = (mx - cx) / R
        px = cx + R * math.sin(ang)
        py = base - R * (math.cos(ang) - 1) * 1.0 + 0
        py = base + (R - R * math.cos(ang)) * 1.3
        letters.append((c, px, py, math.degrees(ang) * 1.2))
        x += a
    defs = lin("lc", [(0, "#fff3a0"), (0.45, "#ffd23a"), (1, "#ff8a1a")])
    defs += lin("lf", [(0, "#e4ff8a"), (0.45, "#8ee03a"), (1, "#3fae2a")])
    defs += lin("lh", [(0, "#fff", 0.85), (0.42, "#fff", 0.15), (0.43, "#fff", 0), (1, "#fff", 0)])
    defs += blur_filter("lsb", 5)

    def layer(fill_c, fill_f, extra="", dy=0, per=None):
        o = '<g font-family="Baloo Two" font-weight="800" font-size="%g" text-anchor="middle" %s>' % (size, extra)
        for i, (c, px, py, rot) in enumerate(letters):
            fill = fill_c if i < 6 else fill_f
            if per:
                fill = per(i)
            o += '<text x="%.1f" y="%.1f" transform="rotate(%.2f %.1f %.1f)" fill="%s">%s</text>' % (
                px, py + dy, rot, px, py + dy, fill, c)
        return o + '</g>'
    b = ''
    # soft shadow
    b += '<g filter="url(#lsb)" opacity="0.45">' + layer("#3a1a00", "#3a1a00",
                                                          'stroke="#3a1a00" stroke-width="30" stroke-linejoin="round"', dy=14) + '</g>'
    # extrusion / dark outline
    for dy in (10, 7, 4):
        b += layer("#5a2a08", "#5a2a08", 'stroke="#5a2a08" stroke-width="26" stroke-linejoin="round"', dy=dy)
    b += layer("#6b3410", "#6b3410", 'stroke="#6b3410" stroke-width="26" stroke-linejoin="round"')
    # white rim
    b += layer("#fff", "#fff", 'stroke="#fffbe8" stroke-width="12" stroke-linejoin="round"')
    # coloured inner edge for depth
    b += layer("#e86a10", "#2f8a1c", 'stroke-width="5" stroke-linejoin="round"',
               per=lambda i: "#e86a10" if i < 6 else "#2f8a1c")
    b += layer("url(#lc)", "url(#lf)", dy=-2)
    b += layer("url(#lh)", "url(#lh)", dy=-2)
    # sparkles
    for sx, sy, r in ((70, 62, 13), (700, 54, 16), (640, 210, 9)):
        b += '<path d="%s" fill="#fff" stroke="#ffd23a" stroke-width="2"/>' % sparkle(sx, sy, r)
    queue("Menu/logo", W, H, b, defs)


def sparkle(x, y, r):
    k = r * 0.28
    return "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r, x - k, y + k, x - r, y, x - k, y - k, x, y - r)


# ---------------------------------------------------------------- ray burst

# The burst turns on the title screen. Turning a big translucent picture every frame is the
# costliest thing a software renderer can be asked to do, so the turn is drawn here instead: one
# period of the burst's symmetry (360 / rays degrees) as a flip-book, with the opacity baked in.
XOAY_RAYS = 18
XOAY_FRAMES = 20
XOAY_OPACITY = 0.55


def xoay():
    s = 560
    c = s / 2.0
    defs = rad("xg", [(0, "#fffbe0", 0.95), (0.35, "#fff3b0", 0.6), (0.75, "#fff3b0", 0.18), (1, "#fff3b0", 0)],
               cx=c, cy=c, r=c, units="userSpaceOnUse")
    defs += rad("xc", [(0, "#fffbe6", 0.9), (1, "#fffbe6", 0)], cx=c, cy=c, r=c * 0.42, units="userSpaceOnUse")
    for frame in range(XOAY_FRAMES):
        # Counter-clockwise, like the original spin.
        turn = -2 * math.pi / XOAY_RAYS * frame / XOAY_FRAMES
        d = ""
        for i in range(XOAY_RAYS):
            a0 = 2 * math.pi * i / XOAY_RAYS + turn
            a1 = a0 + 2 * math.pi / XOAY_RAYS * 0.5
            R = c
            d += "M%.1f %.1f L%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z " % (
                c, c, c + R * math.cos(a0), c + R * math.sin(a0), R, R, c + R * math.cos(a1), c + R * math.sin(a1))
        b = '<g opacity="%g"><path d="%s" fill="url(#xg)"/>' % (XOAY_OPACITY, d)
        b += '<circle cx="%g" cy="%g" r="%g" fill="url(#xc)"/></g>' % (c, c, c * 0.42)
        queue("Menu/xoay/%d" % frame, s, s, b, defs)


# ---------------------------------------------------------------- pig

PIG_W, PIG_H = 160, 140


def pig_defs():
    d = rad("pb", [(0, "#ffe3ea"), (0.55, "#ffb3c6"), (1, "#f184a2")], cx=0.45, cy=0.3, r=0.75)
    d += rad("ph", [(0, "#ffe6ec"), (0.6, "#ffb8ca"), (1, "#f58aa7")], cx=0.4, cy=0.3, r=0.75)
    d += lin("psn", [(0, "#ffc2d2"), (1, "#f08aa6")])
    d += lin("pleg", [(0, "#ffb3c6"), (1, "#ef86a3")])
    d += lin("plegf", [(0, "#eb95ad"), (1, "#d2708e")])
    return d


def pig_leg(hx, hy, ang, far, length=24, bend=0):
    """A stubby leg hanging from hip (hx, hy), rotated by ang degrees (positive swings forward)."""
    fill = "url(#plegf)" if far else "url(#pleg)"
    edge = "#b8506e" if far else "#c2506e"
    hoof = "#8a3a52" if far else "#a04462"
    o = '<g transform="rotate(%.1f %.1f %.1f)">' % (-ang, hx, hy)
    if bend:
        # lower leg folded back (for the jump)
        o += '<rect x="%.1f" y="%.1f" width="13" height="%.1f" rx="6.5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            hx - 6.5, hy - 4, length * 0.6 + 4, fill, edge)
        kx, ky = hx, hy + length * 0.6
        o += '<g transform="rotate(%.1f %.1f %.1f)">' % (bend, kx, ky)
        o += '<rect x="%.1f" y="%.1f" width="12" height="%.1f" rx="6" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            kx - 6, ky - 5, length * 0.5 + 5, fill, edge)
        o += '<rect x="%.1f" y="%.1f" width="12" height="6" rx="2.5" fill="%s"/>' % (kx - 6, ky + length * 0.5 - 4, hoof)
        o += '</g>'
    else:
        o += '<rect x="%.1f" y="%.1f" width="13" height="%.1f" rx="6.5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            hx - 6.5, hy - 6, length + 6, fill, edge)
        o += '<path d="M%.1f %.1f h13 v-4 a6.5 6.5 0 0 1 0 0 Z" fill="%s"/>' % (hx - 6.5, hy + length - 0.5, hoof)
        o += '<rect x="%.1f" y="%.1f" width="13" height="7" rx="3" fill="%s"/>' % (hx - 6.5, hy + length - 6, hoof)
    return o + '</g>'


def pig(legs, body_dy=0, tilt=0, squash=1.0, bend=(0, 0, 0, 0), ear=0, tail=0):
    """One pig picture: legs = (far_back, near_back, far_front, near_front) angles."""
    ground = PIG_H - 6
    hip_y = 80
    o = ''
    # shadow on the ground shrinks while airborne
    sh = max(0.45, 1 - abs(min(body_dy, 0)) / 40.0)
    o += '<ellipse cx="80" cy="%g" rx="%g" ry="%g" fill="#3b2a10" opacity="%.2f"/>' % (
        ground - 1, 50 * sh, 6 * sh, 0.22 * sh)
    lift = ground - 109  # hooves (y 106 in pig coordinates) stand on the ground line
    o += '<g transform="translate(0 %.1f) rotate(%.1f 80 %g) translate(80 %g) scale(1 %g) translate(-80 -%g) translate(0 %g)">' % (
        body_dy, tilt, 70 + lift, ground, squash, ground, lift)
    fb, nb, ff, nf = legs
    # far legs
    o += pig_leg(50, hip_y, fb, True, bend=bend[0])
    o += pig_leg(100, hip_y, ff, True, bend=bend[2])
    # tail (curly)
    o += '<g transform="rotate(%.1f 34 58)"><path d="M36 58 C 24 56, 22 44, 30 44 C 38 44, 36 54, 28 54 C 20 54, 18 46, 22 40" fill="none" stroke="#c2506e" stroke-width="6" stroke-linecap="round"/>' % tail
    o += '<path d="M36 58 C 24 56, 22 44, 30 44 C 38 44, 36 54, 28 54 C 20 54, 18 46, 22 40" fill="none" stroke="#ffb3c6" stroke-width="3" stroke-linecap="round"/></g>'
    # body
    o += '<ellipse cx="76" cy="64" rx="44" ry="30" fill="url(#pb)" stroke="#c2506e" stroke-width="3"/>'
    o += '<ellipse cx="66" cy="48" rx="22" ry="9" fill="#fff" opacity="0.45"/>'
    # spot
    o += '<ellipse cx="58" cy="70" rx="9" ry="6" fill="#f59ab3" opacity="0.7"/>'
    # near legs
    o += pig_leg(58, hip_y + 2, nb, False, bend=bend[1])
    o += pig_leg(108, hip_y + 2, nf, False, bend=bend[3])
    # head
    o += '<g transform="rotate(%.1f 112 56)">' % (ear * 0.2)
    o += '<path d="M104 30 Q98 12 112 16 Q118 24 116 34 Z" fill="#f28aa6" stroke="#c2506e" stroke-width="2.5" stroke-linejoin="round"/>'
    o += '<circle cx="118" cy="54" r="25" fill="url(#ph)" stroke="#c2506e" stroke-width="3"/>'
    # snout
    o += '<ellipse cx="140" cy="60" rx="11" ry="13" fill="url(#psn)" stroke="#c2506e" stroke-width="2.5"/>'
    o += '<ellipse cx="137" cy="56" rx="2.2" ry="3.6" fill="#9a3150"/><ellipse cx="143.5" cy="56.5" rx="2.2" ry="3.6" fill="#9a3150"/>'
    o += '<ellipse cx="140" cy="51" rx="5" ry="2" fill="#fff" opacity="0.5"/>'
    # eye and blush
    o += '<ellipse cx="123" cy="46" rx="4.2" ry="5.4" fill="#2a1a22"/><circle cx="124.6" cy="44" r="1.7" fill="#fff"/>'
    o += '<ellipse cx="122" cy="63" rx="6" ry="3.6" fill="#ff6f95" opacity="0.55"/>'
    o += '<path d="M116 70 Q124 75 130 71" fill="none" stroke="#a8405f" stroke-width="2.2" stroke-linecap="round"/>'
    # near ear (flops forward)
    o += '<g transform="rotate(%.1f 116 34)">' % ear
    o += '<path d="M110 34 Q112 12 128 16 Q134 20 126 36 Z" fill="#ffb3c6" stroke="#c2506e" stroke-width="2.5" stroke-linejoin="round"/>'
    o += '<path d="M115 31 Q117 19 126 20 Q128 24 123 32 Z" fill="#f48aa8"/>'
    o += '</g></g>'
    o += '</g>'
    return o


def pig_frames():
    defs = pig_defs()
    n = 8
    for i in range(n):
        ph = 2 * math.pi * i / n
        a = 26 * math.sin(ph)
        legs = (a, -a, -a, a)
        dy = -3 * abs(math.sin(ph))
        queue("Menu/pig/walk/%d" % i, PIG_W, PIG_H, pig(legs, dy, tilt=1.5 * math.sin(ph), ear=6 * math.sin(ph),
                                                     tail=10 * math.sin(ph)), defs)
    # jump: crouch, take-off, rise, apex, fall, land
    frames = [
        dict(legs=(8, 8, -6, -6), body_dy=4, squash=0.9, ear=8),
        dict(legs=(-30, -30, 24, 24), body_dy=-8, tilt=-8, squash=1.06, ear=-10),
        dict(legs=(-18, -18, 34, 34), body_dy=-16, tilt=-6, ear=-14, bend=(40, 40, -50, -50)),
        dict(legs=(10, 10, 20, 20), body_dy=-22, tilt=0, ear=-16, bend=(50, 50, -60, -60), tail=20),
        dict(legs=(22, 22, -18, -18), body_dy=-12, tilt=6, ear=-6),
        dict(legs=(6, 6, -4, -4), body_dy=3, squash=0.92, ear=10),
    ]
    for i, f in enumerate(frames):
        queue("Menu/pig/jump/%d" % i, PIG_W, PIG_H, pig(**f), defs)


# ---------------------------------------------------------------- picture buttons

def text_button(res, label, colour, icon=None):
    w, h = 220, 80
    f = Font(BALOO_XB)
    miss = f.missing(label)
    if miss:
        lib.die("Baloo 2 lacks %r" % miss)
    defs, body = candy_body(w, h, BUTTON_COLOURS[colour], "tb", r=30, depth=7)
    edge = BUTTON_COLOURS[colour][3]
    avail = w - 34 - (36 if icon else 0)
    size = 34.0
    while f.width(label, size) > avail:
        size -= 1
    tx = (w + (50 if icon else 0)) / 2.0 + 1
    ty = 34 + size * 0.36
    if icon:
        body += lib.emoji(icon, 14, 19, 36)
    body += ('<text x="%.1f" y="%.1f" font-family="Baloo Two" font-weight="800" font-size="%g" text-anchor="middle" '
             'fill="%s" opacity="0.6">%s</text>') % (tx, ty + 3, size, edge, label)
    body += ('<text x="%.1f" y="%.1f" font-family="Baloo Two" font-weight="800" font-size="%g" text-anchor="middle" '
             'fill="#fff" stroke="%s" stroke-width="6" stroke-linejoin="round" paint-order="stroke">%s</text>') % (
        tx, ty, size, edge, label)
    queue(res, w, h, body, defs)


def buttons():
    text_button("Menu/bt_moregame_en", "More Games", "orange", "video-game")
    text_button("Menu/bt_moregame_vi", "Thêm trò chơi", "orange", "video-game")
    text_button("Menu/bt_feedback_en", "Feedback", "blue", "speech-balloon")
    text_button("Menu/bt_feedback_vi", "Góp ý", "blue", "speech-balloon")


def build():
    background()
    logo()
    xoay()
    pig_frames()
    buttons()
