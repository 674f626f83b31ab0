#!/usr/bin/env python3
"""Draws the number display's eleven glyphs as SVG, one file each, for the
atlas image/ui/number/digits.plist: digit01_01 ... digit10_10 are the digits
0 to 9 and digit11_11 the comma. Large, rounded and in the ink colour, with
a cream outline so they read over the room.

usage: make_digit_svgs.py OUT_DIR
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgkit import CREAM, INK, document  # noqa: E402

W, H = 40, 56


def glyph(char):
    y = 46 if char != "," else 30
    size = 52 if char != "," else 60
    return document(W, H, f"<text x=\"{W / 2}\" y=\"{y}\" font-family=\"'M PLUS 1'\" font-weight=\"800\" "
                          f"font-size=\"{size}\" fill=\"{INK}\" stroke=\"{CREAM}\" stroke-width=\"3\" "
                          f"paint-order=\"stroke\" text-anchor=\"middle\">{char}</text>")


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for i, char in enumerate("0123456789,", start=1):
        with open(os.path.join(argv[1], f"digit{i:02d}_{i:02d}.svg"), "w", encoding="utf-8") as f:
            f.write(glyph(char))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
