#!/usr/bin/env python3
"""Draws the desktop's own cards where a phone would show advertisements:
the tips card in the banner's place (640 x 100 design units, the size of
the phone banner) and the break card shown instead of a full-screen
advertisement, with a cat stretching out on a cushion and its button; and
the window's icon, the package's own. The
texts are set by the game at run time in the player's language, so the
pictures leave room for them.

usage: make_desktop_svgs.py --list       prints the data names of the pictures
       make_desktop_svgs.py OUT_DIR      writes OUT_DIR/<data name>.svg
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "cat"))
sys.path.insert(0, os.path.join(HERE, "..", "kedama"))
sys.path.insert(0, os.path.join(HERE, "..", "icon"))
sys.path.insert(0, os.path.join(HERE, "..", "logo"))

from cat_looks import CATS  # noqa: E402
from cat_parts import CatDrawing  # noqa: E402
from make_hairball_svgs import COATS, hairball  # noqa: E402
from make_icon_svg import icon  # noqa: E402
from svgkit import CORAL, CREAM, GOLD, INK, SKY, WOOD, document, ellipse, outline, rect, run, shade, star  # noqa: E402

TIPS_W, TIPS_H = 640, 100
BREAK_W, BREAK_H = 600, 760
BUTTON_W, BUTTON_H = 360, 96
NOTICE_W, NOTICE_H = 600, 132
CAT = 7  # the calico, a different face from the title card's tabby


def placed(svg, x, y, scale=1.0):
    return f'<g transform="translate({x},{y}) scale({scale})">{svg}</g>'


def tips_card():
    fur, marks = COATS[3]
    body = [
        # A panel of the game's UI: cream, wood border, one shade at the bottom.
        rect(3, 3, TIPS_W - 6, TIPS_H - 6, CREAM, r=26, stroke=WOOD, width=4),
        rect(10, TIPS_H - 26, TIPS_W - 20, 16, shade(CREAM, 0.05), r=10, stroke="none"),
        # A round badge with a hairball, where the eye starts reading.
        ellipse(56, 50, 36, 36, shade(CREAM, 0.08), stroke=WOOD, width=3),
        placed(hairball(fur, marks, 1, False), 56 - 22 * 1.4, 50 - 22 * 1.4, 1.4),
        star(86, 22, 7, GOLD),
    ]
    return document(TIPS_W, TIPS_H, "\n".join(body))


def sleeping_cat():
    drawing = CatDrawing(CATS[CAT])
    parts, faces = drawing.parts()
    tail, body, foot, head, arm = parts
    return "".join(p.body for p in (tail, body, foot, head)) + faces["sleep"].body + arm.body


def break_card():
    body = [
        rect(4, 4, BREAK_W - 8, BREAK_H - 8, CREAM, r=44, stroke=WOOD, width=6),
        rect(12, BREAK_H - 60, BREAK_W - 24, 44, shade(CREAM, 0.05), r=30, stroke="none"),
        # A window of sky behind the cat, and its cushion.
        rect(60, 44, BREAK_W - 120, 300, SKY, r=30, stroke=outline(SKY), width=4),
        ellipse(BREAK_W / 2, 372, 170, 34, CORAL),
        placed(sleeping_cat(), BREAK_W / 2 - 140, 54, 0.7),
        star(110, 86, 10, GOLD),
        star(486, 120, 8, GOLD),
    ]
    return document(BREAK_W, BREAK_H, "\n".join(body))


def button():
    body = [
        # A pressable button: a darker edge 4 units deep under the face.
        rect(3, 7, BUTTON_W - 6, BUTTON_H - 10, shade(CORAL, 0.25), r=40, stroke="none"),
        rect(3, 3, BUTTON_W - 6, BUTTON_H - 10, CORAL, r=40, stroke=outline(CORAL), width=3),
    ]
    return document(BUTTON_W, BUTTON_H, "\n".join(body))


def notice_card():
    # The host's one-line notices: a dark pill with a gold star, the
    # cream text set over it by the game.
    body = [
        rect(3, 3, NOTICE_W - 6, NOTICE_H - 6, INK, r=40, stroke=WOOD, width=4, extra='fill-opacity="0.92"'),
        star(34, 30, 8, GOLD),
    ]
    return document(NOTICE_W, NOTICE_H, "\n".join(body))


def pictures():
    return {
        "image_ext/desktop/tips_card.png": tips_card(),
        "image_ext/desktop/break_card.png": break_card(),
        "image_ext/desktop/break_button.png": button(),
        "image_ext/desktop/notice_card.png": notice_card(),
        # The window's own icon: the package's icon, at 256 x 256.
        "image_ext/desktop/window_icon.png": icon(),
    }


if __name__ == "__main__":
    sys.exit(run(__doc__, pictures))
