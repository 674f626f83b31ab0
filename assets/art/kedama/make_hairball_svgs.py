#!/usr/bin/env python3
"""Draws the hairball pictures as SVG: one per cat coat and variant, and the
three gold rare ones.

usage: make_hairball_svgs.py OUT_DIR

Writes kedamaNN_V.svg (cat number NN = 01..15, variant V = 1 round, 2 oval,
3 with a stray hair) and kedama_rare_V.svg. The build renders them to PNG
and packs them into the hairball atlas. Everything is derived from the table
below, so the pictures are the same on every machine.
"""
import math
import os
import sys

INK = (0x4A, 0x3A, 0x34)

# Coat of each cat, by cat number: main fur colour and the colour of its
# markings (stripes, patches, points), which shows as a few darker tufts.
COATS = {
    1: ("#F3E3C3", "#E2C79A"),   # cream kitten
    2: ("#BDB7B2", "#8F8984"),   # grey kitten
    3: ("#E9A25F", "#C47A3A"),   # orange tabby
    4: ("#55505A", "#F2EEE8"),   # tuxedo: black with white
    5: ("#F7F3EE", "#E5DDD3"),   # white
    6: ("#A9825E", "#7E5C3F"),   # brown tabby, fat
    7: ("#F2E6D8", "#E39A55"),   # calico
    8: ("#8E9AAB", "#6F7A8A"),   # blue-grey, fat
    9: ("#EADBC4", "#6B4E3D"),   # points
    10: ("#D9783F", "#B45A28"),  # ginger
    11: ("#D8CFC6", "#5E5650"),  # kitten with spots
    12: ("#C7C9CC", "#8C9096"),  # silver tabby
    13: ("#B59DB8", "#8E7592"),  # lilac
    14: ("#7D5A44", "#5C4030"),  # chocolate
    15: ("#D6A55A", "#8A5A3B"),  # spotted gold
}
GOLD = ("#F5C451", "#E0A63A")
SPARKLE = "#FFF4E0"

# Canvas of each variant: (width, height, body radius x, body radius y,
# centre y). Oval tufts are wider than tall; the stray hair needs headroom.
VARIANTS = {
    1: (44, 44, 17.0, 17.0, 22.0),
    2: (52, 40, 21.5, 14.5, 20.5),
    3: (44, 48, 17.0, 17.0, 26.0),
}
OUTLINE = 2.5


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(rgb(a), b))


def tuft_circles(cx, cy, rx, ry):
    """The fluffy body: a core ellipse ringed by small round tufts."""
    bumps = 17
    r = min(rx, ry) * 0.3
    shapes = [f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx - r * 0.6:.2f}" ry="{ry - r * 0.6:.2f}"/>']
    for i in range(bumps):
        a = 2 * math.pi * i / bumps + 0.2
        # Alternate tuft sizes a little so the edge looks like fur, not a gear.
        k = 1.0 if i % 2 == 0 else 0.82
        shapes.append(f'<circle cx="{cx + (rx - r) * math.cos(a):.2f}" cy="{cy + (ry - r) * math.sin(a):.2f}" r="{r * k:.2f}"/>')
    return "".join(shapes)


def fur_strokes(cx, cy, rx, ry, colour):
    """Short curved flicks of fur pointing outwards, in the markings colour."""
    marks = []
    for angle in (200, 250, 320, 20, 100, 150):
        a = math.radians(angle)
        x0, y0 = cx + 0.45 * rx * math.cos(a), cy + 0.45 * ry * math.sin(a)
        x1, y1 = cx + 0.75 * rx * math.cos(a + 0.25), cy + 0.75 * ry * math.sin(a + 0.25)
        bx, by = cx + 0.65 * rx * math.cos(a - 0.1), cy + 0.65 * ry * math.sin(a - 0.1)
        marks.append(f'<path d="M{x0:.2f},{y0:.2f} Q{bx:.2f},{by:.2f} {x1:.2f},{y1:.2f}"/>')
    return (f'<g fill="none" stroke="{colour}" stroke-width="1.8" stroke-linecap="round">'
            + "".join(marks) + "</g>")


def stray_hair(cx, cy, ry, outline):
    top = cy - ry
    return (f'<path d="M{cx + 1:.2f},{top + 3:.2f} c1,-5 6,-4 5,-8 c-0.3,-2 2,-3 4,-2" fill="none" '
            f'stroke="{outline}" stroke-width="1.8" stroke-linecap="round"/>')


def sparkle(x, y, size):
    s, t = size, size * 0.28
    return (f'<path d="M{x},{y - s} Q{x + t},{y - t} {x + s},{y} Q{x + t},{y + t} {x},{y + s} '
            f'Q{x - t},{y + t} {x - s},{y} Q{x - t},{y - t} {x},{y - s} Z" fill="{SPARKLE}" '
            f'stroke="#E0A63A" stroke-width="0.8"/>')


def hairball(fur, marks, variant, rare):
    w, h, rx, ry, cy = VARIANTS[variant]
    cx = w / 2
    outline = mix(fur, INK, 0.6)
    shade = mix(fur, INK, 0.12)
    body = tuft_circles(cx, cy, rx, ry)
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
        # The outline is the same shapes drawn fatter underneath.
        f'<g fill="{outline}" stroke="{outline}" stroke-width="{2 * OUTLINE}" stroke-linejoin="round">{body}</g>',
        f'<g fill="{fur}">{body}</g>',
        # One gentle shade: the lower half a touch darker.
        f'<ellipse cx="{cx:.2f}" cy="{cy + ry * 0.35:.2f}" rx="{rx * 0.75:.2f}" ry="{ry * 0.45:.2f}" fill="{shade}" opacity="0.6"/>',
        f'<ellipse cx="{cx - rx * 0.3:.2f}" cy="{cy - ry * 0.35:.2f}" rx="{rx * 0.32:.2f}" ry="{ry * 0.22:.2f}" fill="#FFFFFF" opacity="0.35"/>',
        fur_strokes(cx, cy, rx, ry, marks),
    ]
    if variant == 3:
        parts.append(stray_hair(cx, cy, ry, outline))
    if rare:
        parts.append(sparkle(cx + rx * 0.55, cy - ry * 0.5, 6.5))
        parts.append(sparkle(cx - rx * 0.55, cy + ry * 0.45, 3.5))
    parts.append("</svg>\n")
    return "\n".join(parts)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pictures = {}
    for cat, (fur, marks) in COATS.items():
        for variant in VARIANTS:
            pictures[f"kedama{cat:02d}_{variant}.svg"] = hairball(fur, marks, variant, False)
    for variant in VARIANTS:
        pictures[f"kedama_rare_{variant}.svg"] = hairball(GOLD[0], GOLD[1], variant, True)
    for name, svg in pictures.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(svg)
    return 0


if __name__ == "__main__":
    sys.exit(main())
