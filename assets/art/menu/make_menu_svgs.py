#!/usr/bin/env python3
"""Draws the pictures of the cat and goods menus: the list panel and entry
frame, the speech balloons, the new and room marks, the hairball symbol, the
making badge, the switch and make buttons, the buy and level-up buttons of
each language, and the icons: three per cat (its usual look, a second mood,
away), a small head for the record sheet, one per goods, and the two secret
icons of what is not yet known.

usage: make_menu_svgs.py --list       prints the data names of the pictures
       make_menu_svgs.py OUT_DIR      writes OUT_DIR/<data name>.svg

The icons are drawn from the same cat and goods drawings as the room, so
every cat and goods is recognisably itself in the lists. Button captions are
set in M PLUS 1 (Japanese and Latin) and Noto Sans CJK SC (Chinese), found
through fontconfig.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "cat"))
sys.path.insert(0, os.path.join(HERE, "..", "kedama"))
sys.path.insert(0, os.path.join(HERE, "..", "room"))

from cat_looks import CATS  # noqa: E402
from cat_parts import GROUND, MID, CatDrawing  # noqa: E402
from make_hairball_svgs import COATS, hairball  # noqa: E402
from make_room_svgs import GOODS  # noqa: E402
from svgkit import (CORAL, CREAM, DARK_WOOD, GOLD, INK, SAGE, SKY, WOOD, circle, document, ellipse,  # noqa: E402
                    light, line, outline, path, rect, run, shade, star)

ICON = 132
MINI = 64
LATIN_FONT = "'M PLUS 1'"
CJK_FONT = "'Noto Sans CJK SC'"

# The captions of the buy and level-up buttons, as each language says it.
BUTTON_WORDS = {
    "ja": {"buy": ("むかえる", LATIN_FONT, 30), "levelup": ("レベルアップ", LATIN_FONT, 25)},
    "en": {"buy": ("Adopt", LATIN_FONT, 32), "levelup": ("Level up", LATIN_FONT, 29)},
    "zh-Hans": {"buy": ("领养", CJK_FONT, 32), "levelup": ("升级", CJK_FONT, 32)},
}


def placed(svg, x, y, scale=1.0):
    return f'<g transform="translate({x:.1f},{y:.1f}) scale({scale:.4f})">{svg}</g>'


def caption(x, y, words, font, size, fill, weight=800):
    return (f'<text x="{x}" y="{y}" font-family="{font}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="middle" dominant-baseline="central" fill="{fill}">{words}</text>')


# ---------------------------------------------------------------- panels

def menu_panel():
    w, h = 720, 930
    body = rect(8, 8, w - 16, h - 16, CREAM, r=40, stroke=WOOD, width=8)
    body += rect(24, h - 60, w - 48, 36, shade(CREAM, 0.04), r=18, stroke="none")
    return document(w, h, body)


def item_frame():
    w, h = 672, 228
    body = rect(4, 8, w - 8, h - 12, shade(CREAM, 0.18), r=26, stroke="none")
    body += rect(4, 4, w - 8, h - 12, "#FFFBF3", r=26, stroke=WOOD, width=4)
    return document(w, h, body)


def balloon(fill):
    """A speech balloon beside the icon: its tail points left."""
    w, h = 300, 112
    o = outline(fill)
    d = (f"M34,6 H{w - 18} Q{w - 6},6 {w - 6},18 V{h - 18} Q{w - 6},{h - 6} {w - 18},{h - 6} H34 "
         f"Q22,{h - 6} 22,{h - 18} V62 L6,52 L22,44 V18 Q22,6 34,6 Z")
    return document(w, h, path(d, fill, o, 3.5))


def new_mark():
    w, h = 48, 48
    body = circle(24, 24, 20, CORAL, width=3) + star(24, 24, 13, GOLD, width=1.5)
    return document(w, h, body)


def room_mark():
    """The room's cat: a little house with a heart."""
    w, h = 56, 56
    body = path("M28,6 L50,26 L45,26 L45,50 L11,50 L11,26 L6,26 Z", CORAL, width=3)
    body += path("M28,44 C18,37 20,29 25,30 C27,30 28,32 28,33 C28,32 29,30 31,30 C36,29 38,37 28,44 Z",
                 CREAM, stroke="none")
    return document(w, h, body)


def hairball_symbol():
    fur, marks = COATS[3]
    return document(40, 40, placed(hairball(fur, marks, 1, False), 0, 0, 40 / 44))


def making_badge():
    """A goods being made: a small hourglass on a sage badge."""
    w, h = 60, 60
    body = circle(30, 30, 26, SAGE, width=3)
    body += path("M20,15 H40 L40,19 L32,30 L40,41 L40,45 H20 L20,41 L28,30 L20,19 Z", CREAM, INK, 3)
    body += path("M24,41 L30,35 L36,41 Z", GOLD, stroke="none")
    return document(w, h, body)


def pressable(w, h, fill, words=None):
    """A button: a rounded face over a 4 px darker bottom edge."""
    body = rect(3, 7, w - 6, h - 10, shade(fill, 0.3), r=(h - 10) / 2, stroke="none")
    body += rect(3, 3, w - 6, h - 10, fill, r=(h - 10) / 2, stroke=outline(fill), width=3)
    if words:
        text, font, size = words
        # "central" centres the em box, which stands above the glyphs' middle. Ink
        # words: white on the coral and gold faces read at only 2.3:1.
        body += caption(w / 2, (h - 4) / 2 + size * 0.18, text, font, size, INK)
    return document(w, h, body)


def dimmed(colour):
    return light(shade(colour, 0.1), 0.45)


# ---------------------------------------------------------------- icons

def badge(inner, ring=WOOD, ground=CREAM, size=ICON):
    c = size / 2
    uid = "badge"  # one clip a document
    body = circle(c, c, c - 4, ground, ring, 4)
    body += (f'<defs><clipPath id="{uid}"><circle cx="{c}" cy="{c}" r="{c - 6}"/></clipPath></defs>'
             f'<g clip-path="url(#{uid})">{inner}</g>')
    body += circle(c, c, c - 4, "none", ring, 4)
    return document(size, size, body)


def cat_shapes(number, mood):
    drawing = CatDrawing(CATS[number])
    parts, faces = drawing.parts()
    tail, body, foot, head, arm = parts
    return drawing, "".join(p.body for p in (tail, body, foot, head)) + faces[mood].body + arm.body


def framed_cat(drawing, shapes, size, top_margin):
    """The cat from its ears to the ground, fitted into the badge."""
    _, cy = drawing.head_centre
    top = cy - drawing.hh * 0.95
    height = GROUND + 12 - top
    scale = (size - 2 * top_margin) / height
    x = size / 2 - MID * scale
    y = top_margin - top * scale
    return placed(shapes, x, y, scale)


def zz(x, y, s, colour):
    """Two sleepy z's drawn as strokes."""
    d = ""
    for k, (dx, dy, f) in enumerate(((0, 0, 1.0), (s * 1.1, -s * 1.2, 0.7))):
        w = s * f
        d += f"M{x + dx},{y + dy} h{w} l{-w},{w} h{w} "
    return line(d, colour, 3)


def cat_icon(number, status):
    if status == 3:
        return away_icon(number)
    mood = "open" if status == 1 else "sleep"
    drawing, shapes = cat_shapes(number, mood)
    ground = light(SKY, 0.4) if status == 1 else light("#B7A4D6", 0.55)
    inner = rect(0, ICON * 0.72, ICON, ICON, light(WOOD, 0.45), r=0, stroke="none")
    inner += framed_cat(drawing, shapes, ICON, 14)
    if status == 2:
        inner += zz(ICON * 0.70, ICON * 0.30, 12, INK)
    return badge(inner, ground=ground)


def away_icon(number):
    """The cat is out: its cushion is empty, a tuft of its fur left behind
    and its paw prints leading away."""
    fur, marks = COATS[number]
    inner = rect(0, ICON * 0.62, ICON, ICON, light(WOOD, 0.45), r=0, stroke="none")
    inner += ellipse(ICON * 0.42, ICON * 0.74, 40, 14, CORAL)
    inner += ellipse(ICON * 0.42, ICON * 0.70, 26, 6, light(CORAL, 0.3), stroke="none")
    inner += placed(hairball(fur, marks, 3, False), ICON * 0.30, ICON * 0.48, 0.7)
    for k, (x, y) in enumerate(((92, 96), (104, 80), (96, 60), (110, 44))):
        s = 0.9 - k * 0.12
        inner += ellipse(x, y, 5 * s, 4 * s, shade(fur, 0.35), stroke="none")
        for dx, dy in ((-5, -6), (0, -8), (5, -6)):
            inner += circle(x + dx * s, y + dy * s, 2.2 * s, shade(fur, 0.35), stroke="none")
    inner += star(ICON * 0.72, ICON * 0.26, 8, GOLD)
    return badge(inner, ground=light(SAGE, 0.5))


def mini_icon(number):
    """The head alone, for the small rows of the record sheet."""
    drawing, shapes = cat_shapes(number, "open")
    cx, cy = drawing.head_centre
    cy -= drawing.hh * 0.12
    span = drawing.hw * 1.2
    scale = (MINI - 6) / span
    inner = placed(shapes, MINI / 2 - cx * scale, MINI / 2 - cy * scale, scale)
    return badge(inner, ground=light(SKY, 0.4), size=MINI)


def secret_cat_icon():
    """Someone new, not yet seen: a plain shape and a question mark."""
    drawing, shapes = cat_shapes(5, "open")
    silhouette = f'<g opacity="0.35" filter="url(#flat)">{framed_cat(drawing, shapes, ICON, 18)}</g>'
    flat = ('<defs><filter id="flat"><feColorMatrix type="matrix" values="0 0 0 0 0.54 0 0 0 0 0.35 '
            '0 0 0 0 0.23 0 0 0 1 0"/></filter></defs>')
    inner = flat + silhouette + caption(ICON / 2, ICON * 0.52, "?", LATIN_FONT, 64, DARK_WOOD)
    return badge(inner, ground=light(WOOD, 0.7))


def goods_icon(number):
    w, h, body = GOODS[number]()
    scale = (ICON - 30) / max(w, h)
    inner = rect(0, ICON * 0.78, ICON, ICON, light(WOOD, 0.45), r=0, stroke="none")
    inner += placed(body, (ICON - w * scale) / 2, ICON * 0.84 - h * scale, scale)
    return badge(inner, ground=light(ROSE_LIGHT, 0.2))


ROSE_LIGHT = "#F6D5D0"


def secret_goods_icon():
    inner = path("M36,58 L66,44 L96,58 L96,94 L66,108 L36,94 Z", light(WOOD, 0.3), DARK_WOOD, 3.5)
    inner += line("M36,58 L66,72 L96,58 M66,72 L66,108", DARK_WOOD, 3.5)
    inner += caption(ICON / 2, ICON * 0.27, "?", LATIN_FONT, 44, DARK_WOOD)
    return badge(inner, ground=light(WOOD, 0.7))


# ---------------------------------------------------------------- all

def pictures():
    out = {
        "image/ui/menu/menu_panel.png": menu_panel(),
        "image/ui/menu/item_frame.png": item_frame(),
        "image/ui/menu/hukidashi_data_off.png": balloon("#FFFFFF"),
        "image/ui/menu/hukidashi_data_on.png": balloon(light(SAGE, 0.55)),
        "image/ui/menu/new_icon.png": new_mark(),
        "image/ui/menu/kedama.png": hairball_symbol(),
        "image/ui/menu/button_data_on.png": pressable(204, 60, SAGE),
        "image/ui/menu/button_data_off.png": pressable(204, 60, DARK_WOOD),
        "image/ui/cat/select_icon.png": room_mark(),
        "image/ui/goods/making.png": making_badge(),
        "image/ui/goods/button_make_on.png": pressable(168, 68, CORAL),
        "image/ui/goods/button_make_off.png": pressable(168, 68, dimmed(CORAL)),
        "image/ui/cat/icon/cat_secret.png": secret_cat_icon(),
        "image/ui/goods/icon/goods_secret.png": secret_goods_icon(),
    }
    for lang, words in BUTTON_WORDS.items():
        out[f"image/ui/cat/{lang}/button_levelup_on.png"] = pressable(168, 68, CORAL, words["levelup"])
        out[f"image/ui/cat/{lang}/button_levelup_off.png"] = pressable(168, 68, dimmed(CORAL), words["levelup"])
        out[f"image_ext/ui/cat/{lang}/button_buy_on.png"] = pressable(168, 68, "#E0A63A", words["buy"])
        out[f"image_ext/ui/cat/{lang}/button_buy_off.png"] = pressable(168, 68, dimmed("#E0A63A"), words["buy"])
    for n in CATS:
        for status in (1, 2, 3):
            out[f"image/ui/cat/icon/cat{n:02d}_{status}.png"] = cat_icon(n, status)
        out[f"image/ui/cat/icon/cat{n:02d}_mini.png"] = mini_icon(n)
    for n in GOODS:
        out[f"image/ui/goods/icon/goods{n:02d}.png"] = goods_icon(n)
    return out


if __name__ == "__main__":
    sys.exit(run(__doc__, pictures))
