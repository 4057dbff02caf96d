#!/usr/bin/python3
"""Cuts the CJK font down to the characters the localisation files use, plus printable ASCII.

Run by the build whenever a localisation file changes; the result is committed so the game
runs without it. The output is byte-identical for the same input (no time stamp refresh).
"""
import argparse
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def characters(paths):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                chars.update(ch for ch in line if ch not in "\t\r\n")
    return chars


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--font", required=True, help="source font or collection (.ttc)")
    parser.add_argument("--index", type=int, default=0, help="font number inside a collection")
    parser.add_argument("--out", required=True)
    parser.add_argument("texts", nargs="+", help="localisation files")
    args = parser.parse_args()

    font = TTFont(args.font, fontNumber=args.index, recalcTimestamp=False, lazy=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters(args.texts)])
    subsetter.subset(font)

    missing = [c for c in characters(args.texts) if ord(c) not in font.getBestCmap()]
    if missing:
        print("subset_cjk: no glyph for " + " ".join(f"U+{ord(c):04X}" for c in sorted(missing)),
              file=sys.stderr)
    font.save(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
