"""Art of the map's friends layer (Mission/ui/*): the inbox, invite and send-heart buttons' pictures,
a friend's stand-in picture and the rows of the inbox, the friend list and the friends event, in
the kit's style (cream cards, candy rims) with Fluent Emoji."""
from lib import queue, lin, rad, shadow_filter, emoji
from dialogs import cream_card

EDGE = "#8d5a2b"


def button_pictures():
    queue("Mission/ui/inbox", 64, 64, emoji("incoming-envelope", 2, 2, 60))
    queue("Mission/ui/invite", 64, 64, emoji("waving-hand-default", 2, 2, 60))
    queue("Mission/ui/send_heart", 64, 64, emoji("heart-with-ribbon", 2, 2, 60))


def friend_picture():
    # A friend whose picture is not cached: a silhouette on a cream disc with the kit's rim.
    defs = rad("fa", [(0, "#fffaf0"), (1, "#f3d9a6")]) + shadow_filter("fas", dy=2, blur=2, opacity=0.3)
    b = '<g filter="url(#fas)"><circle cx="48" cy="47" r="42" fill="url(#fa)" stroke="%s" stroke-width="4"/></g>' % EDGE
    b += emoji("bust-in-silhouette", 18, 14, 60)
    queue("Mission/ui/avatar_friend", 96, 96, b, defs)


def rows():
    cream_card("Mission/ui/friend_row", 720, 96, r=24, gid="fr")
    cream_card("Mission/ui/message_row", 760, 104, r=26, fill=("#fffdf6", "#fbe9c8"), gid="mr")
    defs = lin("tab", [(0, "#fff3dc"), (1, "#f6dcae")])
    b = '<path d="M6 60 V18 Q6 6 18 6 H182 Q194 6 194 18 V60 Z" fill="url(#tab)" stroke="%s" stroke-width="4"/>' % EDGE
    queue("Mission/ui/tab", 200, 60, b, defs)


def build():
    button_pictures()
    friend_picture()
    rows()
