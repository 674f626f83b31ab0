"""Pieces the screens' drawing scripts share: the room's pictures reused as
icons, and the game's buttons (cream, wood-brown border, a darker bottom
edge so they look pressable)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "room"))

import make_room_svgs as room  # noqa: E402
from svgkit import CREAM, WOOD, INK, document, rect, shade  # noqa: E402


def inner(svg):
    """The drawing of an SVG document without its <svg> element."""
    start = svg.index(">", svg.index("<svg")) + 1
    return svg[start:svg.rindex("</svg>")]


def placed(svg, x, y, w, h, viewbox=None, mirrored=False):
    """An SVG document drawn into the box (x, y, w, h), keeping its aspect."""
    if viewbox is None:
        head = svg[svg.index("<svg"):svg.index(">", svg.index("<svg"))]
        viewbox = head.split('viewBox="')[1].split('"')[0]
    body = inner(svg)
    if mirrored:
        vx, vy, vw, vh = (float(v) for v in viewbox.split())
        body = f'<g transform="translate({2 * vx + vw:.1f},0) scale(-1,1)">{body}</g>'
    return (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{viewbox}" '
            f'preserveAspectRatio="xMidYMid meet">{body}</svg>')


def room_background(number):
    wall, pattern, floor, kind = room.ROOMS[number]
    return room.background(wall, pattern, floor, kind)


def window(number):
    return room.window_picture(number)


def goods(number):
    return room.goods_picture(number)


def button(w, h, fill=CREAM, border=WOOD, body="", r=None):
    """A pressable button picture w x h: the face, a 4 px darker bottom edge."""
    r = h // 2 if r is None else r
    face = (rect(3, 6, w - 6, h - 9, shade(fill, 0.25), r=r, stroke="none")
            + rect(3, 2, w - 6, h - 9, fill, r=r, stroke=border, width=3.5))
    return document(w, h, face + body)


def text(x, y, size, string, fill=INK, weight="bold", anchor="middle"):
    """Text set in M+ 1 (found through fontconfig), for the few pictures
    that carry a sign rather than a word (a question mark, a digit)."""
    weight_value = "800" if weight == "bold" else "400"
    return (f"<text x=\"{x}\" y=\"{y}\" font-family=\"'M PLUS 1'\" font-weight=\"{weight_value}\" "
            f"font-size=\"{size}\" fill=\"{fill}\" text-anchor=\"{anchor}\">{string}</text>")
