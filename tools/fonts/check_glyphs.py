#!/usr/bin/python3
"""Fails when a character of a localisation file has no glyph in the font that shows it.

Usage: check_glyphs.py --latin FONT --cjk FONT DATA_FOLDER. Loc_zh.txt is drawn with the CJK
font, every other file with the Latin font.
"""
import argparse
import pathlib
import sys

from fontTools.ttLib import TTFont


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--latin", required=True)
    parser.add_argument("--cjk", required=True)
    parser.add_argument("folder")
    args = parser.parse_args()

    cmaps = {name: set(TTFont(path, lazy=True).getBestCmap()) for name, path in
             (("latin", args.latin), ("cjk", args.cjk))}
    files = sorted(pathlib.Path(args.folder).glob("Loc_*.txt"))
    if len(files) < 6:
        print(f"check_glyphs: only {len(files)} localisation files in {args.folder}")
        return 1
    failures = 0
    for path in files:
        font = "cjk" if path.stem.lower() == "loc_zh" else "latin"
        text = path.read_text(encoding="utf-8")
        for number, line in enumerate(text.split("\n"), start=1):
            for ch in line:
                if ch not in "\t\r" and ord(ch) not in cmaps[font]:
                    print(f"{path.name}:{number}: U+{ord(ch):04X} {ch!r} has no glyph in the {font} font")
                    failures += 1
    print(f"check_glyphs: {len(files)} files, {failures} missing glyphs")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
