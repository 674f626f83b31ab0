#!/usr/bin/env python3
"""Writes the browser build's fallback font: the desktop's CJK fallback
(Debian's Noto Sans CJK, its first face, as the desktop opens it) cut down to
the characters the game's texts use, since the whole collection is 19 MB.

usage: make-fallback-font.py FONT OUT FOLDER...   (every text file below the folders)
Needs Debian's python3-fonttools (run with the system's python3).
"""
import os
import sys
import tempfile

from fontTools import subset

TEXT_FILES = (".txt", ".xml", ".csb", ".plist", ".json", ".tsv", ".cpp", ".h")


def characters(folders):
    found = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith(TEXT_FILES):
                    with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                        found.update(c for c in f.read() if ord(c) >= 0x80)
    return found


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    font, out, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    wanted = characters(folders)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write("".join(sorted(wanted)))
        text_file = f.name
    try:
        subset.main([font, "--font-number=0", f"--text-file={text_file}", "--layout-features=*",
                     "--no-hinting", f"--output-file={out}"])
    finally:
        os.unlink(text_file)
    return 0


if __name__ == "__main__":
    sys.exit(main())
