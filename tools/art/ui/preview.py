"""Composite previews (not assets): python3 tools/art/ui/preview.py OUTDIR
Title screen with its parts in place, and map panels side by side with nodes, stars and markers."""
import base64
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lib  # noqa: E402


def img(res, x, y, w=None, h=None, extra=""):
    p = os.path.join(lib.ASSETS, res + ".png")
    with open(p, "rb") as f:
        data = f.read()
    if w is None:
        w, h = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
    return '<image x="%g" y="%g" width="%g" height="%g" %s xlink:href="data:image/png;base64,%s"/>' % (
        x, y, w, h, extra, base64.b64encode(data).decode())


def render(svg, out, w, h):
    with open(out + ".svg", "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), out + ".svg", "-o", out], check=True)
    os.remove(out + ".svg")
    print("preview:", out)


def title(outdir):
    b = img("Menu/background", 0, 0)
    b += img("Menu/xoay", 640 - 350, 175 - 350, extra='opacity="0.8"')
    b += img("Menu/logo", 640 - 380, 175 - 120)
    b += img("Menu/pig/walk/2", 380, 560)
    b += img("Menu/bt_moregame_en", 20, 620) + img("Menu/bt_feedback_vi", 1040, 620)
    b += ('<text x="640" y="600" text-anchor="middle" font-family="Baloo Two" font-weight="800" font-size="40" '
          'fill="#fff" stroke="#3a7a1a" stroke-width="8" stroke-linejoin="round" paint-order="stroke">Touch to start</text>')
    render(lib.svg_doc(1280, 720, b), os.path.join(outdir, "preview_title.png"), 1280, 720)


def nodes():
    t = open(os.path.join(lib.ASSETS, "Mission", "map", "path.xml")).read()
    return [(int(m), int(x), int(y)) for m, x, y in re.findall(r'mission="(\d+)" x="(-?\d+)" y="(-?\d+)"', t)]


def map_strip(outdir, first, count, scale, name, labels=True):
    W = 1280 * count
    b = ""
    for i in range(count):
        b += img("Mission/map/bg%d" % (first + i), i * 1280, 0, 1280, 720)
    x0 = (first - 1) * 1280
    for m, x, y in nodes():
        if not (x0 <= x < x0 + W):
            continue
        cx, cy = x - x0, 360 - y
        pic = "node_locked" if m > 20 else ("node_red" if m == 20 else "node_blue")
        if m == 20:
            b += img("Mission/map/node_current", cx - 60, cy - 60)
        b += img("Mission/map/" + pic, cx - 48, cy - 48)
        if labels:
            b += ('<text x="%d" y="%d" text-anchor="middle" font-family="Baloo Two" font-weight="800" font-size="34" '
                  'fill="#fff" stroke="#1a3a6a" stroke-width="6" stroke-linejoin="round" paint-order="stroke">%d</text>') % (
                cx, cy + 8, m)
        if m < 20:
            b += img("Mission/map/star%d" % (1 + m % 3), cx - 60, cy - 92)
        if m == 20:
            b += img("Mission/map/avatar_me", cx - 36, cy - 130)
    # header mock
    b += img("Common/ui/header_slot", 20, 12, 260, 64) + img("Common/icons/heart", 28, 16, 56, 56)
    b += img("Common/ui/header_slot", 1000, 12, 220, 64) + img("Common/icons/diamond", 1008, 16, 56, 56)
    render(lib.svg_doc(W, 720, b), os.path.join(outdir, name), int(W * scale), int(720 * scale))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp"
    kit(out)
    title(out)
    map_strip(out, 1, 3, 0.5, "preview_map_1_3.png")
    map_strip(out, 4, 3, 0.5, "preview_map_4_6.png")
    map_strip(out, 6, 3, 0.5, "preview_map_6_8.png")
    map_strip(out, 1, 8, 0.2, "preview_map_all.png", labels=False)


def nine(res, x, y, w, h):
    """Draw a nine-slice picture stretched to w x h using the margins of slices.xml."""
    t = open(os.path.join(lib.ASSETS, "Common", "ui", "slices.xml")).read()
    m = re.search(r'image="%s" left="(\d+)" top="(\d+)" right="(\d+)" bottom="(\d+)"' % res, t)
    l, tp, r, b = map(int, m.groups())
    p = os.path.join(lib.ASSETS, res + ".png")
    data = open(p, "rb").read()
    W, H = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
    href = "data:image/png;base64," + base64.b64encode(data).decode()
    xs_src, xs_dst = [0, l, W - r, W], [0, l, w - r, w]
    ys_src, ys_dst = [0, tp, H - b, H], [0, tp, h - b, h]
    o = ""
    for i in range(3):
        for j in range(3):
            sx, sw = xs_src[i], xs_src[i + 1] - xs_src[i]
            sy, sh = ys_src[j], ys_src[j + 1] - ys_src[j]
            dx, dw = xs_dst[i], xs_dst[i + 1] - xs_dst[i]
            dy, dh = ys_dst[j], ys_dst[j + 1] - ys_dst[j]
            if sw <= 0 or sh <= 0 or dw <= 0 or dh <= 0:
                continue
            o += ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g" preserveAspectRatio="none">'
                  '<image width="%d" height="%d" xlink:href="%s"/></svg>') % (
                x + dx, y + dy, dw, dh, sx, sy, sw, sh, W, H, href)
    return o


def kit(outdir):
    b = img("Mission/map/bg2", 0, 0)
    b += '<rect width="1280" height="720" fill="#000" opacity="0.45"/>'
    b += nine("Common/ui/panel", 290, 110, 700, 500)
    b += nine("Common/ui/ribbon", 400, 60, 480, 110)
    b += nine("Common/ui/panel_dark", 340, 200, 600, 80)
    b += nine("Common/ui/progress_bg", 360, 320, 560, 40) + nine("Common/ui/progress_fill", 360, 320, 300, 40)
    b += nine("Common/ui/button_green", 360, 480, 260, 96) + nine("Common/ui/button_red", 660, 480, 260, 96)
    b += nine("Common/ui/button_blue", 380, 390, 180, 70) + nine("Common/ui/button_orange", 720, 390, 180, 70)
    b += img("Common/ui/button_round_close", 930, 90)
    b += nine("Common/ui/toast_bg", 440, 640, 400, 64)
    b += nine("Common/ui/header_slot", 20, 12, 300, 64) + img("Common/icons/heart", 24, 14, 60, 60)
    b += img("Common/ui/spinner", 1120, 560)
    for txt, x, y, size in (("Nhiệm vụ 12", 640, 127, 46), ("ĐỒNG Ý", 490, 538, 40), ("Hủy", 790, 538, 40),
                            ("Kim cương: 1,250", 640, 252, 36)):
        b += ('<text x="%d" y="%d" text-anchor="middle" font-family="Baloo Two" font-weight="800" font-size="%d" '
              'fill="#fff" stroke="#00000066" stroke-width="6" stroke-linejoin="round" paint-order="stroke">%s</text>') % (
            x, y, size, txt)
    b += ('<text x="640" y="682" text-anchor="middle" font-family="Nunito" font-weight="700" font-size="26" '
          'fill="#fff">Bạn cần thêm 3 tim để chơi tiếp</text>')
    b += ('<text x="170" y="54" text-anchor="middle" font-family="Baloo Two" font-weight="800" font-size="32" '
          'fill="#fff">5  |  10:00</text>')
    render(lib.svg_doc(1280, 720, b), os.path.join(outdir, "preview_kit.png"), 1280, 720)


if __name__ == "__main__":
    main()
