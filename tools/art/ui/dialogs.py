"""Art of the mission dialog, the target list, the result and the meta dialogs (Mission/ui/*,
Mission/SpecialGiftWeeken/*): ticks, stars, stamps, slots, switches, banners and pages, drawn in the
kit's style (wood, cream, candy) with Fluent Emoji where a picture says more."""
import math

from lib import queue, lin, rad, rrect, shadow_filter, emoji, rounded_star_path

BROWN = "#5d3411"
EDGE = "#8d5a2b"


def cream_card(res, w, h, r=22, fill=("#fffaf0", "#fbe6bd"), stroke=EDGE, gid="cc"):
    defs = lin(gid, [(0, fill[0]), (1, fill[1])]) + shadow_filter(gid + "s", dy=3, blur=2.5, opacity=0.3)
    b = '<g filter="url(#%ss)">' % gid
    b += rrect(4, 3, w - 8, h - 10, r, 'fill="url(#%s)" stroke="%s" stroke-width="3"' % (gid, stroke))
    b += '</g>'
    b += rrect(10, 9, w - 20, h - 22, max(4, r - 6), 'fill="none" stroke="#e7c48c" stroke-width="2" stroke-dasharray="6 5"')
    queue(res, w, h, b, defs)


def ticks():
    w = 64
    defs = lin("tb", [(0, "#ffffff"), (1, "#f1e2c4")])
    queue("Mission/ui/tick_box", w, w, rrect(6, 6, 52, 52, 12, 'fill="url(#tb)" stroke="%s" stroke-width="4"' % EDGE), defs)
    path = "M14 34 L27 47 L52 16"
    b = '<path d="%s" fill="none" stroke="#ffffff" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>' % path
    b += '<path d="%s" fill="none" stroke="#3fae1f" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>' % path
    b += '<path d="M16 33 L27 44" stroke="#a6ec55" stroke-width="3" stroke-linecap="round"/>'
    queue("Mission/ui/tick", w, w, b)
    # the claimed stamp of the daily gift and of a finished achievement ladder
    c = 128
    defs = rad("cl", [(0, "#8fe24b"), (1, "#2f8a16")]) + shadow_filter("cls", dy=3, blur=2.5, opacity=0.35)
    b = '<g filter="url(#cls)"><circle cx="64" cy="62" r="52" fill="url(#cl)" stroke="#1e6410" stroke-width="5"/></g>'
    b += '<circle cx="64" cy="62" r="42" fill="none" stroke="#d7ffb0" stroke-width="3" stroke-dasharray="7 5"/>'
    b += '<path d="M38 64 L56 82 L90 44" fill="none" stroke="#ffffff" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
    queue("Mission/ui/claimed", c, c, b, defs)


def stars():
    s = 160
    defs = lin("sg", [(0, "#fff3a0"), (0.45, "#ffc928"), (1, "#f08a00")])
    defs += lin("sh", [(0, "#fff", 0.8), (1, "#fff", 0)]) + shadow_filter("ss", dy=4, blur=3, opacity=0.35)
    star = rounded_star_path(80, 84, 70, 32)
    b = '<g filter="url(#ss)"><path d="%s" fill="url(#sg)" stroke="#b45a00" stroke-width="6" stroke-linejoin="round"/></g>' % star
    b += '<path d="%s" fill="url(#sh)" transform="translate(22 18) scale(0.72)"/>' % rounded_star_path(80, 70, 56, 26)
    b += '<ellipse cx="58" cy="58" rx="9" ry="6" fill="#fff" opacity="0.85" transform="rotate(-30 58 58)"/>'
    queue("Mission/ui/star_big", s, s, b, defs)
    defs = lin("se", [(0, "#8a6a4a"), (1, "#5b4330")])
    b = '<path d="%s" fill="url(#se)" stroke="#3e2a1a" stroke-width="6" stroke-linejoin="round" opacity="0.85"/>' % star
    b += '<path d="%s" fill="none" stroke="#b89a78" stroke-width="3" stroke-dasharray="8 6" transform="translate(16 14) scale(0.8)"/>' % star
    queue("Mission/ui/star_slot", s, s, b, defs)


def result_art():
    w, h = 520, 260
    # Everything fades out before the picture's edges, so it sits on any panel without a seam.
    defs = rad("ry", [(0, "#fff6b0", 0.95), (0.6, "#ffd25a", 0.35), (1, "#ffd25a", 0)], cy=0.55, r=0.5)
    defs += rad("rm", [(0, "#fff"), (0.6, "#fff", 0.5), (1, "#fff", 0)], cy=0.55, r=0.5)
    defs += '<mask id="raymask"><rect width="520" height="260" fill="url(#rm)"/></mask>'
    rays = ""
    for i in range(24):
        a = i * 15
        ends = [(260 + 400 * math.cos(math.radians(a + d)), 143 + 400 * math.sin(math.radians(a + d))) for d in (-4, 4)]
        rays += '<path d="M260 143 L%g %g L%g %g Z" fill="#fff3b0" opacity="%g"/>' % (
            ends[0] + ends[1] + (0.35 if i % 2 else 0.55,))
    queue("Mission/ui/result_rays", w, h, '<g mask="url(#raymask)"><rect width="520" height="260" fill="url(#ry)"/>' + rays + '</g>', defs)
    queue("Mission/ui/result_trophy", 200, 200, emoji("trophy", 10, 10, 180))
    # the stamp of a lost play: a red seal with a broken heart
    w, h = 360, 150
    defs = lin("mf", [(0, "#ff7a6a"), (1, "#c62a20")]) + shadow_filter("mfs", dy=4, blur=3, opacity=0.35)
    b = '<g filter="url(#mfs)" transform="rotate(-6 180 75)">'
    b += rrect(24, 18, 312, 112, 26, 'fill="url(#mf)" stroke="#7a0f0b" stroke-width="6"')
    b += rrect(36, 30, 288, 88, 18, 'fill="none" stroke="#ffd2c8" stroke-width="4" stroke-dasharray="12 8"')
    b += emoji("broken-heart", 128, 22, 104)
    b += '</g>'
    queue("Mission/ui/mission_fail", w, h, b, defs)


def slots():
    defs = lin("ps", [(0, "#fff8e8"), (1, "#f3d9a6")]) + shadow_filter("pss", dy=3, blur=2, opacity=0.3)
    b = '<g filter="url(#pss)">' + rrect(6, 5, 116, 114, 24, 'fill="url(#ps)" stroke="%s" stroke-width="4"' % EDGE) + '</g>'
    b += rrect(14, 12, 100, 40, 16, 'fill="#fff" opacity="0.55"')
    queue("Mission/ui/powerup_slot", 128, 128, b, defs)
    cream_card("Mission/ui/gift_slot", 140, 170, gid="gs")
    cream_card("Mission/ui/achievement_row", 800, 104, r=26, gid="ar")
    cream_card("Mission/ui/list_frame", 520, 250, r=24, fill=("#fff3dc", "#f6dcae"), gid="lf")
    queue("Mission/ui/friends", 200, 200, emoji("people-hugging", 10, 10, 180))
    queue("Mission/ui/info_farmer", 260, 300, emoji("farmer-default", 10, 30, 240))
    queue("Mission/ui/info_shopkeeper", 260, 300, emoji("woman-cook-default", 10, 30, 240))
    queue("Mission/ui/weekend_gift", 64, 64, emoji("party-popper", 2, 2, 60))


def switches():
    defs = lin("st", [(0, "#6b4a2a"), (1, "#8d6a44")])
    queue("Mission/ui/switch_track", 180, 64, rrect(3, 3, 174, 58, 29, 'fill="url(#st)" stroke="%s" stroke-width="4"' % BROWN), defs)
    for name, top, bottom, edge in (("on", "#a6ec55", "#3fae1f", "#1e6410"), ("off", "#e6e6e6", "#a8a8a8", "#666666")):
        defs = lin("k" + name, [(0, top), (1, bottom)]) + shadow_filter("ks" + name, dy=2, blur=2, opacity=0.35)
        b = '<g filter="url(#ks%s)"><circle cx="32" cy="31" r="26" fill="url(#k%s)" stroke="%s" stroke-width="4"/></g>' % (name, name, edge)
        b += '<ellipse cx="24" cy="20" rx="9" ry="5" fill="#fff" opacity="0.7"/>'
        queue("Mission/ui/switch_knob_" + name, 64, 64, b, defs)


def pages():
    queue("Mission/ui/page_dot_off", 32, 32, '<circle cx="16" cy="16" r="11" fill="#c9a77c" stroke="%s" stroke-width="3"/>' % EDGE)
    defs = rad("pd", [(0, "#ffe27a"), (1, "#f08a00")])
    queue("Mission/ui/page_dot_on", 32, 32, '<circle cx="16" cy="16" r="13" fill="url(#pd)" stroke="#9a4506" stroke-width="3"/>', defs)
    for name, d in (("left", "M54 10 L16 48 L54 86 Z"), ("right", "M18 10 L56 48 L18 86 Z")):
        defs = lin("a" + name, [(0, "#ffd45a"), (1, "#ff9820")]) + shadow_filter("as" + name, dy=3, blur=2, opacity=0.35)
        b = '<g filter="url(#as%s)"><path d="%s" fill="url(#a%s)" stroke="#9a4506" stroke-width="5" stroke-linejoin="round"/></g>' % (name, d, name)
        queue("Mission/ui/arrow_" + name, 72, 96, b, defs)
    defs = rad("bd", [(0, "#ff8f80"), (1, "#d2261c")])
    queue("Mission/ui/badge", 48, 48, '<circle cx="24" cy="24" r="20" fill="url(#bd)" stroke="#ffffff" stroke-width="4"/>', defs)


def banner():
    w, h = 620, 130
    defs = lin("bn", [(0, "#9a55e8"), (1, "#5a2aa0")]) + shadow_filter("bns", dy=5, blur=4, opacity=0.4)
    b = '<g filter="url(#bns)">' + rrect(8, 6, w - 16, h - 18, 34, 'fill="url(#bn)" stroke="#ffd45a" stroke-width="5"') + '</g>'
    b += rrect(20, 16, w - 40, 36, 18, 'fill="#fff" opacity="0.18"')
    for x, y in ((60, 30), (560, 36), (110, 98), (520, 96)):
        b += emoji("sparkles", x - 14, y - 14, 28)
    queue("Mission/ui/banner", w, h, b, defs)


def weekend_event():
    w, h = 640, 460
    for lang, title in (("eng", "Weekend gift!"), ("vie", "Quà cuối tuần!")):
        defs = lin("we", [(0, "#fffaf0"), (1, "#fbe6bd")]) + lin("ww", [(0, "#d89a58"), (1, "#93561f")])
        defs += lin("wr", [(0, "#ff7a63"), (1, "#b9211a")]) + shadow_filter("wes", dy=5, blur=4, opacity=0.35)
        b = '<g filter="url(#wes)">' + rrect(6, 40, w - 12, h - 50, 40, 'fill="url(#ww)" stroke="%s" stroke-width="4"' % BROWN) + '</g>'
        b += rrect(26, 60, w - 52, h - 90, 26, 'fill="url(#we)" stroke="%s" stroke-width="3"' % EDGE)
        for x, y, s, name in ((40, 300, 110, "wrapped-gift"), (500, 300, 110, "wrapped-gift"), (60, 90, 70, "confetti-ball"),
                              (520, 90, 70, "party-popper"), (290, 330, 60, "balloon")):
            b += emoji(name, x, y, s)
        b += '<path d="M120 6 H520 L500 44 L520 82 H120 L140 44 Z" fill="url(#wr)" stroke="#6e0f0b" stroke-width="4" stroke-linejoin="round"/>'
        b += ('<text x="320" y="58" text-anchor="middle" font-family="Baloo Two" font-weight="800" font-size="40" fill="#ffffff" '
              'stroke="#8c3b12" stroke-width="5" stroke-linejoin="round" paint-order="stroke">%s</text>' % title)
        queue("Mission/SpecialGiftWeeken/event-" + lang, w, h, b, defs)


def build():
    ticks()
    stars()
    result_art()
    slots()
    switches()
    pages()
    banner()
    weekend_event()
