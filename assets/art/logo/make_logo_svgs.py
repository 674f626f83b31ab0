#!/usr/bin/env python3
"""Draws the title picture of the logo scene, one per language: a cream card
with the orange tabby of the room (cat 03) sitting beside the game's name,
two of its hairballs at its feet.

usage: make_logo_svgs.py --list       prints the data names of the pictures
       make_logo_svgs.py OUT_DIR      writes OUT_DIR/<data name>.svg

The build renders each SVG to the PNG of its data name. The scene centres
the picture on the 720 x 1280 screen, over black, so the card carries its
own background. The names are set in M PLUS 1 (Japanese and Latin) and
Noto Sans CJK SC (Chinese), found through fontconfig.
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
from svgkit import (CORAL, CREAM, DARK_WOOD, GOLD, WOOD, document, ellipse, outline, rect, shade,  # noqa: E402
                    run, star)

W, H = 560, 320
CAT = 3
LATIN_FONT = "'M PLUS 1'"

# Per language: the name, its font, size and outline width (thinner where
# the strokes of the glyphs lie close), and the line below it: the Latin
# name under names in other scripts, a few words about the game under the
# English one, so that every card fills the same two lines.
TITLES = {
    "en": ("Velune", LATIN_FONT, 88, 7, ("a room of cats", 34, 2)),
    "ja": ("ヴェルーン", LATIN_FONT, 64, 6, ("Velune", 38, 4)),
    "zh-Hans": ("薇露恩", "'Noto Sans CJK SC'", 84, 4, ("Velune", 38, 4)),
}


def text(x, y, words, font, size, fill, stroke=None, width=0, weight=800, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" paint-order="stroke"' if stroke else ""
    return (f'<text x="{x}" y="{y}" font-family="{font}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="middle" fill="{fill}"{s} {extra}>{words}</text>')


def placed(svg, x, y, scale=1.0):
    """SVG (a whole document or shapes) moved to (x, y) and scaled."""
    return f'<g transform="translate({x},{y}) scale({scale})">{svg}</g>'


def cat():
    """The sitting cat, happy, drawn on its own 400-wide canvas."""
    drawing = CatDrawing(CATS[CAT])
    parts, faces = drawing.parts()
    tail, body, foot, head, arm = parts
    return "".join(p.body for p in (tail, body, foot, head)) + faces["happy"].body + arm.body


def title_picture(name, font, size, stroke, subtitle):
    card = CREAM
    body = [
        # The card, with the wood border of the game's panels and one shade
        # along its lower edge.
        rect(6, 6, W - 12, H - 12, card, r=44, stroke=WOOD, width=6),
        rect(14, H - 70, W - 28, 52, shade(card, 0.05), r=36, stroke="none"),
        # A cushion for the cat to sit on.
        ellipse(118, 266, 100, 22, CORAL),
        placed(cat(), -2, 24, 0.56),
        star(508, 66, 13, GOLD),
        star(250, 74, 8, GOLD),
        star(42, 98, 7, GOLD),
    ]
    fur, marks = COATS[CAT]
    body.append(placed(hairball(fur, marks, 1, False), 206, 246, 0.9))
    body.append(placed(hairball(fur, marks, 3, False), 18, 236, 0.8))
    cx = 388
    y = 170
    body.append(text(cx, y + 6, name, font, size, shade(card, 0.2)))
    body.append(text(cx, y, name, font, size, CORAL, outline(CORAL), stroke))
    words, words_size, spacing = subtitle
    body.append(text(cx, y + 60, words, LATIN_FONT, words_size, DARK_WOOD, weight=700,
                     extra=f'letter-spacing="{spacing}"'))
    return document(W, H, "\n".join(body))


def pictures():
    return {f"image_ext/ui/logo/{lang}/title.png": title_picture(*title) for lang, title in TITLES.items()}


if __name__ == "__main__":
    sys.exit(run(__doc__, pictures))
