#!/usr/bin/env python3
"""Draws the application icon: the orange tabby of the title card (cat 03),
happy, on a cream tile with the wood border of the game's panels.

usage: make_icon_svg.py OUT.svg

The package renders it to PNG at the icon sizes of the desktop.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "logo"))

from make_logo_svgs import cat, placed  # noqa: E402
from svgkit import CORAL, CREAM, WOOD, document, ellipse, rect, shade  # noqa: E402

SIZE = 256


def icon():
    body = [
        rect(8, 8, SIZE - 16, SIZE - 16, CREAM, r=52, stroke=WOOD, width=8),
        rect(16, SIZE - 70, SIZE - 32, 48, shade(CREAM, 0.05), r=36, stroke="none"),
        ellipse(128, 214, 84, 18, CORAL),
        placed(cat(), 30, 6, 0.5),
    ]
    return document(SIZE, SIZE, "\n".join(body))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(icon())
