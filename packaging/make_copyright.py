#!/usr/bin/env python3
"""Writes the package's copyright file in Debian's machine-readable format
(copyright-format 1.0), from the same Debian copyright files as the game's
credits (assets/licence/make_licence.py), so the two never disagree.

usage: make_copyright.py OUT PROJECT_NOTICE +NAME=FILES... NAME=FILE...

NAME=FILE are the credits' components (a library, a header, a font and a
file of it the build used). +NAME=FILES says that the package carries
component NAME: FILES are the package's paths its notice covers (the game
itself for a library compiled into it). The game's own stanza
comes first (Files: *); a carried component adds its package's Files: *
Copyright and License, with the licence texts they name; the libraries and
fonts the game uses from their own packages are named in a comment. A carried
component whose copyright file is not in the machine-readable format stops
the build.
"""
import os
import sys
import textwrap

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "licence"))

from make_licence import copyright_file, fail, owning_package, paragraphs  # noqa: E402

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
# Until the project chooses a licence, the game itself is under none.
GAME_LICENCE = """License: all-rights-reserved
 The Velune developers have not chosen a licence for the game yet: until
 they do, all rights to it are reserved. The components below keep their
 own licences."""


def fields(paragraph):
    """A stanza's fields, each with its continuation lines, by name."""
    found, name = {}, None
    for line in paragraph.splitlines():
        if line[:1] in (" ", "\t") and name:
            found[name].append(line)
        elif ":" in line:
            name, _, value = line.partition(":")
            found[name] = [value.strip()]
    return found


def field_text(lines):
    return "\n".join([lines[0]] + [" " + l.strip() for l in lines[1:]])


def main_stanza(stanzas):
    for stanza in stanzas:
        if "*" in " ".join(stanza.get("Files", [""])).split():
            return stanza
    return None


def licence_names(expression):
    words = expression.replace("(", " ").replace(")", " ").replace(",", " ").split()
    return [w for w in words if w not in ("and", "or", "with", "exception")]


def notice_of(name, path, licences):
    """The Copyright lines and the License expression of a component's
    Files: * stanza; the texts of its licences go into `licences`."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read().replace("\t", "    ")
    if not text.startswith("Format:"):
        fail(f"{name}: {path} is not in the machine-readable format")
    stanzas = [fields(p) for p in paragraphs(text)]
    main = main_stanza(stanzas)
    if not main or "Copyright" not in main or "License" not in main:
        fail(f"{name}: {path} has no Files: * stanza with Copyright and License")
    licence = main["License"]
    for short in licence_names(licence[0]):
        if short in licences:
            continue
        standalone = [s for s in stanzas if "Files" not in s and s.get("License", [""])[0] == short]
        if len(licence) > 1:
            licences[short] = field_text(licence)
        elif standalone:
            licences[short] = field_text(["License: " + short] + standalone[0]["License"][1:])
        else:
            fail(f"{name}: {path} gives no text for the licence {short}")
    return [l.strip() for l in main["Copyright"] if l.strip()], licence[0]


def stanza(files, copyrights, licence, comment):
    lines = [f"Files: {files}", "Copyright: " + copyrights[0]] + [" " + c for c in copyrights[1:]]
    return "\n".join(lines + [f"License: {licence}", f"Comment: {comment}"])


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    out, notice = argv[1], argv[2]
    with open(notice, encoding="utf-8") as f:
        holder = next((l.strip() for l in f if l.startswith("Copyright (c) ")), None)
    if not holder:
        fail(f"{notice} has no line \"Copyright (c) YEAR HOLDER.\"")
    holder = holder[len("Copyright (c) "):].rstrip(".")
    carried = {}  # component -> the package's paths it covers
    components = []
    for argument in argv[3:]:
        name, _, value = argument.lstrip("+").partition("=")
        if not name or not value:
            fail(f"'{argument}' is not NAME=FILE or +NAME=FILES")
        if argument.startswith("+"):
            carried[name] = value
        else:
            components.append((name, value))
    licences, linked, covering = {}, [], {}
    for name, path in components:
        if not os.path.exists(path):
            fail(f"{name}: {path} does not exist")
        package = owning_package(path).split(":")[0]
        if name in carried:
            covering.setdefault(carried.pop(name), []).append((name, *notice_of(name, copyright_file(package), licences)))
        else:
            linked.append(f"{name} ({package})")
    if carried:
        fail("no component named " + ", ".join(carried))
    game = "all-rights-reserved"
    stanzas = [stanza("*", [holder], game, "The game.")]
    for files, notices in covering.items():
        names = [n for n, _, _ in notices]
        copyrights = [c for _, lines, _ in notices for c in lines]
        licence = " and ".join(l for _, _, l in notices)
        if files.startswith("usr/games/"):
            # The game's own code, with the components compiled into it.
            stanzas.append(stanza(files, [holder] + copyrights, f"{game} and {licence}",
                                  "The game, with " + " and ".join(names) + " compiled in."))
        else:
            stanzas.append(stanza(files, copyrights, licence, " and ".join(names) + "."))
    comment = textwrap.wrap("The game uses " + ", ".join(linked) + " from their own packages, whose copyright "
                            "files cover them; the game's credits show their notices too.", 72)
    header = "\n".join([f"Format: {FORMAT}", "Upstream-Name: Velune", "Comment: " + comment[0]] +
                       [" " + line for line in comment[1:]])
    parts = [header] + stanzas + [GAME_LICENCE] + [licences[k] for k in sorted(licences)]
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n\n".join(parts) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
