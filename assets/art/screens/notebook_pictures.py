"""The pictures of the game menu, the record sheet and the diary: panels,
buttons, switches, the banner, share buttons, and the diary's illustration
and small icon of each story (the goods of the story with a cat of the room)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "cat"))
sys.path.insert(0, os.path.join(HERE, "..", "room"))

from cat_looks import CATS  # noqa: E402
from cat_parts import CatDrawing  # noqa: E402
from make_room_svgs import GOODS  # noqa: E402
from svgkit import (CORAL, CREAM, DARK_WOOD, GOLD, INK, ROSE, SAGE, SKY, WOOD, circle, document, ellipse,  # noqa: E402
                    heart, light, line, outline, path, rect, shade, star)

STORY_W, STORY_H = 560, 340
MINI = 88

# The cat each story is about, by story number (goods number).
STORY_CATS = {1: 1, 2: 3, 3: 4, 4: 10, 5: 11, 6: 8, 7: 2, 8: 15, 9: 7, 10: 6, 11: 5, 12: 9, 13: 13, 14: 14, 15: 12}
# The cat's face in each illustration.
STORY_MOODS = {1: "sleep", 6: "open", 10: "sleep", 13: "happy", 15: "sleep"}
WALLS = (ROSE, SAGE, SKY, CREAM)
# Stories whose cat is out of sight but for its tail (under the kotatsu).
HIDDEN_CATS = {10}


def placed(body, x, y, scale=1.0, flip=False):
    sx = -scale if flip else scale
    return f'<g transform="translate({x:.1f},{y:.1f}) scale({sx:.3f},{scale:.3f})">{body}</g>'


def pressable(w, h, fill, r):
    """A button face: the fill on a 4 px darker bottom edge, wood outline."""
    return rect(3, 7, w - 6, h - 10, shade(fill, 0.25), r=r, stroke="none") + rect(3, 3, w - 6, h - 10, fill, r=r,
                                                                                  stroke=DARK_WOOD, width=3.5)


# ---------------------------------------------------------------- panels and buttons
def sheet():
    w, h = 680, 1100
    return document(w, h, rect(5, 5, w - 10, h - 10, CREAM, r=40, stroke=WOOD, width=7) +
                    rect(24, h - 70, w - 48, 44, shade(CREAM, 0.04), r=22, stroke="none"))


def notebook():
    """The menu's page: a cream notebook with faint rules and a coral ribbon."""
    w, h = 680, 1000
    body = [rect(5, 5, w - 10, h - 10, CREAM, r=36, stroke=WOOD, width=7)]
    for y in range(150, h - 60, 60):
        body.append(line(f"M40,{y} L{w - 40},{y}", light(SKY, 0.2), 2))
    body.append(path(f"M{w - 120},0 L{w - 80},0 L{w - 80},120 L{w - 100},100 L{w - 120},120 Z", CORAL))
    return document(w, h, "".join(body))


def more_below():
    """The cue under a story's text that more of it follows: a soft coral
    chevron with a dark outline, readable on the cream page."""
    w, h = 44, 28
    chevron = "M6,6 L22,20 L38,6"
    return document(w, h, line(chevron, DARK_WOOD, 10) + line(chevron, CORAL, 5))


def slider_track():
    """The volume slider's groove: cream with a wood border, a sky stripe inside."""
    w, h = 180, 24
    return document(w, h, rect(2, 2, w - 4, h - 4, CREAM, r=10, stroke=DARK_WOOD, width=3) +
                    rect(12, 10, w - 24, 4, shade(SKY, 0.35), r=2, stroke="none"))


def slider_knob():
    return document(40, 40, circle(20, 20, 16, CORAL, stroke=DARK_WOOD, width=3.5) + circle(15, 15, 4, "#FFFFFF", stroke="none"))


def button(w, h, fill=CREAM, r=26):
    return document(w, h, pressable(w, h, fill, r))


def switch(on):
    w, h = 140, 68
    track = SAGE if on else "#D9D2C8"
    knob_x = w - 36 if on else 36
    return document(w, h, rect(4, 6, w - 8, h - 12, track, r=28, width=3.5) +
                    circle(knob_x, h / 2, 24, "#FFFFFF", stroke=outline(track), width=3.5))


def arrow(direction):
    s = MINI
    d = "M50,26 L32,44 L50,62" if direction == "left" else "M38,26 L56,44 L38,62"
    return document(s, s, circle(44, 46, 38, shade(CORAL, 0.25), stroke="none") + circle(44, 42, 38, CORAL) +
                    line(d, "#FFFFFF", 8))


def banner():
    """The maker's other game: a quill over a sky card, room for its name."""
    w, h = 640, 130
    quill = path("M40,104 C70,70 110,36 160,18 C140,56 104,90 56,110 Z", "#FFFFFF", outline(SKY), 3)
    quill += line("M40,108 L150,24", outline(SKY), 2.5)
    return document(w, h, pressable(w, h, SKY, 30) + placed(quill, 16, 8, 0.8) + star(600, 36, 10, GOLD))


def share(service):
    s = MINI
    if service == "twitter":
        colour = "#55ACEE"
        # A small round bird.
        mark = (ellipse(44, 46, 20, 15, "#FFFFFF", stroke="none") + circle(58, 34, 10, "#FFFFFF", stroke="none") +
                path("M66,32 L76,30 L67,38 Z", "#FFFFFF", stroke="none") +
                path("M26,40 Q18,30 22,22 Q30,34 40,36 Z", "#FFFFFF", stroke="none"))
    else:
        colour = "#4A67AD"
        mark = path("M48,70 L48,48 L56,48 L57,40 L48,40 L48,35 Q48,30 53,30 L58,30 L58,22 L51,22 "
                    "Q39,22 39,34 L39,40 L32,40 L32,48 L39,48 L39,70 Z", "#FFFFFF", stroke="none")
    return document(s, s, circle(44, 46, 38, shade(colour, 0.25), stroke="none") + circle(44, 42, 38, colour) + mark)


def unknown_icon():
    """The record sheet's place of a cat or story not yet met."""
    s = MINI
    return document(s, s, circle(44, 44, 36, "#EFE6D6", stroke=WOOD, width=3) +
                    line("M34,34 Q34,22 44,22 Q55,22 55,33 Q55,41 44,45 L44,52", WOOD, 6) +
                    circle(44, 64, 4, WOOD, stroke="none"))


# ---------------------------------------------------------------- stories
def goods_fitted(number, box_w, box_h):
    """The room's goods picture scaled into a box, standing on its bottom edge."""
    w, h, body = GOODS[number]()
    s = min(box_w / w, box_h / h, 1.0)
    return placed(body, (box_w - w * s) / 2, box_h - h * s, s), w * s, h * s


def cat_picture(number, mood):
    parts, faces = CatDrawing(CATS[number]).parts()
    tail, body, foot, head, arm = parts
    return "".join(p.body for p in (tail, body, foot, head)) + faces[mood].body + arm.body


def story_picture(number):
    wall = WALLS[(number - 1) % len(WALLS)]
    floor_y = 250
    body = [
        rect(4, 4, STORY_W - 8, STORY_H - 8, wall, r=30, stroke="none"),
        rect(4, floor_y, STORY_W - 8, STORY_H - floor_y - 4, WOOD, r=0, stroke="none"),
        rect(4, floor_y - 8, STORY_W - 8, 12, shade(WOOD, 0.3), r=3, stroke="none"),
        ellipse(380, floor_y + 36, 120, 16, shade(WOOD, 0.15), stroke="none"),
    ]
    goods, _, _ = goods_fitted(number, 240, 230)
    body.append(placed(goods, 262, floor_y + 40 - 230))
    look = CATS[STORY_CATS[number]]
    if number in HIDDEN_CATS:
        # Only the tip of the tail shows from under the blanket: drawn
        # before the goods, which covers where it starts.
        tail = f"M310,{floor_y + 30} Q250,{floor_y + 40} 236,{floor_y + 10}"
        body[-1:-1] = [line(tail, outline(look["fur"]), 26), line(tail, look["fur"], 19),
                       line(f"M262,{floor_y + 26} l-6,12 M248,{floor_y + 18} l-9,8", look["marks"], 5)]
    else:
        cat_scale = 0.46
        cat = cat_picture(STORY_CATS[number], STORY_MOODS.get(number, "happy"))
        body.append(placed(cat, 50, floor_y + 44 - 430 * cat_scale, cat_scale))
    for x, y, s in ((60, 46, 10), (500, 60, 8), (250, 34, 6)):
        body.append(star(x, y, s, GOLD))
    body.append(heart(232, 120, 9, CORAL))
    # Everything inside the card's rounded corners, the frame over it.
    card = f'<clipPath id="card"><rect x="4" y="4" width="{STORY_W - 8}" height="{STORY_H - 8}" rx="30"/></clipPath>'
    frame = rect(4, 4, STORY_W - 8, STORY_H - 8, "none", r=30, stroke=DARK_WOOD, width=6)
    return document(STORY_W, STORY_H, f'<defs>{card}</defs><g clip-path="url(#card)">' + "\n".join(body) + "</g>" + frame)


def story_mini(number):
    wall = WALLS[(number - 1) % len(WALLS)]
    goods, _, _ = goods_fitted(number, 60, 60)
    return document(MINI, MINI, circle(44, 44, 40, light(wall, 0.2), stroke=WOOD, width=3.5) + placed(goods, 14, 12))


def pictures():
    out = {
        "image/ui/common/sheet.png": sheet(),
        "image/ui/common/button_small.png": button(220, 88),
        "image/ui/common/arrow_left.png": arrow("left"),
        "image/ui/common/arrow_right.png": arrow("right"),
        "image/ui/menu/notebook.png": notebook(),
        "image/ui/menu/button_wide.png": button(296, 100),
        "image/ui/menu/switch_on.png": switch(True),
        "image/ui/menu/switch_off.png": switch(False),
        "image/ui/menu/slider_track.png": slider_track(),
        "image/ui/menu/slider_knob.png": slider_knob(),
        "image/ui/menu/banner.png": banner(),
        "image/ui/record/share_twitter.png": share("twitter"),
        "image/ui/record/share_facebook.png": share("facebook"),
        "image/ui/record/icon_unknown.png": unknown_icon(),
        "image/ui/story/more_below.png": more_below(),
    }
    for n in GOODS:
        out[f"image/ui/story/story_{n:02d}.png"] = story_picture(n)
        out[f"image/ui/story/story_mini_{n:02d}.png"] = story_mini(n)
    return out
