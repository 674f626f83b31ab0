#!/usr/bin/env python3
"""Draws the rearranging screen's pictures as SVG: the list icons of every
background, window and goods (the goods07b and goods08b pictures are the
mirrored art of the room), the entry frames, the question mark, the
put-away box, the twelve spot buttons (a small map of the room with the spot
marked) and the OK and cancel buttons.

usage: make_rearranging_svgs.py --list     prints the data names
       make_rearranging_svgs.py OUT_DIR    writes OUT_DIR/<data name>.svg
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uikit import button, goods, placed, room, room_background, text, window  # noqa: E402
from svgkit import (CORAL, CREAM, DARK_WOOD, GOLD, INK, SAGE, SKY, WOOD, circle, document, line, path,  # noqa: E402
                    rect, run, shade)

ICON = 150      # icons sit in the 200 x 200 frame of a 210 x 210 entry
FRAME = 200

# The spots of the room (see cs/common/main_room_layer.csb), place -> the
# point where its goods stand, in the room's 720 x 1280 space.
SPOTS = {2: (120, 560), 3: (570, 540), 4: (80, 330), 5: (645, 310), 6: (250, 520), 7: (330, 165),
         8: (560, 470), 9: (600, 180), 10: (120, 190), 11: (500, 300)}


def icon_document(body):
    return document(ICON, ICON, body)


def room_icon(number):
    # The corner where wall meets floor tells one room from another.
    return icon_document(placed(room_background(number), 0, 0, ICON, ICON, viewbox="0 380 600 600")
                         + rect(2, 2, ICON - 4, ICON - 4, "none", r=18, stroke=shade(WOOD, 0.2), width=3))


def window_icon(number):
    return icon_document(placed(window(number), 4, 4, ICON - 8, ICON - 8))


def goods_icon(number, mirrored=False):
    return icon_document(placed(goods(number), 8, 8, ICON - 16, ICON - 16, mirrored=mirrored))


def frame(selected):
    if selected:
        body = (rect(4, 4, FRAME - 8, FRAME - 8, "#FFF9EE", r=28, stroke=CORAL, width=8)
                + rect(14, 14, FRAME - 28, FRAME - 28, "none", r=20, stroke=GOLD, width=3))
    else:
        body = (rect(6, 10, FRAME - 12, FRAME - 14, shade(CREAM, 0.18), r=26, stroke="none")
                + rect(6, 6, FRAME - 12, FRAME - 14, CREAM, r=26, stroke=WOOD, width=4))
    return document(FRAME, FRAME, body)


def question_mark():
    grey = "#D9CFC7"
    body = rect(20, 20, ICON - 40, ICON - 40, grey, r=24, stroke=shade(grey, 0.35), width=3.5)
    body += text(ICON / 2, ICON / 2 + 30, 86, "?", fill="#FFFFFF")
    return icon_document(body)


def put_away_box():
    box = "#D9A66B"
    body = path("M25,70 L125,70 L118,132 L32,132 Z", box)
    body += path("M25,70 L10,52 L60,52 L75,70 Z M125,70 L140,52 L90,52 L75,70 Z", shade(box, 0.12))
    body += line("M75,14 L75,60 M56,42 L75,62 L94,42", CORAL, 9)
    return icon_document(body)


def mini_room(highlight):
    """A 56 x 56 button with a map of the room: wall, window, floor, and the
    chosen spot marked in coral."""
    w = 56
    sx, sy = 40 / 720, 40 / 1280
    ox, oy = 8, 6

    def at(x, y):  # room point -> map point (the map's y grows down)
        return ox + x * sx, oy + (1280 - y) * sy

    wall_fill = CORAL if highlight == 0 else "#F6D5D0"
    wall = room.HORIZON * sy
    body = rect(ox, oy, 40, wall, wall_fill, r=3, stroke=shade(WOOD, 0.3), width=1.5)
    body += rect(ox, oy + wall, 40, 40 - wall, "#E3C29F", r=3, stroke=shade(WOOD, 0.3), width=1.5)
    wx, wy = at(200, 1090)
    body += rect(wx, wy, 320 * sx, 320 * sy, CORAL if highlight == 1 else SKY, r=1.5,
                 stroke=shade(WOOD, 0.4), width=1.2)
    for place, (x, y) in SPOTS.items():
        px, py = at(x, y)
        marked = place == highlight
        body += circle(px, py, 4.2 if marked else 1.8, CORAL if marked else shade(WOOD, 0.2),
                       stroke="#FFFFFF" if marked else "none", width=1.5)
    doc = button(w, w, body="", r=14)
    return doc.replace("</svg>", f'<g transform="translate(0,-1)">{body}</g></svg>')


def pictures():
    out = {}
    for n in room.ROOMS:
        out[f"image_ext/ui/icon_room/room{n:02d}.png"] = room_icon(n)
    for n in (1,) + tuple(range(6, 16)):
        out[f"image_ext/ui/icon_window/window{n:02d}.png"] = window_icon(n)
    for n in room.GOODS:
        out[f"image_ext/ui/icon_goods/goods{n:02d}.png"] = goods_icon(n)
    out["image_ext/ui/icon_goods/goods07b.png"] = goods_icon(7, mirrored=True)
    out["image_ext/ui/icon_goods/goods08b.png"] = goods_icon(8, mirrored=True)
    out["image_ext/ui/rearranging/goods_frame_off.png"] = frame(False)
    out["image_ext/ui/rearranging/goods_frame_on.png"] = frame(True)
    out["image_ext/ui/rearranging/goods_question_b.png"] = question_mark()
    out["image_ext/ui/rearranging/inbox.png"] = put_away_box()
    for place in range(12):
        out[f"image/ui/rearranging/spot{place + 1:02d}.png"] = mini_room(place)
    out["image/ui/rearranging/button_ok.png"] = button(200, 84, fill=CORAL, border=shade(CORAL, 0.45))
    out["image/ui/rearranging/button_cancel.png"] = button(200, 84)
    out["image/ui/rearranging/board.png"] = document(720, 225, rect(-20, 4, 760, 260, CREAM, r=36, stroke=WOOD, width=6)
                                                     + rect(0, 16, 720, 6, shade(CREAM, 0.08), r=0, stroke="none"))
    out["image/ui/rearranging/header.png"] = document(720, 190, rect(-20, 0, 760, 186, CREAM, r=30, stroke=WOOD,
                                                                     width=5, extra='fill-opacity="0.92"'))
    return out


if __name__ == "__main__":
    sys.exit(run(__doc__, pictures))
