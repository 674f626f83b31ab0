"""How each cat behaves: the animation settings file
setting/animation/catNN.xml, made from the cat's temperament.

The file has a start list (status 0 normal, 1 second status, 2 away) and
situation tables tried in order, the last of them matching every situation.
Within a list the group rates add up to 100."""
from xml.sax.saxutils import escape

# Voice type of each cat number: 0 kitten, 1 and 3 plain voices, 2 fat, 4 the
# odd one. Temperament follows the voice.
VOICE_TYPE = {1: 0, 2: 0, 3: 1, 4: 1, 5: 1, 6: 2, 7: 2, 8: 2, 9: 3, 10: 3, 11: 0, 12: 1, 13: 4, 14: 1, 15: 3}

# How often each kind of moment comes, when nothing in the room stands out.
TEMPERAMENTS = {
    # playful kittens: short naps, lots of play
    0: dict(normal=12, joy=16, play=22, look=10, yawn=4, relax_sit=6, arm=8, foot=4, relax=8, sleep=10),
    # even-tempered
    1: dict(normal=18, joy=12, play=6, look=12, yawn=8, relax_sit=10, arm=10, foot=6, relax=10, sleep=8),
    # big and sleepy
    2: dict(normal=14, joy=8, play=0, look=4, yawn=12, relax_sit=10, arm=6, foot=4, relax=18, sleep=24),
    # tidy and elegant: grooms a lot
    3: dict(normal=14, joy=8, play=4, look=12, yawn=4, relax_sit=10, arm=20, foot=14, relax=8, sleep=6),
    # chatty: cries whenever it can
    4: dict(normal=10, joy=26, play=8, look=8, yawn=6, relax_sit=16, arm=6, foot=4, relax=8, sleep=8),
}
# What each cat does more (or less) of than others of its temperament.
QUIRKS = {
    1: dict(play=1.5), 2: dict(joy=1.5), 3: dict(look=1.6), 4: dict(arm=1.5, foot=1.5), 5: {},
    6: dict(yawn=1.6), 7: dict(joy=1.6), 8: dict(sleep=1.5), 9: dict(relax_sit=1.6), 10: dict(look=1.5, play=2.0),
    11: dict(sleep=0.5, play=1.3), 12: dict(look=1.8), 13: dict(joy=1.3, relax_sit=1.3), 14: dict(relax=1.6),
    15: dict(play=2.0),
}
# How long loops last: percent chance of another pass.
LOOP_RATES = {0: (45, 55), 1: (60, 70), 2: (75, 85), 3: (65, 70), 4: (55, 65)}  # (relax, sleep)
# Frames (at the calm tempo) of the "cry" events of each crying animation.
CRIES = {
    0: {"idol_joy": (6, 34), "idol_relax": (20,), "sleep_joy": (28,)},
    1: {"idol_joy": (8,), "idol_relax": (24,), "sleep_joy": (30,)},
    2: {"idol_joy": (12,), "idol_relax": (30,), "sleep_joy": (36,)},
    3: {"idol_joy": (8, 40), "idol_relax": (40,), "sleep_joy": (30,)},
    4: {"idol_joy": (6, 26, 46), "idol_relax": (16, 60), "sleep_joy": (24, 70)},
}
TEMPO = {0: 0.85, 1: 1.0, 2: 1.25, 3: 1.1, 4: 0.95}

SINGLE = {  # group key -> (animation, emotion rate)
    "normal": ("idol_normal", 0), "joy": ("idol_joy", 80), "play": ("play", 50), "look": ("look_around", 0),
    "yawn": ("yawn", 0), "relax_sit": ("idol_relax", 40), "arm": ("arm_grooming", 0), "foot": ("foot_grooming", 0),
}


def cries(cat):
    return CRIES[VOICE_TYPE[cat]]


def tempo(cat):
    return TEMPO[VOICE_TYPE[cat]]


def to_hundred(weights):
    """Integer rates in the given proportions, adding up to exactly 100."""
    items = [(k, round(w * 10)) for k, w in weights.items() if w > 0]
    total = sum(w for _, w in items)
    rates = {k: w * 100 // total for k, w in items}
    rest = 100 - sum(rates.values())
    for k, _ in sorted(items, key=lambda kw: -kw[1])[:rest]:
        rates[k] += 1
    return rates


def el(name, value, indent):
    return f"{' ' * indent}<{name}>{escape(str(value))}</{name}>"


def anim(name, rate, emotion, indent):
    pad = " " * indent
    return (f"{pad}<anim>\n{el('rate', rate, indent + 2)}\n{el('emotionRate', emotion, indent + 2)}\n"
            f"{el('name', name, indent + 2)}\n{pad}</anim>")


def group(key, rate, voice, indent):
    """One animInfo: its own fields first, then its anims."""
    pad = " " * indent
    out = [f"{pad}<animInfo>", el("animInfoRate", rate, indent + 2)]
    relax_loop, sleep_loop = LOOP_RATES[voice]
    if key in SINGLE:
        name, emotion = SINGLE[key]
        out.append(anim(name, 100, emotion, indent + 2))
    elif key == "relax":
        # Lies down (the first anim, reached only first), stays, gets up.
        out += [el("loopContinueRate", relax_loop, indent + 2), el("outAnimName", "get_up", indent + 2),
                anim("lie_down", 0, 0, indent + 2), anim("relax_loop", 65, 0, indent + 2),
                anim("relax_tail", 35, 30, indent + 2)]
    elif key == "sleep":
        out += [el("loopContinueRate", sleep_loop, indent + 2), el("inAnimName", "sleep_in", indent + 2),
                el("outAnimName", "sleep_out", indent + 2), anim("sleep_loop", 70, 0, indent + 2),
                anim("sleep_joy", 30, 60, indent + 2)]
    else:
        raise KeyError(key)
    out.append(f"{pad}</animInfo>")
    return "\n".join(out)


def anim_info_list(weights, voice, indent):
    pad = " " * indent
    groups = [group(k, r, voice, indent + 2) for k, r in to_hundred(weights).items()]
    return f"{pad}<AnimInfoList>\n" + "\n".join(groups) + f"\n{pad}</AnimInfoList>"


def situations(base):
    """(comment, bounds, weights) of each table, the catch-all last."""
    def tilt(**factors):
        return {k: w * factors.get(k, 1.0) for k, w in base.items()}
    return [
        ("tapped a moment ago: glad of the attention", dict(lastTapTimeMax=5), tilt(joy=3, play=2, sleep=0, relax=0)),
        ("the floor is full of hairballs: plays with them and grooms", dict(hairballsMin=120),
         tilt(play=3, arm=2, foot=2, sleep=0.5)),
        ("left alone for three minutes: naps and lazes", dict(lastTapTimeMin=180), tilt(sleep=3, relax=2, yawn=2, play=0.3)),
        ("anything else", {}, base),
    ]


def settings_xml(cat):
    voice = VOICE_TYPE[cat]
    base = {k: w * QUIRKS[cat].get(k, 1.0) for k, w in TEMPERAMENTS[voice].items()}
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f"<!-- Cat {cat}: how it chooses what to do next. Drawn by make_cats.py. -->", "<catAnimation>",
             "  <start>", "    <!-- by status: normal, second status, away -->",
             "    <AnimInfoList>",
             group("normal", 100, voice, 6), group("relax", 100, voice, 6), group("sleep", 100, voice, 6),
             "    </AnimInfoList>", "  </start>"]
    for comment, bounds, weights in situations(base):
        lines.append(f"  <!-- {comment} -->")
        lines.append("  <table>")
        for field in ("hairballsMin", "hairballsMax", "lastTapTimeMin", "lastTapTimeMax"):
            lines.append(el(field, bounds.get(field, -1), 4))
        lines.append(anim_info_list(weights, voice, 4))
        lines.append("  </table>")
    lines.append("</catAnimation>")
    return "\n".join(lines) + "\n"
