"""The pictures of one cat, drawn part by part so that the layout can move
them, back to front: tail, body, back foot, head, face (four looks), front arm.

All parts are drawn on one canvas, 400 wide, with the ground 430 down and the
cat's middle at x 200; each part keeps only its own box of that canvas.
`Part.pivot` is where the part turns (its anchor in the layout)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgkit import INK, circle, ellipse, light, line, mix, outline, path, shade  # noqa: E402

from cat_looks import BUILDS, TAILS  # noqa: E402

GROUND = 430
MID = 200
PINK = "#F4A6B4"
WHITE = "#FFFFFF"


class Part:
    def __init__(self, name, box, pivot, body):
        self.name = name
        self.box = box  # x, y, w, h on the canvas
        self.pivot = pivot  # canvas point
        self.body = body

    def svg(self):
        x, y, w, h = self.box
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" '
                f'viewBox="{x:.1f} {y:.1f} {w:.0f} {h:.0f}">\n{self.body}\n</svg>\n')

    def anchor(self):
        x, y, w, h = self.box
        return ((self.pivot[0] - x) / round(w), 1 - (self.pivot[1] - y) / round(h))


def quadratic(a, c, b, t):
    """The point at t (0..1) of the quadratic curve from a to b bent by c."""
    u = 1 - t
    return (u * u * a[0] + 2 * u * t * c[0] + t * t * b[0], u * u * a[1] + 2 * u * t * c[1] + t * t * b[1])


def to_root(point):
    """A canvas point in the cat root's space (y up, ground at 0)."""
    return (point[0] - MID, GROUND - point[1])


class CatDrawing:
    def __init__(self, look):
        self.look = look
        self.fur = look["fur"]
        self.marks = look["marks"]
        self.line = outline(self.fur) if self.fur not in ("#F7F3EE", "#F2E6D8", "#F3E3C3") else mix(self.fur, INK, 0.5)
        self.bw, self.bh, self.hw, self.hh, self.scale = BUILDS[look["build"]]
        self.body_top = GROUND - self.bh
        self.head_centre = (MID, self.body_top - self.hh * 0.30)
        self.belly = WHITE if look["pattern"] in ("tuxedo", "calico", "socks") else light(self.fur, 0.45)
        self.uid = 0

    # ---- helpers
    def clip(self, shape_d, inner):
        self.uid += 1
        cid = f"c{self.uid}"
        return f'<defs><clipPath id="{cid}"><path d="{shape_d}"/></clipPath></defs><g clip-path="url(#{cid})">{inner}</g>'

    def filled(self, d, fill=None, width=4):
        return path(d, fill or self.fur, self.line, width)

    def pattern_marks(self, box, kind):
        """Markings laid over a part, clipped to it by the caller."""
        x, y, w, h = box
        p = self.look["pattern"]
        m = self.marks
        out = []
        if p == "stripes":
            if kind == "body":
                for k in range(3):
                    yy = y + h * (0.25 + 0.2 * k)
                    out.append(line(f"M{x - 4},{yy:.0f} q{w * 0.18:.0f},{-10} {w * 0.3:.0f},4", m, 8))
                    out.append(line(f"M{x + w + 4},{yy:.0f} q{-w * 0.18:.0f},{-10} {-w * 0.3:.0f},4", m, 8))
            elif kind == "head":
                cx = x + w / 2
                for dx in (-16, 0, 16):
                    out.append(line(f"M{cx + dx:.0f},{y + h * 0.18:.0f} l0,{h * 0.16:.0f}", m, 7))
                out.append(line(f"M{x},{y + h * 0.55:.0f} l{w * 0.12:.0f},4 M{x + w},{y + h * 0.55:.0f} l{-w * 0.12:.0f},4", m, 6))
            elif kind == "tail":
                out.append(f'<g stroke="{m}" stroke-width="9">' + "".join(
                    f'<line x1="{x}" y1="{y + k * 26}" x2="{x + w}" y2="{y + k * 26 - 20}"/>' for k in range(1, int(h / 26) + 1)) + "</g>")
        elif p == "spots":
            r = 9
            # About one spot to every 45 x 45 px, so small parts are not crowded.
            for i in range(max(1, min(14, int(w * h / 2000)))):
                sx = x + (i * 37 % 97) / 97 * w
                sy = y + (i * 53 % 89) / 89 * h
                out.append(circle(sx, sy, r - (i % 3) * 2, m, stroke="none"))
        elif p == "calico":
            if kind == "body":
                out.append(ellipse(x + w * 0.25, y + h * 0.35, w * 0.3, h * 0.25, m, stroke="none"))
                out.append(ellipse(x + w * 0.85, y + h * 0.6, w * 0.25, h * 0.22, "#55505A", stroke="none"))
            elif kind == "head":
                out.append(ellipse(x + w * 0.22, y + h * 0.2, w * 0.28, h * 0.3, m, stroke="none"))
                out.append(ellipse(x + w * 0.82, y + h * 0.15, w * 0.22, h * 0.25, "#55505A", stroke="none"))
            elif kind == "tail":
                out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h * 0.5}" fill="{m}"/>')
        elif p == "points":
            if kind in ("tail", "arm", "foot"):
                out.append(f'<rect x="{x}" y="{y + h * (0.0 if kind == "tail" else 0.6)}" width="{w}" height="{h}" fill="{m}"/>')
            if kind == "head":
                cx, cy = self.head_centre
                out.append(ellipse(cx, cy + self.hh * 0.14, self.hw * 0.24, self.hh * 0.24, m, stroke="none", extra='opacity="0.85"'))
        elif p in ("tuxedo", "socks"):
            if kind in ("arm", "foot"):
                out.append(f'<rect x="{x}" y="{y + h * 0.65}" width="{w}" height="{h}" fill="{WHITE}"/>')
            if kind == "head" and p == "tuxedo":
                cx, cy = self.head_centre
                out.append(path(f"M{cx},{cy - self.hh * 0.1} L{cx + self.hw * 0.3},{cy + self.hh * 0.5} L{cx - self.hw * 0.3},{cy + self.hh * 0.5} Z",
                                WHITE, stroke="none"))
        return "".join(out)

    # ---- parts
    def body(self):
        bw, bh, top = self.bw, self.bh, self.body_top
        d = (f"M{MID - bw * 0.5:.1f},{GROUND - 4} C{MID - bw * 0.6:.1f},{GROUND - bh * 0.55:.1f} {MID - bw * 0.34:.1f},{top:.1f} {MID},{top:.1f} "
             f"C{MID + bw * 0.34:.1f},{top:.1f} {MID + bw * 0.6:.1f},{GROUND - bh * 0.55:.1f} {MID + bw * 0.5:.1f},{GROUND - 4} "
             f"Q{MID},{GROUND + 6} {MID - bw * 0.5:.1f},{GROUND - 4} Z")
        box = (MID - bw * 0.66, top - 8, bw * 1.32, bh + 22)
        inner = self.pattern_marks((MID - bw * 0.6, top, bw * 1.2, bh), "body")
        inner += ellipse(MID, GROUND - bh * 0.42, bw * 0.24, bh * 0.34, self.belly, stroke="none")
        if self.look["feature"] == "belly_patch":
            inner += ellipse(MID, GROUND - bh * 0.4, bw * 0.3, bh * 0.36, self.look["feature_colour"], stroke="none")
        # The one gentle shade: the lower sides a touch darker.
        inner += path(f"M{MID - bw * 0.6},{GROUND - bh * 0.3} Q{MID},{GROUND - bh * 0.05} {MID + bw * 0.6},{GROUND - bh * 0.3} L{MID + bw},{GROUND + 10} L{MID - bw},{GROUND + 10} Z",
                      shade(self.fur, 0.1), stroke="none", extra='opacity="0.6"')
        body = self.filled(d) + self.clip(d, inner) + path(d, "none", self.line, 4)
        # The right front paw stays on the body; the left one is the arm.
        paw_x = MID + bw * 0.18
        body += self.paw(paw_x, GROUND - 8, bw * 0.12)
        body += self.neck_feature()
        return Part("body", box, (MID, GROUND), body)

    def paw(self, x, y, r):
        fill = WHITE if self.look["pattern"] in ("tuxedo", "socks") else (self.marks if self.look["pattern"] == "points" else self.fur)
        return (ellipse(x, y, r, r * 0.7, fill, self.line, 3.5)
                + line(f"M{x - r * 0.3:.1f},{y - r * 0.2:.1f} l0,{r * 0.45:.1f} M{x + r * 0.3:.1f},{y - r * 0.2:.1f} l0,{r * 0.45:.1f}", self.line, 2))

    def neck_feature(self):
        f, c = self.look["feature"], self.look["feature_colour"]
        # Just below the chin, where the head leaves the body visible.
        y = self.body_top + self.hh * 0.2 + 4
        w = self.bw * 0.36
        if f in ("scarf", "bandana", "collar", "bell", "star_tag", "bow_tie"):
            band = path(f"M{MID - w},{y - 4} Q{MID},{y + 16} {MID + w},{y - 4} L{MID + w - 4},{y + 10} Q{MID},{y + 30} {MID - w + 4},{y + 10} Z", c, width=3)
            extra = ""
            if f == "scarf":
                extra = path(f"M{MID + w * 0.3},{y + 12} l14,50 l18,-6 l-10,-46 Z", c, width=3)
            elif f == "bandana":
                extra = path(f"M{MID - 26},{y + 14} L{MID + 26},{y + 14} L{MID},{y + 50} Z", c, width=3) + circle(MID, y + 28, 3, WHITE, stroke="none")
            elif f == "bell":
                extra = circle(MID, y + 26, 12, "#F5C451") + line(f"M{MID - 8},{y + 26} l16,0", outline("#F5C451"), 2)
            elif f == "star_tag":
                extra = path(self.star_d(MID, y + 28, 13), c, width=3)
            elif f == "bow_tie":
                band = ""
                extra = path(f"M{MID},{y + 10} L{MID - 26},{y - 4} L{MID - 26},{y + 24} Z M{MID},{y + 10} L{MID + 26},{y - 4} L{MID + 26},{y + 24} Z", c, width=3)
                extra += circle(MID, y + 10, 6, c)
            elif f == "collar":
                extra = circle(MID, y + 24, 8, "#F5C451")
            return band + extra
        return ""

    @staticmethod
    def star_d(cx, cy, r):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        return "M" + " L".join(pts) + " Z"

    def arm_geometry(self):
        shoulder = (MID - self.bw * 0.18, GROUND - self.bh * 0.62)
        return shoulder, GROUND - 8 - shoulder[1]

    def arm(self):
        (sx, sy), length = self.arm_geometry()
        r = self.bw * 0.12
        d = f"M{sx - r * 0.8:.1f},{sy} L{sx - r * 0.8:.1f},{sy + length:.1f} L{sx + r * 0.8:.1f},{sy + length:.1f} L{sx + r * 0.8:.1f},{sy} Z"
        inner = self.pattern_marks((sx - r, sy, 2 * r, length + r), "arm")
        body = self.filled(d, width=3.5) + self.clip(d, inner) + path(d, "none", self.line, 3.5)
        # Cover the outline where the arm joins the shoulder.
        body += ellipse(sx, sy + 2, r * 0.8 - 2, 6, self.fur, stroke="none")
        body += self.paw(sx, sy + length, r)
        box = (sx - r * 1.3, sy - 8, r * 2.6, length + r + 16)
        return Part("arm", box, (sx, sy), body)

    def foot(self):
        x, y = MID + self.bw * 0.42, GROUND - 10
        r = self.bw * 0.14
        d = f"M{x - r},{y} a{r},{r * 0.7} 0 1 0 {2 * r},0 a{r},{r * 0.7} 0 1 0 {-2 * r},0 Z"
        inner = self.pattern_marks((x - r, y - r, 2 * r, 2 * r), "foot")
        body = self.filled(d, width=3.5) + self.clip(d, inner) + path(d, "none", self.line, 3.5)
        box = (x - r - 6, y - r - 6, 2 * r + 12, 2 * r + 12)
        return Part("foot", box, (x - r * 0.6, y + r * 0.3), body)

    def tail(self):
        length, thick, curl = TAILS[self.look["tail"]]
        bx, by = MID + self.bw * 0.36, GROUND - 16
        tip = (bx + length * 0.55, by - length * 0.85)
        ctrl = (bx + length * 0.95, by - length * 0.1)
        back = (tip[0] - 30 * curl, tip[1] - 8 * curl)
        d = f"M{bx},{by} Q{ctrl[0]:.1f},{ctrl[1]:.1f} {tip[0]:.1f},{tip[1]:.1f} T{back[0]:.1f},{back[1]:.1f}"
        tip_colour = self.marks if self.look["pattern"] == "points" else self.fur
        body = line(d, self.line, thick + 8) + line(d, self.fur, thick)
        if self.look["pattern"] == "stripes":
            body += line(d, self.marks, thick, f'stroke-dasharray="10 16"')
        elif self.look["pattern"] in ("points", "calico"):
            body += line(d, self.marks, thick, f'stroke-dasharray="0 {length * 0.5:.0f} {length * 2:.0f}"')
        elif self.look["pattern"] == "spots":
            body += line(d, self.marks, thick * 0.5, 'stroke-dasharray="2 18"')
        if tip_colour != self.fur:
            body += circle(back[0], back[1], thick * 0.5, tip_colour, stroke="none")
        # The smooth second curve rises past both of its ends, so the picture
        # is framed around points of the drawn curve, not its end points.
        bend = (2 * tip[0] - ctrl[0], 2 * tip[1] - ctrl[1])
        points = [quadratic(a, c, b, t / 16) for a, c, b in (((bx, by), ctrl, tip), (tip, bend, back))
                  for t in range(17)]
        margin = thick / 2 + 12
        left = min(p[0] for p in points) - margin
        top = min(p[1] for p in points) - margin
        box = (left, top, max(p[0] for p in points) + margin - left, max(p[1] for p in points) + margin - top)
        return Part("tail", box, (bx, by), body)

    def head_shape(self):
        cx, cy = self.head_centre
        hw, hh = self.hw, self.hh
        return (f"M{cx - hw * 0.5:.1f},{cy:.1f} C{cx - hw * 0.5:.1f},{cy - hh * 0.5:.1f} {cx - hw * 0.25:.1f},{cy - hh * 0.52:.1f} {cx},{cy - hh * 0.52:.1f} "
                f"C{cx + hw * 0.25:.1f},{cy - hh * 0.52:.1f} {cx + hw * 0.5:.1f},{cy - hh * 0.5:.1f} {cx + hw * 0.5:.1f},{cy:.1f} "
                f"C{cx + hw * 0.52:.1f},{cy + hh * 0.4:.1f} {cx + hw * 0.25:.1f},{cy + hh * 0.5:.1f} {cx},{cy + hh * 0.5:.1f} "
                f"C{cx - hw * 0.25:.1f},{cy + hh * 0.5:.1f} {cx - hw * 0.52:.1f},{cy + hh * 0.4:.1f} {cx - hw * 0.5:.1f},{cy:.1f} Z")

    def ear(self, side, bent):
        cx, cy = self.head_centre
        hw, hh = self.hw, self.hh
        s = side
        base1 = (cx + s * hw * 0.12, cy - hh * 0.48)
        base2 = (cx + s * hw * 0.46, cy - hh * 0.2)
        tip = (cx + s * hw * 0.42, cy - hh * 0.78)
        if bent:
            tip = (cx + s * hw * 0.58, cy - hh * 0.52)
        d = f"M{base1[0]:.1f},{base1[1]:.1f} Q{tip[0] - s * 8:.1f},{tip[1]:.1f} {tip[0]:.1f},{tip[1]:.1f} Q{tip[0] + s * 4:.1f},{tip[1] + 10:.1f} {base2[0]:.1f},{base2[1]:.1f} Z"
        ear_fill = self.marks if self.look["pattern"] in ("points",) else self.fur
        if self.look["pattern"] == "calico":
            ear_fill = self.marks if side < 0 else "#55505A"
        inner_d = (f"M{base1[0] + s * 10:.1f},{base1[1] + 2:.1f} L{tip[0] - s * 4:.1f},{tip[1] + 14:.1f} "
                   f"L{base2[0] - s * 8:.1f},{base2[1] - 6:.1f} Z")
        return path(d, ear_fill, self.line, 4) + path(inner_d, PINK, stroke="none")

    def head(self):
        cx, cy = self.head_centre
        hw, hh = self.hw, self.hh
        f = self.look["feature"]
        d = self.head_shape()
        body = self.ear(-1, False) + self.ear(1, f == "bent_ear")
        if f == "tuft":
            body += path(f"M{cx - 10},{cy - hh * 0.48} q4,-30 14,-24 q-2,10 6,22 Z", self.fur, self.line, 3)
        if self.look["tail"] == "bushy" and f == "crown":
            # A long-coated cat: cheek ruffs stick out past the face.
            for s in (-1, 1):
                body += path(f"M{cx + s * hw * 0.42},{cy + hh * 0.05} l{s * 26},6 l{-s * 12},10 l{s * 16},10 l{-s * 30},6 Z", self.fur, self.line, 3)
        inner = self.pattern_marks((cx - hw * 0.5, cy - hh * 0.52, hw, hh), "head")
        muzzle = {"points": self.marks, "tuxedo": WHITE}.get(self.look["pattern"], light(self.fur, 0.3))
        inner += ellipse(cx, cy + hh * 0.26, hw * 0.3, hh * 0.2, muzzle, stroke="none", extra='opacity="0.8"')
        body += self.filled(d) + self.clip(d, inner) + path(d, "none", self.line, 4)
        if f == "ribbon" or f == "flower":
            x, y = cx + hw * 0.3, cy - hh * 0.42
            c = self.look["feature_colour"]
            if f == "ribbon":
                body += path(f"M{x},{y} l-22,-14 l0,28 Z M{x},{y} l22,-14 l0,28 Z", c, width=3) + circle(x, y, 6, c, width=3)
            else:
                body += "".join(circle(x + 11 * math.cos(a), y + 11 * math.sin(a), 8, c, width=2.5) for a in [k * 2 * math.pi / 5 for k in range(5)])
                body += circle(x, y, 6, "#F5C451", width=2)
        if f == "crown":
            x, y = cx, cy - hh * 0.5
            body += path(f"M{x - 26},{y + 4} L{x - 30},{y - 22} L{x - 14},{y - 8} L{x},{y - 28} L{x + 14},{y - 8} L{x + 30},{y - 22} L{x + 26},{y + 4} Z",
                         self.look["feature_colour"], width=3)
        box = (cx - hw * 0.75, cy - hh * 0.95, hw * 1.5, hh * 1.55)
        return Part("head", box, (cx, cy + hh * 0.45), body)

    def face(self, mood):
        """mood: open, blink, happy, sleep."""
        cx, cy = self.head_centre
        hw, hh = self.hw, self.hh
        eyes = self.look["eyes"]
        colours = eyes if isinstance(eyes, tuple) else (eyes, eyes)
        ex, ey, r = hw * 0.2, cy + hh * 0.02, hw * 0.085
        parts = []
        sleepy = self.look["feature"] == "sleepy_eyes"
        for s, colour in ((-1, colours[0]), (1, colours[1])):
            x = cx + s * ex
            if mood == "open":
                parts.append(circle(x, ey, r, colour, INK, 3))
                parts.append(circle(x, ey + r * 0.1, r * 0.55, INK, stroke="none"))
                parts.append(circle(x - r * 0.3, ey - r * 0.35, r * 0.28, WHITE, stroke="none"))
                if sleepy:
                    parts.append(path(f"M{x - r - 2},{ey - r - 2} L{x + r + 2},{ey - r - 2} L{x + r + 2},{ey - r * 0.1} Q{x},{ey - r * 0.4} {x - r - 2},{ey - r * 0.1} Z",
                                      self.fur, stroke="none"))
                    parts.append(line(f"M{x - r},{ey - r * 0.15} Q{x},{ey - r * 0.45} {x + r},{ey - r * 0.15}", INK, 3))
            elif mood == "happy":
                parts.append(line(f"M{x - r},{ey + r * 0.3} Q{x},{ey - r * 1.1} {x + r},{ey + r * 0.3}", INK, 4))
            else:
                # blink and sleep: closed, the lids curved down.
                parts.append(line(f"M{x - r},{ey} Q{x},{ey + r * (0.9 if mood == 'sleep' else 0.5)} {x + r},{ey}", INK, 4))
        if self.look["feature"] == "glasses":
            c = self.look["feature_colour"]
            for s in (-1, 1):
                parts.append(circle(cx + s * ex, ey, r * 1.5, "none", c, 3.5))
            parts.append(line(f"M{cx - ex + r * 1.5},{ey} L{cx + ex - r * 1.5},{ey}", c, 3.5))
        ny = cy + hh * 0.17
        parts.append(path(f"M{cx - 7},{ny - 4} L{cx + 7},{ny - 4} L{cx},{ny + 4} Z", PINK, mix(PINK, INK, 0.5), 2))
        if mood == "happy":
            parts.append(path(f"M{cx - 12},{ny + 8} Q{cx},{ny + 28} {cx + 12},{ny + 8} Z", "#E0706B", INK, 3))
        else:
            parts.append(line(f"M{cx},{ny + 4} q-6,9 -13,3 M{cx},{ny + 4} q6,9 13,3", INK, 3))
        for s in (-1, 1):
            parts.append(ellipse(cx + s * hw * 0.33, cy + hh * 0.2, hw * 0.06, hh * 0.035, PINK, stroke="none", extra='opacity="0.7"'))
            for k in (-1, 1):
                parts.append(line(f"M{cx + s * hw * 0.36},{ny + 2 + k * 5} l{s * hw * 0.16:.1f},{k * 5}", mix(self.fur, INK, 0.5), 1.8))
        box = (cx - hw * 0.56, cy - hh * 0.2, hw * 1.12, hh * 0.56)
        return Part("face", box, (cx, cy), "".join(parts))

    def parts(self):
        faces = {mood: self.face(mood) for mood in ("open", "blink", "happy", "sleep")}
        return [self.tail(), self.body(), self.foot(), self.head(), self.arm()], faces
