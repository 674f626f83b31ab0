#!/usr/bin/env python3
"""Assembles text/licence.txt, the credits' licence notices, from the Debian
copyright files of the packages this build uses, so the notices follow the
dependencies of the machine that builds the game.

usage: make_licence.py OUT PROJECT_NOTICE NAME=FILE...

Each NAME=FILE names a component and a file of it that the build used (a
library, a header, a font); the package owning FILE (dpkg-query -S) gives
/usr/share/doc/<package>/copyright. Every component must be found: a
missing one stops the build, so the credits never leave out a library.
The packaging's own stanzas (Files: debian/*), the packagers' comments and
the lists of source files are left out, and a licence text that several
packages share is printed once, at its first use.
"""
import os
import re
import subprocess
import sys


def fail(message):
    print(f"make_licence.py: {message}", file=sys.stderr)
    sys.exit(1)


def owning_package(path):
    real = os.path.realpath(path)
    # With a merged /usr, dpkg may know a library under /lib only.
    candidates = [path, real] + [p[4:] for p in (path, real) if p.startswith("/usr/lib/")]
    for candidate in candidates:
        result = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if result.returncode == 0 and result.stdout:
            return result.stdout.split(":", 1)[0].split(",")[0].strip()
    fail(f"no Debian package owns {path}")


def copyright_file(package):
    name = package.split(":")[0]
    path = f"/usr/share/doc/{name}/copyright"
    if not os.path.isfile(path):
        fail(f"{name} has no copyright file at {path}")
    return path


def paragraphs(text):
    return [p for p in re.split(r"\n\s*\n", text.strip("\n")) if p.strip()]


def is_packaging(paragraph):
    first = paragraph.lstrip().splitlines()[0]
    return first.startswith("Files:") and all(f.startswith("debian/") for f in first[6:].split())


def is_comment(paragraph):
    return paragraph.lstrip().startswith("Comment:")


def notice_lines(paragraph):
    """The paragraph as a reader needs it: without the list of source files
    a stanza covers, and with the format's " ." blank lines made blank."""
    lines = []
    skipping_files = False
    for raw in paragraph.splitlines():
        if raw.startswith(("Files:", "Files-Excluded:", "Format:")):
            skipping_files = True
            continue
        if skipping_files and raw.startswith((" ", "\t")):
            continue
        skipping_files = False
        lines.append("" if raw.strip() == "." else raw.rstrip())
    return "\n".join(lines).strip("\n")


def licence_key(paragraph):
    lines = paragraph.lstrip().splitlines()
    if lines[0].startswith("License:") and len(lines) > 1:
        return paragraph.strip()
    return None


def notices(name, path, seen):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read().replace("\t", "    ")
    kept = []
    for paragraph in paragraphs(text):
        if is_packaging(paragraph) or is_comment(paragraph):
            continue
        key = licence_key(paragraph)
        if key is not None:
            if key in seen:
                continue
            seen.add(key)
        text_of_notice = notice_lines(paragraph)
        if text_of_notice:
            kept.append(text_of_notice)
    rule = "=" * 40
    return f"{rule}\n{name}\n{rule}\n\n" + "\n\n".join(kept) + "\n"


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    out, project_notice, components = argv[1], argv[2], argv[3:]
    with open(project_notice, encoding="utf-8") as f:
        parts = [f.read().rstrip() + "\n"]
    seen = set()
    for component in components:
        name, _, path = component.partition("=")
        if not name or not path:
            fail(f"'{component}' is not NAME=FILE")
        if not os.path.exists(path):
            fail(f"{name}: {path} does not exist")
        parts.append(notices(name, copyright_file(owning_package(path)), seen))
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
