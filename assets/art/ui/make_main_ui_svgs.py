#!/usr/bin/env python3
"""Draws the pictures of the main UI and its dialogs as SVG: the tab bar and
its four tabs (normal, pressed, and the selected look the game shows through
the disabled picture), the new mark, the two share buttons, the boost button
and the offer balloons, the dialog panel and buttons, the picture of the
goods-finished notice and of the review prompt, and the five tutorial
pictures (tap the cat, sweep, level up, the empty stock, the first goods).

usage: make_main_ui_svgs.py --list       prints the data names of the pictures
       make_main_ui_svgs.py OUT_DIR      writes OUT_DIR/<data name>.svg

Pictures carry no words: captions are texts of the per-language layouts.
A button is drawn three ways from one shape: normal with a 4 px darker
bottom edge, pressed sunk onto that edge, and (tabs only) selected in coral.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "cat"))
sys.path.insert(0, os.path.join(HERE, "..", "kedama"))

from cat_looks import CATS  # noqa: E402
from cat_parts import CatDrawing  # noqa: E402
from make_hairball_svgs import COATS, hairball  # noqa: E402
from svgkit import (CORAL, CREAM, DARK_WOOD, GOLD, INK, ROSE, SAGE, SKY, WOOD, circle, document, ellipse,  # noqa: E402
                    light, line, outline, path, rect, run, shade, star)

# The cat of a new game (array index 0 is cat number 5).
FIRST_CAT = 5
EDGE = 4  # the darker bottom edge of a button


def placed(svg, x, y, scale=1.0):
    return f'<g transform="translate({x},{y}) scale({scale})">{svg}</g>'


# ---------------------------------------------------------------- buttons
def tile(w, h, fill, pressed, r=22):
    """A rounded button face: the darker edge below it, the face above; a
    pressed face sits on the edge."""
    top = EDGE if pressed else 0
    return (rect(3, 3 + EDGE, w - 6, h - 6 - EDGE, shade(fill, 0.3), r=r, stroke="none") +
            rect(3, 3 + top, w - 6, h - 6 - EDGE, fill, r=r, stroke=outline(fill)))


def button(w, h, fill, icon, pressed, r=22):
    drop = EDGE if pressed else 0
    return document(w, h, tile(w, h, fill, pressed, r) + placed(icon, 0, drop))


def round_button(d, fill, icon, pressed):
    drop = EDGE if pressed else 0
    c = d / 2
    face = (circle(c, c + EDGE / 2, c - 4, shade(fill, 0.3), stroke="none") +
            circle(c, c - EDGE / 2 + drop, c - 4 - EDGE / 2, fill))
    return document(d, d, face + placed(icon, 0, drop))


# ---------------------------------------------------------------- tab icons (drawn for a 150 x 132 tab,
# the icon in the upper 90 px; the caption of the layout sits below it)
def icon_home(ink):
    return (path("M40,52 L75,22 L110,52 L110,86 L40,86 Z", CREAM, ink) +
            path("M32,56 L75,18 L118,56", "none", ink, 6) +
            rect(64, 60, 22, 26, WOOD, r=4, stroke=ink))


def icon_cat(ink):
    return (path("M46,40 L52,14 L68,32 Z", CREAM, ink) + path("M104,40 L98,14 L82,32 Z", CREAM, ink) +
            ellipse(75, 54, 34, 30, CREAM, ink) +
            circle(63, 52, 4, ink, stroke="none") + circle(87, 52, 4, ink, stroke="none") +
            path("M71,62 L79,62 L75,67 Z", CORAL, stroke="none") +
            line("M40,60 L54,62 M40,68 L54,66 M110,60 L96,62 M110,68 L96,66", ink, 2.5))


def icon_item(ink):
    """Goods: a cushion with a ball of yarn on it."""
    return (ellipse(75, 72, 44, 16, CORAL, ink) + ellipse(75, 64, 40, 14, light(CORAL, 0.3), ink) +
            circle(90, 44, 16, SKY, ink) + line("M78,38 Q90,30 102,42 M76,48 Q90,42 104,52", outline(SKY), 2.5))


def icon_memo(ink):
    return (rect(48, 16, 54, 70, CREAM, r=6, stroke=ink) + rect(48, 16, 12, 70, WOOD, r=4, stroke=ink) +
            line("M68,34 L92,34 M68,48 L92,48 M68,62 L86,62", ink, 3.5))


TAB_W, TAB_H = 150, 132
TABS = {"home": icon_home, "cat": icon_cat, "item": icon_item, "memo": icon_memo}


def tab(icon, look):
    face = {"normal": CREAM, "pressed": CREAM, "selected": CORAL}[look]
    return button(TAB_W, TAB_H, face, icon(INK), look == "pressed")


def tab_bar():
    w, h = 720, 160
    return document(w, h, rect(-10, 8, w + 20, h, WOOD, r=28, stroke=DARK_WOOD, width=4) +
                    rect(0, 22, w, 10, light(WOOD, 0.25), r=5, stroke="none"))


def new_mark():
    return document(64, 44, rect(3, 3, 58, 38, CORAL, r=19, stroke=outline(CORAL)) +
                    star(12, 10, 6, GOLD))


# ---------------------------------------------------------------- the tap stock gauge
GAUGE_W, GAUGE_H = 184, 40
PIPS = 10


def gauge_frame():
    """A cream pill with a wood border and ten soft wells for the pips."""
    body = rect(2, 2, GAUGE_W - 4, GAUGE_H - 4, CREAM, r=18, stroke=WOOD, width=3.5)
    for i in range(PIPS):
        body += rect(13 + 16 * i, 10, 12, 20, shade(CREAM, 0.12), r=5, stroke="none")
    return document(GAUGE_W, GAUGE_H, body)


# A deep leaf green: the lit pips stand out from the empty wells (3.5:1).
LEAF = "#5E8F54"


def gauge_pip():
    return document(12, 20, rect(0.75, 0.75, 10.5, 18.5, LEAF, r=5, stroke=outline(LEAF), width=1.5))


def gauge_boost():
    """During a boost taps take nothing from the stock: a gold bar over the wells."""
    w, h = 160, 20
    return document(w, h, rect(1, 1, w - 2, h - 2, GOLD, r=8, stroke=outline(GOLD), width=2) +
                    star(w / 2, h / 2, 7, "#FFFFFF", width=1))


def seconds_tag():
    return document(170, 44, rect(2, 2, 166, 40, CREAM, r=20, stroke=WOOD, width=3))


# ---------------------------------------------------------------- share and boost
def icon_bird(d):
    c = d / 2
    return path(f"M{c - 22},{c + 4} Q{c - 10},{c + 20} {c + 12},{c + 14} Q{c + 24},{c + 6} {c + 22},{c - 10} "
                f"L{c + 28},{c - 16} L{c + 18},{c - 14} Q{c + 8},{c - 22} {c - 2},{c - 12} Q{c - 4},{c - 6} {c - 2},{c - 2} "
                f"Q{c - 16},{c - 4} {c - 24},{c - 14} Q{c - 26},{c - 2} {c - 16},{c + 2} Z", "#FFFFFF", "none")


def icon_f(d):
    c = d / 2
    return path(f"M{c + 2},{c + 26} L{c + 2},{c + 2} L{c - 8},{c + 2} L{c - 8},{c - 8} L{c + 2},{c - 8} "
                f"L{c + 2},{c - 14} Q{c + 2},{c - 26} {c + 14},{c - 26} L{c + 18},{c - 26} L{c + 18},{c - 16} "
                f"L{c + 14},{c - 16} Q{c + 12},{c - 16} {c + 12},{c - 12} L{c + 12},{c - 8} L{c + 18},{c - 8} "
                f"L{c + 16},{c + 2} L{c + 12},{c + 2} L{c + 12},{c + 26} Z", "#FFFFFF", "none")


SHARE_D = 92
BOOST_D = 150


def icon_boost(d):
    """A paw print with an up arrow: the cats make twice as much."""
    c = d / 2
    paw = (ellipse(c - 6, c + 16, 22, 18, CREAM) +
           "".join(ellipse(c - 6 + dx, c - 12 + dy, 8, 10, CREAM) for dx, dy in ((-20, 6), (-7, -4), (7, -4), (20, 6))))
    arrow = path(f"M{c + 28},{c - 30} L{c + 44},{c - 10} L{c + 34},{c - 10} L{c + 34},{c + 12} "
                 f"L{c + 22},{c + 12} L{c + 22},{c - 10} L{c + 12},{c - 10} Z", CORAL)
    return paw + arrow + star(c - 40, c - 34, 9, "#FFFFFF")


def balloon(w, h, tail):
    """A speech balloon; `tail` is (x, y) of its point, below or beside the body."""
    body_h = h - 26
    tx, ty = tail
    point = path(f"M{tx - 14 if tx < w / 2 else tx - 30},{body_h - 6} L{tx},{ty} L{tx + 30 if tx < w / 2 else tx + 14},{body_h - 6} Z",
                 CREAM, outline(WOOD))
    return document(w, h, rect(3, 3, w - 6, body_h - 3, CREAM, r=26, stroke=outline(WOOD)) + point +
                    rect(8, body_h - 14, w - 16, 10, CREAM, r=4, stroke="none"))


def side_balloon(w, h):
    """A speech balloon pointing right, at the share buttons."""
    return document(w, h, path(f"M{w - 34},{h / 2 - 16} L{w - 3},{h / 2} L{w - 34},{h / 2 + 16} Z", CREAM, outline(WOOD)) +
                    rect(3, 3, w - 34, h - 6, CREAM, r=26, stroke=outline(WOOD)) +
                    rect(w - 42, h / 2 - 12, 12, 24, CREAM, r=2, stroke="none"))


# ---------------------------------------------------------------- dialogs
PANEL_W, PANEL_H = 620, 860


def dialog_panel():
    return document(PANEL_W, PANEL_H, rect(5, 5, PANEL_W - 10, PANEL_H - 10, CREAM, r=44, stroke=WOOD, width=7) +
                    rect(24, 24, PANEL_W - 48, 18, light(WOOD, 0.55), r=9, stroke="none"))


WIDE_W, WIDE_H = 320, 100


def wide_button(fill, pressed):
    return button(WIDE_W, WIDE_H, fill, "", pressed, r=44)


def first_cat(mood="open"):
    drawing = CatDrawing(CATS[FIRST_CAT])
    parts, faces = drawing.parts()
    tail, body, foot, head, arm = parts
    return "".join(p.body for p in (tail, body, foot, head)) + faces[mood].body + arm.body


def finger(x, y, angle=-20):
    """A pointing finger whose tip is at (x, y)."""
    return (f'<g transform="translate({x},{y}) rotate({angle})">' +
            rect(-13, 0, 26, 70, "#FFE3CC", r=13) + rect(-24, 48, 48, 60, "#FFE3CC", r=20) +
            rect(-8, 6, 16, 14, "#FFFFFF", r=6, stroke="none") + "</g>")


def ripple(x, y):
    return (circle(x, y, 22, "none", GOLD, 4) + circle(x, y, 38, "none", light(GOLD, 0.3), 3))


PIC_W, PIC_H = 480, 340


def picture_frame(inner, wall=ROSE, floor=WOOD):
    return document(PIC_W, PIC_H, rect(4, 4, PIC_W - 8, PIC_H - 8, wall, r=28, stroke=WOOD, width=5) +
                    f'<clipPath id="frame"><rect x="8" y="8" width="{PIC_W - 16}" height="{PIC_H - 16}" rx="24"/></clipPath>' +
                    f'<g clip-path="url(#frame)">' + rect(0, 230, PIC_W, 120, floor, r=0, stroke="none") +
                    inner + "</g>" + rect(4, 4, PIC_W - 8, PIC_H - 8, "none", r=28, stroke=WOOD, width=5))


def fluff(x, y, variant=1, scale=0.9):
    fur, marks = COATS[FIRST_CAT]
    return placed(hairball(fur, marks, variant, False), x, y, scale)


def tutorial_tap():
    return picture_frame(placed(first_cat("happy"), 100, 6, 0.66) + ripple(250, 205) + finger(258, 212) +
                         fluff(70, 262) + fluff(360, 270, 2) + fluff(400, 236, 3, 0.8))


def tutorial_sweep():
    balls = "".join(fluff(x, y, v) for x, y, v in ((60, 250, 1), (130, 282, 2), (210, 256, 3), (280, 286, 1),
                                                     (350, 254, 2)))
    trail = line("M40,300 Q200,330 420,262", light(GOLD, 0.2), 10, 'stroke-dasharray="2 18"')
    return picture_frame(balls + trail + finger(420, 262, -40) + placed(first_cat("happy"), 280, 30, 0.36))


def level_badge(x, y):
    return (rect(x, y, 116, 58, GOLD, r=29) +
            path(f"M{x + 30},{y + 44} L{x + 30},{y + 14} L{x + 20},{y + 24} M{x + 30},{y + 14} L{x + 40},{y + 24}",
                 "none", INK, 5) +
            line(f"M{x + 58},{y + 16} L{x + 58},{y + 42} L{x + 72},{y + 42} M{x + 80},{y + 16} L{x + 88},{y + 42} L{x + 96},{y + 16}",
                 INK, 5))


def tutorial_level_up():
    sparkles = star(80, 70, 14, GOLD) + star(400, 110, 11, GOLD) + star(120, 190, 8, GOLD)
    return picture_frame(placed(first_cat("happy"), 120, 4, 0.66) + level_badge(320, 40) + sparkles)


def tutorial_empty_stock():
    gauge = (rect(300, 60, 150, 40, CREAM, r=20) + rect(306, 66, 24, 28, CORAL, r=12, stroke="none") +
             circle(262, 80, 26, CREAM) + line("M262,64 L262,80 L276,88", INK, 4))
    zs = "".join(f'<text x="{x}" y="{y}" font-family="\'M PLUS 1\'" font-size="{s}" font-weight="800" fill="{SKY}" '
                 f'stroke="{outline(SKY)}" stroke-width="2" paint-order="stroke">z</text>'
                 for x, y, s in ((110, 120, 40), (80, 84, 30), (58, 56, 22)))
    return picture_frame(placed(first_cat("sleep"), 90, 8, 0.66) + gauge + zs + finger(250, 225, -10))


def tutorial_first_goods():
    cushion = ellipse(240, 280, 130, 34, CORAL) + ellipse(240, 266, 118, 28, light(CORAL, 0.3))
    sparkles = star(90, 90, 14, GOLD) + star(390, 70, 16, GOLD) + star(410, 200, 9, GOLD) + star(70, 220, 8, GOLD)
    return picture_frame(cushion + placed(first_cat("happy"), 130, 26, 0.56) + sparkles, wall=SAGE)


def goods_made():
    """The notice's own picture, shown when the goods has none: a wrapped present."""
    w = h = 260
    box = (rect(50, 110, 160, 120, CORAL, r=12) + rect(40, 84, 180, 40, light(CORAL, 0.2), r=10) +
           rect(118, 84, 24, 146, GOLD, r=4) +
           path("M130,86 Q96,40 80,66 Q72,86 130,86 Z", GOLD) + path("M130,86 Q164,40 180,66 Q188,86 130,86 Z", GOLD))
    return document(w, h, box + star(36, 40, 14, GOLD) + star(226, 52, 11, GOLD) + star(222, 200, 9, GOLD))


def review_cat():
    w, h = 300, 220
    stars = "".join(star(60 + 45 * i, 40 + (12 if i in (0, 4) else 0), 18, GOLD) for i in range(5))
    return document(w, h, placed(first_cat("happy"), 70, 50, 0.38) + stars)


def pictures():
    out = {"image/ui/main/tab_bar.png": tab_bar(), "image/ui/main/new_mark.png": new_mark()}
    for name, icon in TABS.items():
        out[f"image/ui/main/tab_{name}.png"] = tab(icon, "normal")
        out[f"image/ui/main/tab_{name}_pressed.png"] = tab(icon, "pressed")
        out[f"image/ui/main/tab_{name}_selected.png"] = tab(icon, "selected")
    for pressed, suffix in ((False, ""), (True, "_pressed")):
        out[f"image/ui/main/share_twitter{suffix}.png"] = round_button(SHARE_D, "#5BB5E8", icon_bird(SHARE_D), pressed)
        out[f"image/ui/main/share_facebook{suffix}.png"] = round_button(SHARE_D, "#5C7FC4", icon_f(SHARE_D), pressed)
        out[f"image/ui/main/boost{suffix}.png"] = round_button(BOOST_D, GOLD, icon_boost(BOOST_D), pressed)
        out[f"image/ui/dialog/button_main{suffix}.png"] = wide_button(CORAL, pressed)
        out[f"image/ui/dialog/button_sub{suffix}.png"] = wide_button(SAGE, pressed)
    out["image/ui/main/gauge_frame.png"] = gauge_frame()
    out["image/ui/main/gauge_pip.png"] = gauge_pip()
    out["image/ui/main/gauge_boost.png"] = gauge_boost()
    out["image/ui/main/gauge_seconds.png"] = seconds_tag()
    out["image/ui/main/balloon_boost.png"] = balloon(330, 120, (60, 117))
    out["image/ui/main/balloon_share.png"] = side_balloon(300, 96)
    out["image/ui/dialog/panel.png"] = dialog_panel()
    out["image/ui/dialog/goods_made.png"] = goods_made()
    out["image/ui/dialog/review_cat.png"] = review_cat()
    for n, draw in enumerate((tutorial_tap, tutorial_sweep, tutorial_level_up, tutorial_empty_stock,
                              tutorial_first_goods), 1):
        out[f"image/ui/tutorial/tutorial_{n:02d}.png"] = draw()
    return out


if __name__ == "__main__":
    sys.exit(run(__doc__, pictures))
