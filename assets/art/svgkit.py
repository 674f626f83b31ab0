"""Small helpers shared by the drawing scripts: colours and SVG snippets in
the game's flat style (one fill and one darker outline per shape)."""

INK = "#4A3A34"
CREAM = "#FFF4E0"
WOOD = "#C98B5A"
DARK_WOOD = "#8A5A3B"
ROSE = "#F6D5D0"
SAGE = "#B8D4B0"
SKY = "#BFE3F2"
CORAL = "#FF8A6B"
GOLD = "#F5C451"


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    """a moved t of the way to b."""
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(rgb(a), rgb(b)))


def outline(colour):
    """The darker outline colour of a shape of this fill: towards ink, never black."""
    return mix(colour, INK, 0.6)


def shade(colour, t=0.12):
    return mix(colour, INK, t)


def light(colour, t=0.35):
    return mix(colour, "#FFFFFF", t)


def document(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def style(fill, stroke=None, width=3.5, extra=""):
    stroke = outline(fill) if stroke is None and fill != "none" else stroke
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def rect(x, y, w, h, fill, r=8, stroke=None, width=3.5, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" {style(fill, stroke, width, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=3.5, extra=""):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {style(fill, stroke, width, extra)}/>'


def circle(cx, cy, r, fill, stroke=None, width=3.5, extra=""):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {style(fill, stroke, width, extra)}/>'


def path(d, fill, stroke=None, width=3.5, extra=""):
    return f'<path d="{d}" {style(fill, stroke, width, extra)}/>'


def line(d, colour, width=3.5, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def star(cx, cy, size, fill, stroke=None, width=1.5):
    """A soft four-pointed sparkle."""
    s, t = size, size * 0.28
    d = (f"M{cx},{cy - s} Q{cx + t},{cy - t} {cx + s},{cy} Q{cx + t},{cy + t} {cx},{cy + s} "
         f"Q{cx - t},{cy + t} {cx - s},{cy} Q{cx - t},{cy - t} {cx},{cy - s} Z")
    return path(d, fill, stroke if stroke else outline(fill), width)


def heart(cx, cy, s, fill):
    d = (f"M{cx},{cy + s * 0.9} C{cx - s * 1.6},{cy - s * 0.1} {cx - s * 0.8},{cy - s * 1.3} {cx},{cy - s * 0.45} "
         f"C{cx + s * 0.8},{cy - s * 1.3} {cx + s * 1.6},{cy - s * 0.1} {cx},{cy + s * 0.9} Z")
    return path(d, fill)


def write_all(out_dir, pictures):
    """pictures: data name ("image/room/bg01.png") -> SVG text, written as
    OUT_DIR/<name with .svg>; any other file (a layout) is written as named."""
    import os
    for name, svg in pictures.items():
        target = os.path.join(out_dir, name[:-4] + ".svg" if name.endswith(".png") else name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(svg)


def run(usage, pictures):
    """The command line of a drawing script: `--list` prints the data names
    of pictures(), OUT_DIR writes them there as SVG. Returns the exit status."""
    import sys
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    if sys.argv[1] == "--list":
        print("\n".join(sorted(pictures())))
        return 0
    write_all(sys.argv[1], pictures())
    return 0
