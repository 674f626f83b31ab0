#!/usr/bin/env python3
"""Draws the pictures of the debug boot menu: its close button (normal and
selected) and the stretchable button of its list items (normal, pressed,
disabled), in the wood and cream of the game's panels; the item titles are
white, so the item buttons are wood.

usage: make_system_svgs.py --list       prints the data names of the pictures
       make_system_svgs.py OUT_DIR      writes OUT_DIR/<data name>.svg

The item button is stretched to its size with its corners kept (scale 9),
so its rounded corners lie well inside the outer third of each side.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from svgkit import CORAL, CREAM, DARK_WOOD, WOOD, document, circle, line, rect, run, shade  # noqa: E402

CLOSE = 72
BUTTON_W, BUTTON_H = 96, 48


def close_button(fill, mark):
    c = CLOSE / 2
    arm = 13
    cross = f"M{c - arm},{c - arm} L{c + arm},{c + arm} M{c + arm},{c - arm} L{c - arm},{c + arm}"
    return document(CLOSE, CLOSE, "\n".join([
        circle(c, c, c - 4, fill, stroke=DARK_WOOD, width=4),
        line(cross, mark, width=7),
    ]))


def item_button(fill, edge, lower):
    return document(BUTTON_W, BUTTON_H, "\n".join([
        rect(3, 3, BUTTON_W - 6, BUTTON_H - 6, fill, r=12, stroke=edge, width=3),
        rect(8, BUTTON_H - 16, BUTTON_W - 16, 8, lower, r=4, stroke="none"),
    ]))


def pictures():
    return {
        "system/close_normal.png": close_button(CREAM, DARK_WOOD),
        "system/close_selected.png": close_button(CORAL, CREAM),
        # Wood under the white item titles, which read on it.
        "system/button_normal.png": item_button(WOOD, DARK_WOOD, shade(WOOD, 0.08)),
        "system/button_pressed.png": item_button(DARK_WOOD, shade(DARK_WOOD, 0.2), shade(DARK_WOOD, 0.1)),
        "system/button_disabled.png": item_button("#A89F96", "#857C74", "#9B928A"),
    }


if __name__ == "__main__":
    sys.exit(run(__doc__, pictures))
