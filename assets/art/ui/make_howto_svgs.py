#!/usr/bin/env python3
"""Draws the how-to pages' illustrations (two a page: tapping, sweeping,
the tap stock, dreams, the boost, cats, goods, stories, rearranging) and
the buttons of the how-to and credits screens, as SVG.

usage: make_howto_svgs.py --list     prints the data names
       make_howto_svgs.py OUT_DIR    writes OUT_DIR/<data name>.svg
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uikit import button, goods, placed, room, room_background, text, window  # noqa: E402
from svgkit import (CORAL, CREAM, DARK_WOOD, GOLD, INK, ROSE, SAGE, SKY, WOOD, circle, document, ellipse,  # noqa: E402
                    heart, line, path, rect, run, shade, star)

S = 260  # every illustration is 260 x 260


def card(body, ground=ROSE):
    """The picture's rounded card: a wall, a strip of floor, then the scene."""
    frame = rect(4, 4, S - 8, S - 8, ground, r=28, stroke=shade(WOOD, 0.1), width=4)
    floor = path(f"M6,190 L{S - 6},190 L{S - 6},{S - 34} Q{S - 6},{S - 6} {S - 34},{S - 6} L34,{S - 6} "
                 f"Q6,{S - 6} 6,{S - 34} Z", "#E3C29F", stroke="none")
    return document(S, S, frame + floor + body)


def cat(x, y, s=1.0, coat="#E9A25F", mood="open"):
    """A sitting chibi cat, its feet at (x, y)."""
    o = shade(coat, 0.55)
    head_y = y - 78 * s
    body = ellipse(x, y - 28 * s, 34 * s, 30 * s, coat, o, 3)
    body += path(f"M{x + 30 * s},{y - 14 * s} Q{x + 66 * s},{y - 20 * s} {x + 58 * s},{y - 58 * s}", "none", o, 3) + \
        line(f"M{x + 30 * s},{y - 14 * s} Q{x + 66 * s},{y - 20 * s} {x + 58 * s},{y - 58 * s}", coat, 7 * s)
    body += path(f"M{x - 36 * s},{head_y - 14 * s} L{x - 30 * s},{head_y - 50 * s} L{x - 6 * s},{head_y - 30 * s} Z",
                 coat, o, 3)
    body += path(f"M{x + 36 * s},{head_y - 14 * s} L{x + 30 * s},{head_y - 50 * s} L{x + 6 * s},{head_y - 30 * s} Z",
                 coat, o, 3)
    body += circle(x, head_y, 40 * s, coat, o, 3)
    if mood == "sleep":
        eyes = line(f"M{x - 22 * s},{head_y} q8,6 16,0 M{x + 6 * s},{head_y} q8,6 16,0", INK, 3)
    else:
        eyes = circle(x - 15 * s, head_y, 6 * s, INK, stroke="none") + circle(x + 15 * s, head_y, 6 * s, INK, stroke="none")
        eyes += circle(x - 13 * s, head_y - 2 * s, 2 * s, "#FFFFFF", stroke="none") + \
            circle(x + 17 * s, head_y - 2 * s, 2 * s, "#FFFFFF", stroke="none")
    mouth = line(f"M{x - 6 * s},{head_y + 14 * s} q6,5 6,0 q0,5 6,0", INK, 2.5)
    return body + eyes + mouth + circle(x, head_y + 10 * s, 3 * s, CORAL, stroke="none")


def hairball(x, y, r=13, coat="#E9A25F"):
    fluff = "".join(circle(x + dx * r, y + dy * r, r * 0.45, coat, stroke="none")
                    for dx, dy in ((-0.7, -0.3), (0.7, -0.3), (0, -0.8), (-0.5, 0.6), (0.5, 0.6)))
    return circle(x, y, r, coat, shade(coat, 0.5), 2.5) + fluff


def finger(x, y, angle=-20):
    """A fingertip pressing at (x, y)."""
    hand = "#FFE0C8"
    return (f'<g transform="rotate({angle} {x} {y})">'
            + rect(x - 14, y, 28, 70, hand, r=14, stroke=shade(hand, 0.5), width=3)
            + ellipse(x, y + 12, 8, 6, "#FFFFFF", stroke="none", extra='opacity="0.8"') + "</g>")


def ripple(x, y):
    return circle(x, y, 18, "none", CORAL, 3) + circle(x, y, 30, "none", CORAL, 2, extra='opacity="0.5"')


def basket(x, y):
    c = "#D9A66B"
    return (path(f"M{x - 34},{y - 30} L{x + 34},{y - 30} L{x + 26},{y + 10} L{x - 26},{y + 10} Z", c)
            + rect(x - 38, y - 36, 76, 12, shade(c, 0.15), r=6))


def arrow(d, colour=CORAL, width=6):
    return line(d, colour, width)


def gauge(x, y, w, filled, colour=SKY):
    return (rect(x, y, w, 24, CREAM, r=12, stroke=shade(WOOD, 0.2), width=3)
            + rect(x + 4, y + 4, (w - 8) * filled, 16, colour, r=8, stroke="none"))


def clock(x, y, r=26):
    return (circle(x, y, r, CREAM, shade(WOOD, 0.3), 3) + line(f"M{x},{y} L{x},{y - r * 0.65} M{x},{y} L{x + r * 0.5},{y}", INK, 3))


def book(x, y, open_=True):
    pages = "#FFFFFF"
    if open_:
        return (path(f"M{x},{y} Q{x - 40},{y - 14} {x - 80},{y} L{x - 80},{y + 90} Q{x - 40},{y + 76} {x},{y + 90} Z", pages)
                + path(f"M{x},{y} Q{x + 40},{y - 14} {x + 80},{y} L{x + 80},{y + 90} Q{x + 40},{y + 76} {x},{y + 90} Z", pages)
                + "".join(line(f"M{x - 66},{y + 16 + 14 * k} L{x - 14},{y + 16 + 14 * k}", shade(pages, 0.35), 2.5)
                          for k in range(4))
                + heart(x + 40, y + 44, 14, CORAL))
    return rect(x - 50, y, 100, 120, CORAL, r=10) + rect(x - 36, y + 20, 72, 30, CREAM, r=6, stroke="none")


def pictures_of_pages():
    mini = lambda svg, x, y, w, h, **k: placed(svg, x, y, w, h, **k)  # noqa: E731
    return {
        "tap_1": card(cat(130, 200) + finger(150, 112) + ripple(150, 112)),
        "tap_2": card(cat(90, 200, 0.8) + "".join(hairball(x, y) for x, y in ((170, 120), (200, 160), (150, 80), (215, 100)))
                      + arrow("M120,110 Q150,60 170,90") + arrow("M130,120 Q190,100 200,140")),
        "sweep_1": card("".join(hairball(x, 215) for x in (50, 90, 130, 170, 210))
                        + arrow("M30,180 Q130,150 230,180", CORAL, 7) + finger(230, 180, -60)),
        "sweep_2": card(basket(130, 120) + "".join(hairball(x, y, 10) for x, y in ((60, 210), (200, 215)))
                        + arrow("M70,195 Q80,120 110,105") + arrow("M190,200 Q185,130 150,105")
                        + star(130, 50, 16, GOLD)),
        "stock_1": card(cat(80, 205, 0.75) + gauge(130, 60, 110, 0.3) + "".join(hairball(x, 120, 11) for x in (150, 185, 220))
                        + text(185, 170, 26, "×4", fill=INK)),
        "stock_2": card(gauge(40, 70, 180, 1.0) + clock(130, 150) + arrow("M170,150 Q200,120 200,100", SAGE)),
        "dream_1": card(cat(120, 205, 0.9, mood="sleep") + "".join(star(x, y, s, GOLD) for x, y, s in
                                                                   ((180, 60, 16), (210, 90, 10), (160, 40, 8)))),
        "dream_2": card(circle(150, 90, 60, "#FFFFFF", "#B7A8C9", 4) + hairball(130, 85, 14, GOLD) + hairball(165, 95, 12, GOLD)
                        + circle(90, 160, 10, "#FFFFFF", "#B7A8C9", 3) + finger(170, 110) + ripple(170, 110)),
        "boost_1": card(rect(40, 60, 180, 80, GOLD, r=40) + text(130, 115, 44, "×2", fill="#FFFFFF")
                        + finger(190, 120) + ripple(190, 120), ground="#FFE8B0"),
        "boost_2": card(cat(130, 205, 0.9, coat="#BDB7B2") + circle(130, 140, 100, "none", GOLD, 8, extra='opacity="0.5"')
                        + clock(215, 50, 22) + text(215, 100, 22, "30s", fill=INK), ground="#FFE8B0"),
        "cats_1": card(cat(70, 205, 0.65) + cat(140, 205, 0.75, coat="#BDB7B2") + cat(205, 205, 0.6, coat="#4A4E69")),
        "cats_2": card(cat(110, 205, 0.9, coat="#BDB7B2") + arrow("M210,170 L210,70 M186,96 L210,70 L234,96", SAGE, 10)),
        "goods_1": card(mini(goods(4), 30, 40, 120, 150) + clock(200, 70) + text(200, 130, 24, "30s", fill=INK)),
        "goods_2": card(mini(goods(1), 20, 110, 110, 90) + mini(goods(5), 140, 120, 90, 80)
                        + "".join(star(x, y, 10, GOLD) for x, y in ((60, 80), (200, 90), (130, 60)))),
        "story_1": card(book(130, 70)),
        "story_2": card(book(90, 70, open_=False) + mini(goods(11), 150, 100, 90, 90) + arrow("M150,90 Q130,50 110,60")),
        "rearrange_1": card(mini(room_background(2), 20, 20, 220, 220, viewbox="0 280 720 720")
                            + mini(window(10), 80, 40, 100, 100) + mini(goods(9), 150, 120, 80, 100)),
        "rearrange_2": card(mini(goods(9), 20, 90, 90, 100) + mini(goods(15), 150, 80, 90, 110)
                            + arrow("M110,70 Q130,40 150,70") + arrow("M150,210 Q130,240 110,210")),
    }


def arrow_button(pointing):
    body = (path("M34,20 L62,48 L34,76", "none", stroke=INK, width=9) if pointing == "right"
            else path("M62,20 L34,48 L62,76", "none", stroke=INK, width=9))
    return button(96, 96, body=body, r=48)


def back_button():
    body = path("M52,24 L28,46 L52,68", "none", stroke=INK, width=8) + line("M30,46 L76,46", INK, 8)
    return button(104, 92, body=body, r=30)


def pictures():
    out = {f"image/ui/howto/{name}.png": svg for name, svg in pictures_of_pages().items()}
    out["image/ui/howto/button_arrow_left.png"] = arrow_button("left")
    out["image/ui/howto/button_arrow_right.png"] = arrow_button("right")
    out["image/ui/howto/button_back.png"] = back_button()
    out["image/ui/howto/panel.png"] = document(680, 1000, rect(4, 4, 672, 992, CREAM, r=36, stroke=WOOD, width=6))
    return out


if __name__ == "__main__":
    sys.exit(run(__doc__, pictures))
