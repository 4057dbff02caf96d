#!/usr/bin/python3
"""Compares two frames written as "W H\\n" and RGBA rows (doorsworth-room-frame --raw,
bare-room-frame --raw) and fails when a colour channel differs by more than the tolerance.

Usage: compare_frames.py A B [tolerance, 2 by default]
"""

import sys

import numpy as np


def load(path):
    data = open(path, "rb").read()
    end = data.index(b"\n")
    w, h = (int(v) for v in data[:end].split())
    return np.frombuffer(data[end + 1:], dtype=np.uint8).reshape(h, w, 4).astype(np.int16)


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    a, b = load(sys.argv[1]), load(sys.argv[2])
    tolerance = int(sys.argv[3]) if len(sys.argv) == 4 else 2
    if a.shape != b.shape:
        print(f"frames differ in size: {a.shape} and {b.shape}", file=sys.stderr)
        return 1
    diff = np.abs(a[..., :3] - b[..., :3]).max(axis=2)
    over = int((diff > tolerance).sum())
    print(f"frames: largest difference {int(diff.max())} levels, {int((diff > 0).sum())} pixels "
          f"differ, {over} by more than {tolerance}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
