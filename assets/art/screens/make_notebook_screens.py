#!/usr/bin/env python3
"""Makes the content of the game menu, the record sheet and the diary: their
pictures (as SVG) and their layouts in every language.

usage: make_notebook_screens.py --list     prints the data names it makes
       make_notebook_screens.py OUT_DIR    writes them below OUT_DIR

The build renders each SVG to the PNG of its data name and copies the
layouts as they are.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from notebook_layouts import layouts  # noqa: E402
from notebook_pictures import pictures  # noqa: E402
from svgkit import run  # noqa: E402


def outputs():
    files = dict(pictures())
    files.update(layouts())
    return files


if __name__ == "__main__":
    sys.exit(run(__doc__, outputs))
