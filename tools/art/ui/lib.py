"""Small helpers for the UI art generator: SVG building, rsvg-convert rendering,
fluentui-emoji nesting and TrueType metrics (stdlib only)."""
import math
import os
import re
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CACHE = os.path.join(ROOT, "tools", ".cache", "ui")
NODE_MODULES = os.path.join(CACHE, "node_modules")
EMOJI_DIR = os.path.join(NODE_MODULES, "fluentui-emoji", "icons", "modern")
ASSETS = os.path.join(ROOT, "assets")
WORK = os.environ.get("UI_WORK", os.path.join(CACHE, "work"))

_jobs = []


def out_path(res):
    """Resource path (under assets/, no extension) -> absolute PNG path."""
    p = os.path.join(ASSETS, res + ".png")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


def svg_doc(w, h, body, defs="", viewbox=None):
    vb = viewbox or "0 0 %g %g" % (w, h)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="%s"><defs>%s</defs>%s</svg>' % (w, h, vb, defs, body))


def queue(res, w, h, body, defs="", viewbox=None):
    """Queue an SVG to be rendered to assets/<res>.png at w x h."""
    _jobs.append((res, w, h, svg_doc(w, h, body, defs, viewbox)))


def _render(job):
    res, w, h, text = job
    svg = os.path.join(WORK, res.replace("/", "__") + ".svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(text)
    png = out_path(res)
    r = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), svg, "-o", png],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError("rsvg-convert failed for %s: %s" % (res, r.stderr))
    return res


def run_all():
    os.makedirs(WORK, exist_ok=True)
    jobs = list(_jobs)
    _jobs.clear()
    with ThreadPoolExecutor(max_workers=max(2, os.cpu_count() or 2)) as ex:
        for res in ex.map(_render, jobs):
            print("  wrote assets/%s.png" % res)


# ---------------------------------------------------------------- SVG bits

def shadow_filter(fid, dx=0, dy=4, blur=4, opacity=0.35, color="#000"):
    """Drop shadow built from feGaussianBlur + feOffset + feMerge (feDropShadow breaks in librsvg 2.54)."""
    return ('<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%" color-interpolation-filters="sRGB">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%g" result="b"/>'
            '<feOffset in="b" dx="%g" dy="%g" result="o"/>'
            '<feFlood flood-color="%s" flood-opacity="%g"/>'
            '<feComposite in2="o" operator="in" result="s"/>'
            '<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, blur, dx, dy, color, opacity))


def blur_filter(fid, sd):
    return ('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%g"/></filter>' % (fid, sd))


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    u = ' gradientUnits="%s"' % units if units else ""
    s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (
        o, c, (' stop-opacity="%g"' % a) if a is not None else "") for o, c, a in _stops(stops))
    return '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g"%s>%s</linearGradient>' % (
        gid, x1, y1, x2, y2, u, s)


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
    u = ' gradientUnits="%s"' % units if units else ""
    f = ""
    if fx is not None:
        f = ' fx="%g" fy="%g"' % (fx, fy)
    s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (
        o, c, (' stop-opacity="%g"' % a) if a is not None else "") for o, c, a in _stops(stops))
    return '<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s%s>%s</radialGradient>' % (
        gid, cx, cy, r, f, u, s)


def _stops(stops):
    for st in stops:
        if len(st) == 2:
            yield st[0], st[1], None
        else:
            yield st


def rrect(x, y, w, h, r, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g" %s/>' % (x, y, w, h, r, r, extra)


def star_path(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append("%.2f,%.2f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def rounded_star_path(cx, cy, ro, ri, n=5, rot=-90, k=0.18):
    """Star with softened tips (quadratic corners)."""
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = []
    m = len(pts)
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * k, p1[1] + (p0[1] - p1[1]) * k)
        b = (p1[0] + (p2[0] - p1[0]) * k, p1[1] + (p2[1] - p1[1]) * k)
        d.append(("M" if i == 0 else "L") + "%.2f,%.2f Q%.2f,%.2f %.2f,%.2f" % (a + p1 + b))
    return " ".join(d) + " Z"


# ---------------------------------------------------------------- fluentui-emoji

_emoji_cache = {}


def emoji_inner(name):
    """Return (viewBox, inner markup) of icons/modern/<name>.svg."""
    if name not in _emoji_cache:
        with open(os.path.join(EMOJI_DIR, name + ".svg"), encoding="utf-8") as f:
            t = f.read()
        m = re.match(r'\s*<svg[^>]*viewBox="([^"]+)"[^>]*>(.*)</svg>\s*$', t, re.S)
        if not m:
            raise RuntimeError("unexpected svg " + name)
        _emoji_cache[name] = (m.group(1), m.group(2))
    return _emoji_cache[name]


def emoji(name, x, y, size, extra="", viewbox=None, hsize=None):
    vb, inner = emoji_inner(name)
    return '<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s" fill="none" %s>%s</svg>' % (
        x, y, size, hsize or size, viewbox or vb, extra, inner)


# ---------------------------------------------------------------- TrueType metrics

class Font:
    """Minimal TrueType reader: cmap (format 4/12) and hmtx, for measuring text."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = data = f.read()
        n = struct.unpack(">H", data[4:6])[0]
        self.tables = {}
        for i in range(n):
            tag, _, off, ln = struct.unpack(">4sIII", data[12 + 16 * i: 28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (off, ln)
        head = self.tables["head"][0]
        self.upem = struct.unpack(">H", data[head + 18: head + 20])[0]
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", data[hhea + 4: hhea + 8])
        nmetrics = struct.unpack(">H", data[hhea + 34: hhea + 36])[0]
        hm = self.tables["hmtx"][0]
        self.adv = [struct.unpack(">H", data[hm + 4 * i: hm + 4 * i + 2])[0] for i in range(nmetrics)]
        self.cmap = self._cmap()

    def _cmap(self):
        d = self.data
        off = self.tables["cmap"][0]
        n = struct.unpack(">H", d[off + 2: off + 4])[0]
        best = None
        for i in range(n):
            pid, eid, so = struct.unpack(">HHI", d[off + 4 + 8 * i: off + 12 + 8 * i])
            fmt = struct.unpack(">H", d[off + so: off + so + 2])[0]
            if pid in (0, 3) and fmt in (4, 12):
                if best is None or fmt == 12:
                    best = (off + so, fmt)
        base, fmt = best
        cmap = {}
        if fmt == 12:
            ngroups = struct.unpack(">I", d[base + 12: base + 16])[0]
            for g in range(ngroups):
                s, e, gid = struct.unpack(">III", d[base + 16 + 12 * g: base + 28 + 12 * g])
                for c in range(s, e + 1):
                    cmap[c] = gid + c - s
        else:
            segx2 = struct.unpack(">H", d[base + 6: base + 8])[0]
            seg = segx2 // 2
            ends = struct.unpack(">%dH" % seg, d[base + 14: base + 14 + segx2])
            starts = struct.unpack(">%dH" % seg, d[base + 16 + segx2: base + 16 + 2 * segx2])
            deltas = struct.unpack(">%dh" % seg, d[base + 16 + 2 * segx2: base + 16 + 3 * segx2])
            roff_pos = base + 16 + 3 * segx2
            roffs = struct.unpack(">%dH" % seg, d[roff_pos: roff_pos + segx2])
            for i in range(seg):
                for c in range(starts[i], ends[i] + 1):
                    if c == 0xFFFF:
                        continue
                    if roffs[i] == 0:
                        gid = (c + deltas[i]) & 0xFFFF
                    else:
                        p = roff_pos + 2 * i + roffs[i] + 2 * (c - starts[i])
                        gid = struct.unpack(">H", d[p: p + 2])[0]
                        if gid:
                            gid = (gid + deltas[i]) & 0xFFFF
                    if gid:
                        cmap[c] = gid
        return cmap

    def advance(self, ch, size):
        g = self.cmap.get(ord(ch), 0)
        a = self.adv[min(g, len(self.adv) - 1)]
        return a * size / self.upem

    def width(self, text, size):
        return sum(self.advance(c, size) for c in text)

    def missing(self, text):
        return [c for c in text if not c.isspace() and ord(c) not in self.cmap]


def die(msg):
    print("make_ui: " + msg, file=sys.stderr)
    sys.exit(1)
