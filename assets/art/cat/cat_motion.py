"""The cats' animations: one timeline per cat with every named animation,
built from the cat's rig (where its parts turn) and its tempo.

Every animation starts and ends in a pose, sitting or lying, and keys every
moving part at both ends, so that any animation can follow any other without
a jump. Frames run at 30 a second."""

FPS = 30

# Parts the timeline moves, with their properties.
MOVING = {
    "pose": ("position",),
    "body": ("scale",),
    "head": ("position", "rotation"),
    "face": ("image",),
    "arm": ("position", "rotation", "scale"),
    "foot": ("position", "rotation"),
    "tail": ("rotation",),
    "zzz": ("visible", "position", "opacity"),
}


def fmt(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, tuple):
        return ",".join(fmt(v) for v in value)
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("-0", "") else "0"
    return str(value)


class Rig:
    """Rest values of the moving parts for the two poses."""

    def __init__(self, positions, face_images, body_height, body_width):
        self.pos = positions  # part name -> (x, y) in its parent's space
        self.face = face_images  # mood -> image path
        bh, bw = body_height, body_width
        sit = {
            ("pose", "position"): (0.0, 0.0),
            ("body", "scale"): (1.0, 1.0),
            ("head", "position"): self.pos["head"],
            ("head", "rotation"): 0.0,
            ("face", "image"): self.face["open"],
            ("arm", "position"): self.pos["arm"],
            ("arm", "rotation"): 0.0,
            ("arm", "scale"): (1.0, 1.0),
            ("foot", "position"): self.pos["foot"],
            ("foot", "rotation"): 0.0,
            ("tail", "rotation"): 0.0,
            ("zzz", "visible"): False,
            ("zzz", "position"): self.pos["zzz"],
            ("zzz", "opacity"): 255,
        }
        squash = 0.74
        drop = bh * (1 - squash)
        ax, ay = self.pos["arm"]
        fx, fy = self.pos["foot"]
        hx, hy = self.pos["head"]
        lie = dict(sit)
        lie.update({
            ("body", "scale"): (1.12, squash),
            ("head", "position"): (hx, hy - drop),
            ("arm", "position"): (ax * 1.12, ay * squash),
            ("arm", "scale"): (1.0, squash),
            ("foot", "position"): (fx * 1.12 + bw * 0.04, fy),
            ("tail", "rotation"): 28.0,
        })
        self.poses = {"sit": sit, "lie": lie}


class Animation:
    def __init__(self, name, length, start="sit", end=None):
        self.name = name
        self.length = length
        self.start = start
        self.end = end or start
        self.keys = []  # (node, property, frame, value, ease)
        self.events = []  # (node, frame, name)

    def key(self, node, prop, frame, value, ease="sineInOut"):
        self.keys.append((node, prop, min(frame, self.length - 1), value, ease))
        return self

    def event(self, node, frame, name):
        self.events.append((node, min(frame, self.length - 1), name))
        return self


def build_animations(rig, tempo, cries):
    """cries: animation name -> frames of its "cry" events."""
    t = lambda f: int(round(f * tempo))  # noqa: E731
    sit, lie = rig.poses["sit"], rig.poses["lie"]
    hx, hy = sit[("head", "position")]
    lhy = lie[("head", "position")][1]
    face = rig.face
    anims = []

    def breathe(a, start, end, pose, depth=0.02):
        sx, sy = rig.poses[pose][("body", "scale")]
        bx, by = rig.poses[pose][("head", "position")]
        step = max(1, (end - start) // 4)
        for k, f in enumerate(range(start, end, step)):
            up = k % 2 == 1
            a.key("body", "scale", f, (sx, sy * (1 + depth)) if up else (sx, sy))
            a.key("head", "position", f, (bx, by + (3 if up else 0)) if pose == "sit" else (bx, by + (2 if up else 0)))

    def blink(a, frame, back="open"):
        a.key("face", "image", frame, face["blink"], "step").key("face", "image", frame + 4, face[back], "step")

    def swish(a, start, end, amount, period, base=0.0):
        for k, f in enumerate(range(start, end, period)):
            a.key("tail", "rotation", f, base + (amount if k % 2 else -amount * 0.6))

    n = t(90)
    a = Animation("idol_normal", n)
    breathe(a, 0, n, "sit")
    blink(a, t(52))
    swish(a, t(10), n - t(10), 8, t(24))
    anims.append(a)

    n = t(75)
    a = Animation("idol_joy", n)
    a.key("face", "image", 0, face["happy"], "step").key("face", "image", n - t(14), face["open"], "step")
    for f, r in ((t(15), -8), (t(32), 8), (t(48), -6), (n - t(6), 0)):
        a.key("head", "rotation", f, float(r))
    for hop in (t(4), t(34)):
        a.key("pose", "position", hop, (0.0, 0.0), "quadOut").key("pose", "position", hop + t(7), (0.0, 16.0), "quadIn")
        a.key("pose", "position", hop + t(14), (0.0, 0.0))
    swish(a, t(4), n - t(8), 16, t(8))
    anims.append(a)

    n = t(105)
    a = Animation("idol_relax", n)
    a.key("face", "image", t(10), face["blink"], "step").key("face", "image", t(80), face["open"], "step")
    a.key("head", "rotation", t(30), 7.0).key("head", "rotation", t(80), 7.0)
    breathe(a, t(0), n, "sit", 0.015)
    swish(a, t(10), n - t(10), 6, t(30))
    anims.append(a)

    n = t(90)
    a = Animation("look_around", n)
    for f, r in ((t(20), -12), (t(40), -12), (t(60), 12), (t(75), 12), (n - t(4), 0)):
        a.key("head", "rotation", f, float(r))
    blink(a, t(46))
    swish(a, t(5), n - t(10), 10, t(20))
    anims.append(a)

    n = t(75)
    a = Animation("yawn", n)
    a.key("head", "position", t(20), (hx, hy + 8)).key("head", "position", t(45), (hx, hy + 8))
    a.key("head", "rotation", t(20), -5.0).key("head", "rotation", t(45), -5.0)
    a.key("face", "image", t(14), face["happy"], "step").key("face", "image", t(46), face["blink"], "step")
    a.key("face", "image", t(56), face["open"], "step")
    a.key("body", "scale", t(22), (1.0, 1.04)).key("body", "scale", t(48), (1.0, 1.0))
    anims.append(a)

    n = t(120)
    a = Animation("arm_grooming", n)
    a.key("arm", "rotation", t(18), -150.0)
    for k, f in enumerate(range(t(28), t(96), t(10))):
        a.key("arm", "rotation", f, -135.0 if k % 2 == 0 else -152.0)
    a.key("arm", "rotation", t(100), -150.0).key("arm", "rotation", n - t(6), 0.0)
    a.key("head", "rotation", t(18), -10.0).key("head", "rotation", t(100), -10.0)
    a.key("face", "image", t(20), face["blink"], "step").key("face", "image", t(100), face["open"], "step")
    a.event("arm", t(30), "grooming")
    anims.append(a)

    n = t(120)
    a = Animation("foot_grooming", n)
    fx, fy = sit[("foot", "position")]
    a.key("foot", "position", t(20), (fx + 28, fy + 56)).key("foot", "rotation", t(20), -60.0)
    a.key("foot", "position", t(100), (fx + 28, fy + 56)).key("foot", "rotation", t(100), -60.0)
    a.key("head", "position", t(20), (hx + 14, hy - 6)).key("head", "position", t(100), (hx + 14, hy - 6))
    for k, f in enumerate(range(t(20), t(101), t(10))):
        a.key("head", "rotation", f, 16.0 if k % 2 == 0 else 24.0)
    a.key("face", "image", t(22), face["blink"], "step").key("face", "image", t(100), face["open"], "step")
    a.event("foot", t(32), "grooming")
    anims.append(a)

    n = t(60)
    a = Animation("play", n)
    a.key("face", "image", 0, face["happy"], "step").key("face", "image", n - t(10), face["open"], "step")
    for swipe in (t(4), t(26)):
        a.key("arm", "rotation", swipe, 0.0, "quadOut").key("arm", "rotation", swipe + t(6), -100.0, "quadIn")
        a.key("arm", "rotation", swipe + t(14), 0.0)
    a.key("pose", "position", t(18), (0.0, 0.0), "quadOut").key("pose", "position", t(24), (0.0, 12.0), "quadIn")
    a.key("pose", "position", t(30), (0.0, 0.0))
    swish(a, 0, n - t(6), 20, t(6))
    anims.append(a)

    for name, end_face in (("lie_down", "open"), ("sleep_in", "sleep")):
        n = t(30)
        a = Animation(name, n, "sit", "lie")
        if end_face == "sleep":
            a.key("face", "image", t(16), face["blink"], "step").key("face", "image", n - 1, face["sleep"], "step")
        anims.append(a)
    for name, start_face in (("get_up", "open"), ("sleep_out", "sleep")):
        n = t(40)
        a = Animation(name, n, "lie", "sit")
        a.key("face", "image", 0, face[start_face], "step")
        if start_face == "sleep":
            a.key("face", "image", t(10), face["blink"], "step").key("face", "image", t(20), face["open"], "step")
        # Stretch up as the cat stands.
        a.key("body", "scale", t(30), (0.96, 1.06))
        a.key("head", "position", t(30), (hx, hy + 10))
        anims.append(a)

    n = t(120)
    a = Animation("relax_loop", n, "lie")
    breathe(a, 0, n, "lie", 0.02)
    blink(a, t(60))
    swish(a, t(10), n - t(10), 5, t(30), 28.0)
    anims.append(a)

    n = t(90)
    a = Animation("relax_tail", n, "lie")
    swish(a, t(4), n - t(8), 14, t(12), 28.0)
    a.key("head", "rotation", t(20), 6.0).key("head", "rotation", t(70), 6.0)
    anims.append(a)

    for name, length in (("sleep_loop", 150), ("sleep_joy", 120)):
        n = t(length)
        a = Animation(name, n, "lie")
        a.key("face", "image", 0, face["sleep"], "step")
        if name == "sleep_joy":
            a.key("face", "image", t(24), face["happy"], "step").key("face", "image", t(50), face["sleep"], "step")
            a.key("head", "rotation", t(24), -6.0).key("head", "rotation", t(60), 4.0)
        breathe(a, 0, n, "lie", 0.035)
        zx, zy = sit[("zzz", "position")]
        zy -= rig.poses["sit"][("head", "position")][1] - lhy
        a.key("zzz", "visible", 0, True, "step").key("zzz", "position", 0, (zx, zy)).key("zzz", "opacity", 0, 0)
        a.key("zzz", "opacity", t(20), 255).key("zzz", "position", n - 1, (zx + 20, zy + 50)).key("zzz", "opacity", n - 1, 0)
        anims.append(a)

    for a in anims:
        for frame in cries.get(a.name, ()):
            a.event("head", t(frame), "cry")
    return anims


def timeline_text(rig, anims):
    """The `timeline` section of the cat's layout file."""
    tracks = {node: [] for node in MOVING}
    events = {node: [] for node in MOVING}
    ranges = []
    first = 0
    for a in anims:
        last = first + a.length - 1
        ranges.append((a.name, first, last))
        explicit = {(node, prop, frame) for node, prop, frame, _, _ in a.keys}
        for pose, frame in ((a.start, 0), (a.end, a.length - 1)):
            for (node, prop), value in rig.poses[pose].items():
                if (node, prop, frame) not in explicit:
                    ease = "step" if prop in ("image", "visible") else "sineInOut"
                    tracks[node].append((first + frame, prop, value, ease))
        for node, prop, frame, value, ease in a.keys:
            tracks[node].append((first + frame, prop, value, ease))
        for node, frame, name in a.events:
            events[node].append((first + frame, name))
        first = last + 1
    lines = [f"timeline fps={FPS} duration={first - 1}"]
    lines += [f"  animation {name} {lo} {hi}" for name, lo, hi in ranges]
    for node in MOVING:
        lines.append(f"  track {node}")
        for frame, prop, value, ease in sorted(tracks[node], key=lambda k: (k[0], k[1])):
            lines.append(f"    key {frame} {prop}={fmt(value)} ease={ease}")
        for frame, name in sorted(events[node]):
            lines.append(f"    event {frame} {name}")
    return "\n".join(lines) + "\n"
