#!/usr/bin/env python3
"""Draws the room's pictures as SVG: the four room backgrounds, the eleven
windows, the fifteen goods, the effects, the counter board, the dream balloon
and omen and the twelve dream pictures.

usage: make_room_svgs.py --list       prints the data names of the pictures
       make_room_svgs.py OUT_DIR      writes OUT_DIR/<data name>.svg

The build renders each SVG to the PNG of its data name. The screen is
720 x 1280; the wall meets the floor 680 px from the top (600 up from the
bottom in the room's coordinates).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgkit import (CORAL, CREAM, DARK_WOOD, GOLD, INK, ROSE, SAGE, SKY, WOOD, circle, document, ellipse,  # noqa: E402
                    heart, light, line, mix, outline, path, rect, shade, run, star)

W, H = 720, 1280
HORIZON = 680

# ---------------------------------------------------------------- rooms
# (wall, wall pattern, floor, floor lines, skirting, kind of floor)
ROOMS = {
    1: (ROSE, "dots", WOOD, "planks"),
    2: (SAGE, "stripes", "#D9B48A", "planks"),
    3: (SKY, "diamonds", DARK_WOOD, "planks"),
    4: (CREAM, "stripes", "#D8D29A", "tatami"),
}


def staggered(x0, y0, dx, dy, margin):
    """Points of a pattern in rows, every other row shifted by half a step,
    down to `margin` above the floor."""
    for row in range(int((HORIZON - margin - y0) // dy) + 1):
        for col in range(int(W // dx) + 1):
            yield x0 + col * dx + (dx / 2 if row % 2 else 0), y0 + row * dy


def wall_pattern(kind, wall):
    dot = light(wall, 0.35)
    if kind == "dots":
        return "".join(circle(x, y, 6, dot, stroke="none") for x, y in staggered(40, 30, 80, 56, 40))
    if kind == "diamonds":
        return "".join(path(f"M{x},{y - 14} L{x + 10},{y} L{x},{y + 14} L{x - 10},{y} Z", dot, stroke="none")
                       for x, y in staggered(60, 50, 110, 70, 50))
    return "".join(rect(col * 64 + 20, 0, 24, HORIZON, dot, r=0, stroke="none") for col in range(12))


def floor_lines(kind, floor):
    seam = shade(floor, 0.25)
    out = []
    if kind == "planks":
        for i, y in enumerate(range(HORIZON + 60, H, 90)):
            out.append(line(f"M0,{y} L{W},{y}", seam, 3))
            for k in range(3):
                x = (i * 170 + k * 260) % W
                out.append(line(f"M{x},{y} L{x},{min(y + 90, H)}", seam, 3))
    else:
        # Tatami mats: pale straw with dark green borders.
        border = "#6F8A4E"
        for x, y, w, h in ((0, HORIZON + 20, 360, 300), (360, HORIZON + 20, 360, 300),
                           (0, HORIZON + 320, 240, 300), (240, HORIZON + 320, 240, 300), (480, HORIZON + 320, 240, 300)):
            out.append(rect(x + 4, y, w - 8, h, "none", r=4, stroke=border, width=10))
            for k in range(1, 12):
                out.append(line(f"M{x + 12},{y + k * h / 12:.0f} L{x + w - 12},{y + k * h / 12:.0f}", seam, 1.5))
    return "".join(out)


def background(wall, pattern, floor, kind):
    skirting = mix(floor, INK, 0.3)
    body = [
        rect(0, 0, W, HORIZON, wall, r=0, stroke="none"),
        wall_pattern(pattern, wall),
        # A gentle shade in the wall's upper corners: the one shade of the wall.
        path(f"M0,0 L{W},0 L{W},120 Q{W / 2},170 0,120 Z", shade(wall, 0.035), stroke="none"),
        rect(0, HORIZON, W, H - HORIZON, floor, r=0, stroke="none"),
        floor_lines(kind, floor),
        path(f"M0,{HORIZON} L{W},{HORIZON} L{W},{HORIZON + 80} Q{W / 2},{HORIZON + 40} 0,{HORIZON + 80} Z",
             shade(floor, 0.1), stroke="none"),
        rect(-10, HORIZON - 22, W + 20, 26, skirting, r=4, width=3),
    ]
    return document(W, H, "\n".join(body))


# ---------------------------------------------------------------- windows
WIN = 320


def window_frame(inner, shape="square", frame=CREAM):
    """A window 320 x 320: the view inside, the frame around it."""
    o = outline(WOOD)
    if shape == "round":
        clip = '<clipPath id="v"><circle cx="160" cy="150" r="128"/></clipPath>'
        border = (circle(160, 150, 128, "none", stroke=frame, width=22) + circle(160, 150, 140, "none", stroke=o, width=3.5)
                  + circle(160, 150, 117, "none", stroke=o, width=3))
        cross = line("M160,24 L160,276 M34,150 L286,150", frame, 10)
        sill = ""
    elif shape == "arch":
        clip = '<clipPath id="v"><path d="M40,300 L40,140 A120,120 0 0 1 280,140 L280,300 Z"/></clipPath>'
        border = path("M40,300 L40,140 A120,120 0 0 1 280,140 L280,300 Z", "none", stroke=frame, width=22) + \
            path("M28,306 L28,140 A132,132 0 0 1 292,140 L292,306 Z", "none", stroke=o, width=3.5)
        cross = line("M160,22 L160,300 M40,170 L280,170", frame, 10)
        sill = rect(14, 290, 292, 26, WOOD, r=8)
    else:
        clip = '<clipPath id="v"><rect x="30" y="20" width="260" height="270" rx="10"/></clipPath>'
        border = rect(30, 20, 260, 270, "none", r=10, stroke=frame, width=22) + \
            rect(18, 8, 284, 294, "none", r=16, stroke=o, width=3.5)
        cross = line("M160,20 L160,290 M30,155 L290,155", frame, 10)
        sill = rect(10, 284, 300, 28, WOOD, r=8)
    return document(WIN, WIN, f'<defs>{clip}</defs><g clip-path="url(#v)">{inner}</g>{cross}{border}{sill}')


def sky(colour, ground=None):
    parts = [rect(0, 0, WIN, WIN, colour, r=0, stroke="none")]
    if ground:
        parts.append(path(f"M0,240 Q80,200 160,230 Q240,260 320,215 L320,320 L0,320 Z", ground, stroke="none"))
    return "".join(parts)


def cloud(x, y, s):
    c = "#FFFFFF"
    return (ellipse(x, y, 34 * s, 18 * s, c, stroke="none") + circle(x - 14 * s, y - 10 * s, 16 * s, c, stroke="none")
            + circle(x + 12 * s, y - 14 * s, 20 * s, c, stroke="none"))


def curtains(colour):
    o = outline(colour)
    left = path("M20,14 L110,14 Q70,120 96,200 Q60,250 20,300 Z", colour, o)
    right = path("M300,14 L210,14 Q250,120 224,200 Q260,250 300,300 Z", colour, o)
    rod = rect(4, 4, 312, 14, DARK_WOOD, r=7, width=3)
    return left + right + rod


def window_picture(number):
    day = sky(SKY, SAGE) + cloud(100, 90, 1.0) + cloud(230, 140, 0.7)
    if number == 1:
        return window_frame(day)
    if number == 6:
        return window_frame(day + circle(240, 70, 26, GOLD, stroke="none"), "round")
    if number == 7:
        return window_frame(day, frame="#FFFFFF").replace("</svg>", curtains(CORAL) + "</svg>")
    if number == 8:
        night = sky("#3E4A78") + circle(220, 80, 30, "#FFF4C8", stroke="none") + circle(232, 72, 26, "#3E4A78", stroke="none")
        night += "".join(star(x, y, 6, "#FFF4C8", stroke="none") for x, y in ((70, 60), (120, 150), (260, 200), (90, 230)))
        return window_frame(night, "arch")
    if number == 9:
        sunset = sky("#FFC9A0") + circle(160, 210, 50, CORAL, stroke="none") + \
            path("M0,230 Q160,190 320,230 L320,320 L0,320 Z", "#C98B8B", stroke="none")
        return window_frame(sunset)
    if number == 10:
        sakura = sky("#E6F4FA") + "".join(circle(x, y, r, "#F7B8C8", stroke="none")
                                          for x, y, r in ((40, 60, 50), (110, 30, 44), (280, 90, 56), (250, 20, 40)))
        sakura += "".join(heart(x, y, 6, "#F49AB2") for x, y in ((150, 140), (200, 200), (90, 210), (230, 150)))
        return window_frame(sakura, "round")
    if number == 11:
        rain = sky("#A9B9C6") + cloud(110, 60, 1.2) + cloud(230, 80, 1.0)
        rain += "".join(line(f"M{x},{y} l-8,22", "#E6F0F6", 3) for x, y in
                        ((50, 120), (100, 170), (150, 130), (200, 190), (250, 140), (280, 220), (80, 240), (180, 250)))
        return window_frame(rain)
    if number == 12:
        snow = sky("#C9D6E8", "#FFFFFF") + "".join(circle(x, y, 6, "#FFFFFF", stroke="none") for x, y in
                                                   ((40, 50), (100, 110), (170, 60), (230, 130), (280, 70), (130, 190), (60, 170), (250, 200)))
        return window_frame(snow, "arch")
    if number == 13:
        sea = sky(SKY) + path("M0,200 L320,200 L320,320 L0,320 Z", "#6FB3D2", stroke="none")
        sea += "".join(line(f"M{x},{y} q10,-8 20,0 q10,8 20,0", "#FFFFFF", 3) for x, y in ((40, 230), (160, 260), (220, 225)))
        sea += path("M200,200 L230,150 L250,200 Z", "#FFFFFF", "#9AAFC0", 2)
        return window_frame(sea)
    if number == 14:
        hills = sky("#CFEAF2") + path("M0,200 Q70,120 150,200 Q230,110 320,190 L320,320 L0,320 Z", "#8FBF86", stroke="none")
        hills += "".join(circle(x, y, 9, GOLD, stroke="none") for x, y in ((60, 230), (120, 250), (250, 240)))
        return window_frame(hills, "round").replace("</svg>", curtains(SAGE) + "</svg>")
    if number == 15:
        stars = sky("#2E3560")
        stars += "".join(star(x, y, s, "#FFF4C8", stroke="none") for x, y, s in
                         ((60, 50, 7), (140, 90, 5), (230, 40, 8), (270, 140, 5), (90, 170, 6), (200, 200, 7), (50, 250, 5)))
        stars += line("M250,70 L150,150", "#FFF4C8", 3) + star(150, 150, 9, GOLD, stroke="none")
        return window_frame(stars, "arch")
    raise ValueError(number)


# ---------------------------------------------------------------- goods
# Each goods picture: (width, height, body). Its anchor in the room is the
# middle of its bottom edge, where it stands on the floor.

def g_cushion():
    c = CORAL
    body = ellipse(110, 92, 100, 44, c) + ellipse(110, 80, 70, 22, light(c, 0.25), stroke="none")
    body += circle(110, 82, 7, shade(c, 0.3), stroke="none")
    for x in (14, 206):
        body += circle(x, 92, 8, GOLD)
    return 220, 140, body


def g_box():
    c = "#D9A66B"
    o = outline(c)
    body = path("M20,60 L180,60 L180,170 L20,170 Z", c, o) + path("M20,60 L180,60 L160,80 L40,80 Z", shade(c, 0.25), o)
    body += path("M20,60 L0,30 L60,36 L80,60 Z", light(c, 0.15), o) + path("M180,60 L200,30 L140,36 L120,60 Z", light(c, 0.15), o)
    body += rect(80, 110, 40, 12, shade(c, 0.2), r=3, stroke="none")
    return 200, 176, body


def g_scratching_post():
    rope, base, top = "#E2C79A", WOOD, DARK_WOOD
    body = rect(10, 300, 150, 30, base, r=10) + rect(55, 60, 60, 245, rope, r=6)
    body += "".join(line(f"M57,{y} L113,{y + 8}", shade(rope, 0.3), 2.5) for y in range(75, 300, 16))
    body += rect(20, 40, 130, 26, top, r=10)
    # A toy ball hanging on a string from the top.
    body += line("M140,60 L140,150", INK, 2) + circle(140, 160, 12, CORAL)
    return 170, 336, body


def g_cat_tower():
    post, pad = "#E2C79A", "#B8A3D4"
    body = rect(20, 470, 190, 34, DARK_WOOD, r=12)
    body += rect(60, 120, 36, 360, post, r=6) + rect(150, 250, 36, 230, post, r=6)
    body += rect(10, 320, 210, 26, WOOD, r=10) + rect(110, 200, 120, 26, WOOD, r=10)
    body += path("M20,120 Q20,60 78,60 Q136,60 136,120 Z", pad) + ellipse(78, 120, 70, 16, shade(pad, 0.15))
    body += ellipse(78, 88, 26, 20, shade(pad, 0.5), stroke="none")
    body += line("M200,226 L200,290", INK, 2) + circle(200, 300, 11, GOLD)
    return 240, 510, body


def g_yarn():
    c = "#E78FA8"
    body = circle(60, 64, 48, c)
    for k in range(5):
        a = k * 36
        body += f'<ellipse cx="60" cy="64" rx="46" ry="16" transform="rotate({a} 60 64)" fill="none" stroke="{outline(c)}" stroke-width="2"/>'
    body += line("M100,90 Q130,110 150,100 Q170,90 176,108", outline(c), 3)
    return 184, 116, body


def g_fish_bowl():
    glass, water = "#DDF2FA", "#8CCBE6"
    body = ellipse(90, 150, 70, 20, shade(WOOD, 0.1))
    body += path("M40,30 Q-10,100 40,150 L140,150 Q190,100 140,30 Z", glass, "#7FA9BA")
    body += path("M22,80 Q90,70 158,80 Q172,110 140,150 L40,150 Q8,110 22,80 Z", water, stroke="none", extra='opacity="0.85"')
    body += path("M70,105 q20,-18 40,0 q-20,18 -40,0 Z M110,105 l14,-10 l0,20 Z", CORAL, width=2.5)
    body += circle(82, 103, 2.5, INK, stroke="none")
    body += circle(126, 82, 4, "#FFFFFF", stroke="none") + circle(118, 66, 3, "#FFFFFF", stroke="none")
    body += ellipse(90, 30, 52, 8, "none", stroke="#7FA9BA", width=3.5)
    return 180, 176, body


def g_bell():
    ribbon, bell = CORAL, GOLD
    body = line("M20,20 Q70,50 120,20", ribbon, 8) + path("M60,30 L50,60 L70,52 Z M80,30 L92,60 L72,52 Z", ribbon, width=2.5)
    body += circle(70, 92, 40, bell) + rect(40, 84, 60, 8, shade(bell, 0.2), r=4, stroke="none")
    body += circle(70, 104, 7, outline(bell), stroke="none") + line("M70,110 L70,126", outline(bell), 3)
    body += circle(56, 74, 8, light(bell, 0.6), stroke="none")
    return 140, 140, body


def g_mouse():
    c = "#BDB7B2"
    body = ellipse(70, 70, 52, 34, c) + circle(38, 44, 16, light(c, 0.2)) + circle(38, 44, 8, "#F4B8C0", stroke="none")
    body += circle(30, 72, 4, INK, stroke="none") + circle(18, 80, 5, "#F4B8C0", width=2)
    body += line("M122,72 Q150,60 158,84 Q164,104 176,96", outline(c), 3.5)
    return 184, 112, body


def g_plant():
    pot, leaf = CORAL, "#7FB069"
    body = path("M40,190 L140,190 L126,280 L54,280 Z", pot) + rect(32, 180, 116, 22, shade(pot, 0.15), r=6)
    for a, l in ((-60, 120), (-25, 150), (10, 140), (45, 120), (-90, 90), (75, 95)):
        t = math.radians(a - 90)
        x, y = 90 + l * math.cos(t), 185 + l * math.sin(t)
        body += path(f"M90,185 Q{(90 + x) / 2 - 26},{(185 + y) / 2} {x:.0f},{y:.0f} Q{(90 + x) / 2 + 26},{(185 + y) / 2} 90,185 Z",
                     leaf, width=3)
    return 180, 286, body


def g_kotatsu():
    quilt, top = "#E98F7D", WOOD
    body = path("M20,120 Q10,200 30,230 L250,230 Q270,200 260,120 Z", quilt)
    body += "".join(circle(x, y, 8, GOLD, stroke="none") for x, y in ((70, 170), (140, 190), (210, 165), (100, 215), (180, 218)))
    body += rect(0, 96, 280, 30, top, r=10) + path("M110,80 Q140,60 170,80 L170,96 L110,96 Z", "#FFB347")
    body += circle(140, 72, 6, "#7FB069", stroke="none")
    return 280, 240, body


def g_basket_bed():
    wicker, blanket = "#D9A66B", "#B8D4B0"
    body = ellipse(120, 110, 112, 48, wicker) + ellipse(120, 92, 92, 28, shade(wicker, 0.35))
    body += ellipse(110, 92, 74, 18, blanket, stroke="none")
    body += "".join(line(f"M{x},{100} Q{x + 10},{130} {x},{150}", shade(wicker, 0.3), 2.5) for x in range(30, 220, 24))
    return 240, 166, body


def g_wall_shelves():
    shelf, leg = WOOD, DARK_WOOD
    body = ""
    for x, y in ((10, 60), (110, 200), (20, 340)):
        body += rect(x, y, 130, 22, shelf, r=8) + path(f"M{x + 20},{y + 22} L{x + 30},{y + 50} L{x + 40},{y + 22} Z", leg, width=2.5)
    body += rect(0, 470, 200, 28, shelf, r=10) + rect(20, 498, 20, 12, leg, r=3) + rect(160, 498, 20, 12, leg, r=3)
    body += circle(60, 44, 14, CORAL) + path("M150,190 L190,190 L185,140 L155,140 Z", SKY) + circle(90, 454, 14, GOLD)
    return 220, 512, body


def g_sofa():
    c = SAGE
    body = rect(30, 20, 260, 120, c, r=40) + rect(0, 90, 60, 120, shade(c, 0.1), r=26) + rect(260, 90, 60, 120, shade(c, 0.1), r=26)
    body += rect(40, 120, 240, 80, light(c, 0.15), r=20) + rect(50, 200, 16, 24, DARK_WOOD, r=4) + rect(254, 200, 16, 24, DARK_WOOD, r=4)
    body += rect(190, 60, 70, 60, CORAL, r=18)
    return 320, 230, body


def g_feather_wand():
    stick = WOOD
    body = line("M20,200 Q60,120 120,60", outline(stick), 8) + line("M20,200 Q60,120 120,60", stick, 4)
    for a, c in ((-40, CORAL), (0, GOLD), (40, SKY)):
        body += f'<path d="M120,60 Q150,{10 + a / 4} 160,{-4 + a / 2} Q140,{30 + a / 3} 120,60 Z" {_plain(c)}/>'
    body += rect(0, 196, 120, 14, "#C4A27C", r=6, width=2.5)
    return 180, 216, body


def _plain(c):
    return f'fill="{c}" stroke="{outline(c)}" stroke-width="3" stroke-linejoin="round"'


def g_floor_lamp():
    shade_colour = "#FFE3A3"
    body = ellipse(80, 420, 60, 14, DARK_WOOD) + rect(74, 120, 12, 300, DARK_WOOD, r=4)
    body += path("M30,130 L130,130 L108,30 L52,30 Z", shade_colour) + ellipse(80, 150, 40, 14, "#FFF4C8", stroke="none",
                                                                              extra='opacity="0.7"')
    return 160, 440, body


GOODS = {
    1: g_cushion, 2: g_box, 3: g_scratching_post, 4: g_cat_tower, 5: g_yarn, 6: g_fish_bowl, 7: g_bell,
    8: g_mouse, 9: g_plant, 10: g_kotatsu, 11: g_basket_bed, 12: g_wall_shelves, 13: g_sofa, 14: g_feather_wand,
    15: g_floor_lamp,
}


def goods_picture(number):
    w, h, body = GOODS[number]()
    return document(w, h, body)


# ---------------------------------------------------------------- effects, board
def sparkle_picture(colour, size):
    s = size
    return document(2 * s + 4, 2 * s + 4, star(s + 2, s + 2, s, colour, stroke=outline(colour), width=1.5))


def cleaning_shine():
    """A soft band of light that sweeps the clean floor."""
    body = ('<defs><linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
            '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.7"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>'
            '</linearGradient></defs><path d="M60,0 L180,0 L120,400 L0,400 Z" fill="url(#g)"/>')
    return document(180, 400, body)


def boost_frame():
    """A warm golden glow around the edges of the screen while a boost runs."""
    body = ('<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#F5C451" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#F5C451" stop-opacity="0.55"/></radialGradient></defs>'
            f'<rect x="0" y="0" width="{W // 2}" height="{H // 2}" fill="url(#g)"/>')
    return document(W // 2, H // 2, body)


def board_picture():
    body = rect(6, 6, 428, 92, CREAM, r=30, stroke=WOOD, width=6) + rect(6, 90, 428, 8, shade(CREAM, 0.1), r=4, stroke="none")
    return document(440, 108, body)


def basket_picture():
    c = "#D9A66B"
    o = outline(c)
    body = path("M10,40 L94,40 L82,92 L22,92 Z", c, o) + rect(4, 32, 96, 16, shade(c, 0.15), r=8)
    body += "".join(line(f"M{x},48 L{x + 4},90", shade(c, 0.3), 2.5) for x in (30, 50, 70))
    body += line("M20,36 Q52,-6 84,36", o, 5)
    body += circle(40, 30, 13, "#E9A25F", width=2.5) + circle(62, 28, 12, "#BDB7B2", width=2.5)
    return document(104, 100, body)


# ---------------------------------------------------------------- dream
def balloon_picture():
    c = "#FFFFFF"
    o = "#B7A8C9"
    bumps = "".join(circle(120 + 100 * math.cos(a), 110 + 90 * math.sin(a), 34, c, o, 4)
                    for a in [k * math.pi / 6 for k in range(12)])
    body = bumps + ellipse(120, 110, 104, 94, c, stroke="none")
    body += circle(58, 232, 16, c, o, 4) + circle(30, 262, 9, c, o, 4)
    return document(240, 280, body)


def omen_picture():
    body = "".join(star(x, y, s, GOLD) for x, y, s in ((60, 60, 30), (24, 28, 12), (100, 26, 14)))
    return document(124, 96, body)


def dream_thought_dots():
    return document(96, 40, circle(16, 24, 10, "#FFFFFF", "#B7A8C9", 3) + circle(48, 20, 12, "#FFFFFF", "#B7A8C9", 3)
                    + circle(80, 16, 14, "#FFFFFF", "#B7A8C9", 3))


D = 160


def dream(body):
    return document(D, D, body)


def dream_pictures():
    fish = lambda x, y, s, c: path(f"M{x - 40 * s},{y} Q{x},{y - 30 * s} {x + 30 * s},{y} Q{x},{y + 30 * s} {x - 40 * s},{y} Z "  # noqa: E731
                                   f"M{x + 26 * s},{y} L{x + 50 * s},{y - 18 * s} L{x + 50 * s},{y + 18 * s} Z", c) + \
        circle(x - 22 * s, y - 4 * s, 4 * s, INK, stroke="none")
    pics = {
        "tsuna": rect(30, 60, 100, 60, "#C9D1D9", r=16) + ellipse(80, 62, 50, 14, "#F4A6A0") + rect(30, 84, 100, 8, SKY, r=2, stroke="none"),
        "sushi": ellipse(80, 104, 56, 26, "#FFFFFF") + path("M24,96 Q80,50 136,96 Q80,84 24,96 Z", "#F08A5D")
        + line("M50,84 L60,92 M80,78 L88,88 M108,82 L114,92", "#FFFFFF", 3),
        "steak": ellipse(80, 96, 64, 40, "#A0522D") + ellipse(80, 92, 48, 28, "#C46A3C", stroke="none")
        + circle(110, 66, 14, "#FFFFFF") + line("M120,56 L138,38", "#FFFFFF", 8),
        "mouse": g_mouse()[2],
        "fish": fish(80, 80, 1.3, "#8CCBE6"),
        "birds": "".join(circle(x, y, 22, c) + path(f"M{x - 6},{y + 2} q10,-16 22,-4 q-8,12 -22,4 Z", shade(c, 0.25), width=2.5)
                         + path(f"M{x - 22},{y - 4} l-12,4 l12,4 Z", GOLD, width=2) + circle(x - 10, y - 8, 3, INK, stroke="none")
                         for x, y, c in ((56, 60, SKY), (116, 84, CORAL), (60, 120, SAGE))),
        "kedama": "".join(circle(x, y, r, c) for x, y, r, c in ((60, 90, 36, "#E9A25F"), (108, 70, 28, "#BDB7B2"), (104, 118, 22, GOLD))),
        "hurin": path("M50,60 Q80,20 110,60 L110,80 L50,80 Z", "#DDF2FA", "#7FA9BA") + line("M80,80 L80,110", INK, 2)
        + rect(66, 110, 28, 40, "#F7B8C8", r=4) + line("M80,20 L80,34", INK, 2),
        "kotatsu": g_kotatsu()[2],
        "ninja": circle(80, 80, 50, "#4A4E69") + rect(30, 66, 100, 26, "#F3E3C3", r=12, stroke="none")
        + circle(62, 79, 6, INK, stroke="none") + circle(98, 79, 6, INK, stroke="none") + line("M130,70 L150,50 M130,80 L154,76", CORAL, 6),
        "houki": line("M40,30 L100,100", DARK_WOOD, 10) + path("M92,92 L140,150 L150,120 L110,80 Z", GOLD)
        + line("M110,110 L140,140 M120,100 L148,128", shade(GOLD, 0.4), 2.5),
        "roket": path("M80,14 Q112,50 104,110 L56,110 Q48,50 80,14 Z", "#FFFFFF", "#9AAFC0") + circle(80, 60, 12, SKY)
        + path("M56,90 L36,120 L58,110 Z M104,90 L124,120 L102,110 Z", CORAL) + path("M64,112 L80,150 L96,112 Z", GOLD),
    }
    out = {}
    for name, body in pics.items():
        if name in ("mouse", "kotatsu"):
            # Drawings made for another size: fit them into the picture.
            w, h = (184, 112) if name == "mouse" else (280, 240)
            s = 140 / max(w, h)
            body = f'<g transform="translate({(D - w * s) / 2:.1f},{(D - h * s) / 2:.1f}) scale({s:.3f})">{body}</g>'
        out[f"image_ext/dream/dream_{name}.png"] = dream(body)
    return out


def pictures():
    out = {}
    for n, (wall, pattern, floor, kind) in ROOMS.items():
        out[f"image/room/bg{n:02d}.png"] = background(wall, pattern, floor, kind)
    for n in (1,) + tuple(range(6, 16)):
        out[f"image/room/window{n:02d}.png"] = window_picture(n)
    for n in GOODS:
        out[f"image/room/goods{n:02d}.png"] = goods_picture(n)
    out["image/room/effect/sparkle.png"] = sparkle_picture("#FFFFFF", 22)
    out["image/room/effect/sparkle_gold.png"] = sparkle_picture(GOLD, 18)
    out["image/room/effect/shine.png"] = cleaning_shine()
    out["image/room/effect/boost_glow.png"] = boost_frame()
    out["image/room/board/board.png"] = board_picture()
    out["image/room/board/basket.png"] = basket_picture()
    out["image/dream/balloon.png"] = balloon_picture()
    out["image/dream/dots.png"] = dream_thought_dots()
    out["image/dream/omen.png"] = omen_picture()
    out.update(dream_pictures())
    return out


if __name__ == "__main__":
    sys.exit(run(__doc__, pictures))
