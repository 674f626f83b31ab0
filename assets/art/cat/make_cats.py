#!/usr/bin/env python3
"""Draws the 15 cats and writes what the game needs of each: the pictures of
its parts, its layout file with the timeline of its animations, and its
animation settings.

usage: make_cats.py --list       prints the data names it makes
       make_cats.py OUT_DIR      writes them below OUT_DIR (pictures as SVG)

Per cat number NN: image/cat/catNN/<part>.png, cs/common/catNN.csb,
setting/animation/catNN.xml; shared by all: image/cat/emotion.png and
image/cat/zzz.png. Looks are in cat_looks.py, motion in cat_motion.py,
behaviour in cat_behaviour.py.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))

import cat_behaviour  # noqa: E402
from cat_looks import CATS  # noqa: E402
from cat_motion import Rig, build_animations, fmt, timeline_text  # noqa: E402
from cat_parts import GROUND, CatDrawing, to_root  # noqa: E402
from svgkit import CORAL, document, heart, path, run  # noqa: E402

FACES = ("open", "blink", "happy", "sleep")


def shared_pictures():
    zzz = "".join(path(f"M{x},{y} l{s},0 l{-s},{s} l{s},0", "none", stroke="#7C8DB5", width=4)
                  for x, y, s in ((4, 34, 18), (28, 14, 14), (48, 2, 10)))
    return {
        "image/cat/emotion.png": document(60, 56, heart(30, 30, 22, CORAL)),
        "image/cat/zzz.png": document(64, 56, zzz),
    }


def picture_name(cat, part):
    return f"image/cat/cat{cat:02d}/{part}.png"


def layout_text(cat, drawing, parts, faces):
    look = CATS[cat]
    by_name = {p.name: p for p in parts}
    positions = {p.name: to_root(p.pivot) for p in parts}
    head = by_name["head"]
    hx0, hy0, _, hh_box = head.box
    fc = faces["open"].pivot
    face_pos = (fc[0] - hx0, round(hh_box) - (fc[1] - hy0))
    cx, cy = drawing.head_centre
    ear_top = cy - drawing.hh * 0.8
    positions["face"] = face_pos
    positions["zzz"] = to_root((cx + drawing.hw * 0.45, cy - drawing.hh * 0.55))
    rig = Rig(positions, {m: picture_name(cat, "face_" + m) for m in FACES}, drawing.bh, drawing.bw)
    anims = build_animations(rig, cat_behaviour.tempo(cat), cat_behaviour.cries(cat))

    def sprite(part, indent):
        ax, ay = part.anchor()
        x, y = positions[part.name]
        return f"{' ' * indent}sprite {part.name} image={picture_name(cat, part.name)} anchor={fmt(ax)},{fmt(ay)} position={fmt(x)},{fmt(y)}"

    width = max(drawing.bw, drawing.hw) * 1.05
    height = GROUND - ear_top
    fx, fy = face_pos
    lines = [
        f"# Cat {cat}: {look['build']} build, {look['pattern']} coat, {look['feature'].replace('_', ' ')}.",
        "# Drawn by make_cats.py; the game finds cat_root and its children by name.",
        f"node cat{cat:02d}",
        f"  node cat_root scale={fmt(drawing.scale)}",
        "    node pose",
    ]
    for part in parts:
        lines.append(sprite(part, 6))
        if part.name == "head":
            f = faces["open"]
            fax, fay = f.anchor()
            lines.append(f"        sprite face image={picture_name(cat, 'face_open')} anchor={fmt(fax)},{fmt(fay)} position={fmt(fx)},{fmt(fy)}")
    zx, zy = positions["zzz"]
    ex, ey = to_root((cx - drawing.hw * 0.42, ear_top + 6))
    dx, dy = to_root((cx + drawing.hw * 0.3, ear_top - 10))
    ox, oy = to_root((cx, ear_top - 8))
    lines += [
        f"    sprite zzz image=image/cat/zzz.png position={fmt(zx)},{fmt(zy)} visible=false",
        f"    sprite emotion image=image/cat/emotion.png position={fmt(ex)},{fmt(ey)} visible=false",
        f"    node dream_point position={fmt(dx)},{fmt(dy)}",
        f"    node dream_omen_point position={fmt(ox)},{fmt(oy)}",
        f"    node tap_area position={fmt(-width / 2)},0 size={fmt(width)},{fmt(height)}",
        "",
    ]
    return "\n".join(lines) + timeline_text(rig, anims)


def outputs():
    files = dict(shared_pictures())
    for cat, look in CATS.items():
        drawing = CatDrawing(look)
        parts, faces = drawing.parts()
        for part in parts:
            files[picture_name(cat, part.name)] = part.svg()
        for mood, face in faces.items():
            files[picture_name(cat, "face_" + mood)] = face.svg()
        files[f"cs/common/cat{cat:02d}.csb"] = layout_text(cat, drawing, parts, faces)
        files[f"setting/animation/cat{cat:02d}.xml"] = cat_behaviour.settings_xml(cat)
    return files


if __name__ == "__main__":
    sys.exit(run(__doc__, outputs))
