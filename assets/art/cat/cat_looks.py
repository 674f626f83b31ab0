"""How each of the 15 cats looks, by cat number: coat, pattern, build, eyes
and the one feature that tells it at a glance. The coat colours are those of
the cat's hairballs (art/kedama/make_hairball_svgs.py)."""

# Builds: body width, body height, head width, head height, layout scale.
BUILDS = {
    "kitten": (120, 110, 170, 146, 0.78),
    "slim": (124, 142, 176, 150, 0.95),
    "normal": (148, 140, 186, 156, 1.0),
    "fat": (236, 146, 200, 158, 1.02),
    "long": (136, 176, 180, 152, 0.98),
}

# Tails: length, thickness, curl (how far the tip bends back).
TAILS = {
    "long": (150, 22, 0.8),
    "short": (60, 24, 0.2),
    "bushy": (130, 40, 0.6),
    "curly": (120, 20, 1.4),
}

CATS = {
    1: dict(fur="#F3E3C3", marks="#E2C79A", pattern="solid", build="kitten", tail="curly",
            eyes="#6B8E5A", feature="ribbon", feature_colour="#F49AB2"),
    2: dict(fur="#BDB7B2", marks="#8F8984", pattern="solid", build="kitten", tail="short",
            eyes="#E0A63A", feature="bell", feature_colour="#E25B4B"),
    3: dict(fur="#E9A25F", marks="#C47A3A", pattern="stripes", build="normal", tail="long",
            eyes="#7FB069", feature="bent_ear", feature_colour=None),
    4: dict(fur="#55505A", marks="#F2EEE8", pattern="tuxedo", build="slim", tail="long",
            eyes="#F5C451", feature="bow_tie", feature_colour="#E25B4B"),
    5: dict(fur="#F7F3EE", marks="#E5DDD3", pattern="solid", build="normal", tail="long",
            eyes=("#6FB3D2", "#F5C451"), feature="scarf", feature_colour="#6FB3D2"),
    6: dict(fur="#A9825E", marks="#7E5C3F", pattern="stripes", build="fat", tail="short",
            eyes="#C9A227", feature="belly_patch", feature_colour="#F2E6D8"),
    7: dict(fur="#F2E6D8", marks="#E39A55", pattern="calico", build="fat", tail="long",
            eyes="#C98B5A", feature="flower", feature_colour="#FF8A6B"),
    8: dict(fur="#8E9AAB", marks="#6F7A8A", pattern="solid", build="fat", tail="bushy",
            eyes="#E8B84A", feature="sleepy_eyes", feature_colour=None),
    9: dict(fur="#EADBC4", marks="#6B4E3D", pattern="points", build="slim", tail="long",
            eyes="#5BA4D9", feature="collar", feature_colour="#8E6FB5"),
    10: dict(fur="#D9783F", marks="#B45A28", pattern="stripes", build="long", tail="long",
             eyes="#7FB069", feature="scarf", feature_colour="#7FB069"),
    11: dict(fur="#D8CFC6", marks="#5E5650", pattern="spots", build="kitten", tail="curly",
             eyes="#5BA4D9", feature="tuft", feature_colour=None),
    12: dict(fur="#C7C9CC", marks="#8C9096", pattern="stripes", build="normal", tail="long",
             eyes="#7FB069", feature="glasses", feature_colour="#8A5A3B"),
    13: dict(fur="#B59DB8", marks="#8E7592", pattern="solid", build="normal", tail="bushy",
             eyes="#F5C451", feature="crown", feature_colour="#F5C451"),
    14: dict(fur="#7D5A44", marks="#F2E6D8", pattern="socks", build="long", tail="short",
             eyes="#E8B84A", feature="bandana", feature_colour="#FF8A6B"),
    15: dict(fur="#D6A55A", marks="#8A5A3B", pattern="spots", build="slim", tail="bushy",
             eyes="#7FB069", feature="star_tag", feature_colour="#F5C451"),
}
