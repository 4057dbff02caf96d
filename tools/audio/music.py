#!/usr/bin/python3
"""The game's music: every tune written out here, rendered with a General MIDI soundfont
and cut into a seamless loop.

How a loop is cut: the tune is rendered dry three times back to back and the middle pass is
kept. Its first samples already carry the release tails of the pass before, which are the
same as the tails of its own last bars, so the end flows into the start without a click or
a gap. The loop length is a whole number of the synthesiser's 64-sample blocks, so every
pass is timed identically. The hall is added afterwards by circular convolution, so its
tail wraps round the join as well.

Usage: music.py [name ...]   (all tunes when none is named; see README.md)
"""

import os
import sys

import numpy as np

import audiolib as al
from compose import arpeggio, bass, blocks, drums, melody, shift, twin_below

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                   "Resources", "Audio", "Music")
TARGET_LUFS = -18.0
CEILING = al.from_db(-1.5)

# General MIDI programs (numbered from 0) and drum notes used below.
CELESTA, GLOCK, MUSIC_BOX, VIBES, XYLO, TUBULAR = 8, 9, 10, 11, 13, 14
HARPSICHORD, ORGAN = 6, 19
VIOLIN, CELLO, CONTRABASS, TREMOLO, PIZZ, HARP, TIMPANI = 40, 42, 43, 44, 45, 46, 47
STRINGS, SLOW_STRINGS, CHOIR = 48, 49, 52
TRUMPET, TUBA, HORN, BRASS = 56, 58, 60, 61
OBOE, BASSOON, CLARINET, FLUTE = 68, 70, 71, 73
KICK, SIDE_STICK, SNARE, CLAP, LOW_TOM, CLOSED_HAT, RIDE = 36, 37, 38, 39, 45, 42, 51
HI_WOOD, LOW_WOOD, TRIANGLE = 76, 77, 81


def menu():
    """Main menu: a music-box lullaby in D minor, a candle by the bed."""
    s = al.Song(90, 3)
    a = ["Dm", "Bb", "Gm", "A7", "Dm", "F", "Gm", "A7"]
    a2 = ["Dm", "Bb", "Gm", "A7", "Dm", "F", "A7", "Dm"]
    b = ["F", "C", "Dm", "A", "Bb", "F", "Gm", "A7"]
    bars = a + a2 + b + a2
    tune_a = ("A4:1 D5 F5 | E5:1.5 D5:.5 F5:1 | D5:2 Bb4:1 | A4:1 C#5 E5 | "
              "F5:1 E5:.5 F5:.5 A5:1 | G5:1 F5 C5 | Bb4:1 D5 G5 | E5:2 C#5:1 |")
    tune_a2 = ("A4:1 D5 F5 | E5:1.5 D5:.5 F5:1 | D5:2 Bb4:1 | A4:1 C#5 E5 | "
               "F5:1 A5 D6 | C6:1.5 A5:.5 F5:1 | E5:1 G5 C#5 | D5:3 |")
    tune_b = ("A5:1 C6 A5 | G5:1.5 E5:.5 C5:1 | F5:1 A5 F5 | E5:3 | "
              "D5:1 F5 Bb5 | A5:1.5 G5:.5 F5:1 | G5:1 Bb5 D5 | C#5:1 E5 A4 |")
    lead = (melody(tune_a, 3) + melody(tune_a2, 3, 24) + melody(tune_b, 3, 48)
            + melody(tune_a2, 3, 72))
    s.channel(0, MUSIC_BOX, 110)
    s.channel(1, CELESTA, 70, 40)
    s.channel(2, HARP, 80, 88)
    s.channel(3, SLOW_STRINGS, 45)
    s.add(0, lead, vel_scale=1.1)
    s.add(1, shift(lead[len(lead) // 2:], 0.5, -12, 0.6))  # a soft echo in the second half
    s.add(2, arpeggio(bars, 3, 3, step=0.5, order=(0, 2, 4, 2, 3, 2), vel=55))
    s.add(3, blocks(bars, 3, 3, vel=40, drop_root=True))
    return s, len(bars) * 3


def rooms1():
    """Rooms 1-8: tiptoeing down the first corridor, bassoon and pizzicato in E minor."""
    s = al.Song(100, 4)
    a = ["Em", "C", "Am", "B7", "Em", "C", "Am B7", "Em"]
    b = ["C", "G", "Am", "Em", "C", "D", "B7", "B7"]
    bars = a + a + b
    tune_a = ("E3:.5 r G3 r B3 r A3 G3 | E3:.5 r G3 r C4:1 r | A3:.5 r C4 r E4 D4 C4 B3 | "
              "A3:.5 G3 F#3:1 D#3 r | E3:.5 r G3 r B3 r A3 G3 | E3:.5 r G3 r C4 D4 E4:1 | "
              "C4:.5 B3 A3:1 F#3:.5 A3 D#4:1 | E4:1 B3 E3 r |")
    tune_b = ("G4:1 E4:.5 G4 C5:2 | B4:1 G4:.5 B4 D5:2 | C5:.5 B4 A4 G4 E4:2 | "
              "G4:1 F#4 E4:2 | E4:.5 G4 C5 E5 D5:1 C5 | D5:.5 C5 B4 A4 F#4:2 | "
              "D#5:1 B4 A4 F#4 | D#4:1 F#4 B4 r |")
    s.channel(0, BASSOON, 105)
    s.channel(1, CLARINET, 95, 50)
    s.channel(2, PIZZ, 90, 80)
    s.channel(3, GLOCK, 45, 30)
    s.channel(4, STRINGS, 40)
    s.add(0, melody(tune_a, 4, 0, 82))
    s.add(1, melody(tune_a, 4, 32, 72), transpose=12)
    s.add(1, melody(tune_b, 4, 64, 78))
    s.add(0, shift(melody(tune_b, 4, 64, 60), 0, -12))
    s.add(2, arpeggio(bars, 4, 2, step=1, order=(0, 2, 3, 2), vel=60, length=0.5))
    s.add(3, [(e[0], 0.5, e[2], 50) for e in arpeggio(bars, 4, 5, step=2, order=(2, 1))])
    s.add(4, blocks(b, 4, 3, vel=38), offset=64)
    return s, len(bars) * 4


def rooms2():
    """Rooms 9-16: the library wakes up; a clockwork harpsichord under clarinet and flute."""
    s = al.Song(120, 4)
    a = ["Am", "F", "Dm", "E", "Am", "F", "Dm E", "Am"]
    b = ["Dm", "Am", "E", "Am", "F", "C", "Dm", "E", "F", "Dm", "E", "E7"]
    bars = a + a + b
    tune_a = ("A4:1.5 C5:.5 E5:1 D5 | C5:1.5 A4:.5 F4:2 | D5:1 F5 E5:.5 D5 C5:1 | "
              "B4:3 G#4:1 | A4:.5 B4 C5 D5 E5:1 A5 | G5:.5 F5 E5 D5 C5:2 | "
              "D5:1 B4 E5 G#4 | A4:2 r |")
    tune_b = ("F5:1 E5 D5:2 | E5:1 C5 A4:2 | B4:1 C5:.5 D5 E5:2 | C5:1 B4:.5 A4 A4:2 | "
              "A5:1 G5:.5 F5 E5:1 F5 | G5:1 E5 C5:2 | D5:1 E5:.5 F5 A5:1 F5 | E5:3 r:1 | "
              "C5:1 A4 F5:2 | D5:1 F5 A5:2 | G#5:1 E5 B4:2 | D5:1 B4 G#4 E4 |")
    s.channel(0, CLARINET, 100)
    s.channel(1, FLUTE, 90, 44)
    s.channel(2, HARPSICHORD, 70, 84)
    s.channel(3, PIZZ, 95)
    s.channel(4, OBOE, 92, 70)
    s.add(0, melody(tune_a, 4, 0, 80))
    s.add(1, melody(tune_a, 4, 32, 74), transpose=12)
    s.add(0, shift(melody(tune_a, 4, 32, 55), 0.0, 0))
    s.add(4, melody(tune_b, 4, 64, 80))
    s.add(2, arpeggio(bars, 4, 4, step=0.5, order=(0, 1, 2, 3, 2, 1), vel=50))
    s.add(3, bass(bars, 4, 2, ((0, 1, 0), (1, 1, 5), (2, 1, 8), (3, 1, 5)), vel=70))
    s.channel(9, 0, 60)
    s.add(9, drums({CLOSED_HAT: "..o...o...o...o.", SIDE_STICK: "........o......."},
                   len(bars), 4))
    return s, len(bars) * 4


def rooms3():
    """Rooms 17-24: the portrait gallery at midnight; trembling strings, a celesta that
    knows a secret, the choir of the paintings."""
    s = al.Song(125, 4)
    a = ["Cm", "Ab", "Fm", "G", "Cm", "Ab", "Fm G", "Cm"]
    b = ["Ab", "Eb", "Fm", "Cm", "Db", "Ab", "G", "G7"]
    tag = ["Cm", "Ab", "Fm", "G"]
    bars = a + b + a + tag
    tune_a = ("G5:1 Eb5 C5 D5 | Eb5:1.5 D5:.5 C5:2 | F5:1 Ab5 G5 F5 | D5:3 B4:1 | "
              "C5:1 G5 C6 Bb5 | Ab5:1 G5 Eb5:2 | F5:1 Eb5 D5 B4 | C5:2 r |")
    tune_b = ("C5:2 Eb5 | Bb4:2 G4 | Ab4:1 C5 F5:2 | Eb5:2 C5 | F5:2 Ab5 | Eb5:2 C5 | "
              "D5:1 F5 B4:2 | D5:2 G4 |")
    s.channel(0, CELESTA, 110)
    s.channel(1, TREMOLO, 60)
    s.channel(2, CELLO, 90, 50)
    s.channel(3, CHOIR, 70)
    s.channel(4, FLUTE, 85, 80)
    s.channel(5, TIMPANI, 80)
    s.channel(6, VIBES, 75, 90)
    s.add(0, melody(tune_a, 4, 0, 85))
    s.add(4, melody(tune_b, 4, 32, 80))
    s.add(3, blocks(b, 4, 4, vel=50), offset=32)
    s.add(6, melody(tune_a, 4, 64, 80), transpose=-12)
    s.add(0, melody(tune_a, 4, 64, 70))
    s.add(1, blocks(bars, 4, 3, vel=45, drop_root=True))
    s.add(2, arpeggio(bars, 4, 2, step=0.5, order=(0, 0, 2, 0, 1, 0, 2, 4), vel=62))
    s.add(5, bass(bars, 4, 2, ((0, 1, 0),), vel=70))
    return s, len(bars) * 4


def rooms4():
    """Rooms 25-32: the attic stairs, something is following; a running string ostinato,
    organ and drums, still more adventure than dread."""
    s = al.Song(150, 4)
    a = ["Dm", "Dm", "Bb", "A", "Dm", "Dm", "Gm", "A"]
    b = ["Gm", "Dm", "Gm", "A", "Bb", "F", "Gm", "A7"]
    tag = ["Dm", "Bb", "Gm", "A"]
    bars = a + b + a + b + tag
    tune_a = ("D5:1 F5 A5 F5 | G5:1 F5 E5 D5 | F5:1 D5 Bb4 D5 | C#5:2 A4 | "
              "D5:1 A5 D6 C6 | Bb5:1 A5 G5 F5 | G5:1 Bb5 D5 G5 | E5:2 C#5:1 A4 |")
    tune_b = ("Bb5:2 A5:1 G5 | A5:2 F5:1 D5 | G5:1 A5 Bb5 D6 | C#6:3 A5:1 | "
              "D6:1 C6 Bb5 A5 | C6:1 A5 F5:2 | G5:1 Bb5 E5 G5 | C#5:1 E5 G5 A5 |")
    s.channel(0, STRINGS, 100)
    s.channel(1, CONTRABASS, 100, 60)
    s.channel(2, ORGAN, 55, 70)
    s.channel(3, BRASS, 80, 50)
    s.channel(4, XYLO, 70, 90)
    s.channel(5, TIMPANI, 90)
    s.add(0, melody(tune_a, 4, 0, 78))
    s.add(0, melody(tune_b, 4, 32, 82))
    s.add(3, melody(tune_a, 4, 64, 70), transpose=-12)
    s.add(0, melody(tune_a, 4, 64, 70))
    s.add(0, melody(tune_b, 4, 96, 88))
    s.add(4, melody(tune_b, 4, 96, 60))
    s.add(1, arpeggio(bars, 4, 2, step=0.5, order=(0, 0, 2, 0, 3, 0, 2, 1), vel=70))
    s.add(2, blocks(bars, 4, 4, hits=(0, 2.5), length=1.0, vel=50))
    s.add(5, bass(bars, 4, 2, ((0, 1, 0), (2, 1, 5)), vel=80))
    s.channel(9, 0, 70)
    s.add(9, drums({KICK: "x.......o.......", CLOSED_HAT: "o.o.o.o.o.o.o.o.",
                    LOW_TOM: "..............o."}, len(bars), 4))
    return s, len(bars) * 4


def boss_skull():
    """Tutorial boss, the Skull: a rattling bone dance for xylophone and tuba."""
    s = al.Song(150, 4)
    a = ["Em", "B7", "B7", "Em", "Em", "B7", "Am B7", "Em"]
    b = ["Am", "Em", "B7", "Em", "Am", "Em", "B7", "B7"]
    bars = a + b + a + b
    tune_a = ("E5:.5 r B4 r E5 F#5 G5:1 | F#5:.5 r D#5 r B4:1 r | "
              "A5:.5 G5 F#5 E5 D#5 E5 F#5:1 | G5:.5 r E5 r B4:1 r | "
              "E5:.5 G5 B5 G5 E5 G5 B5:1 | A5:.5 F#5 D#5 F#5 A5:1 r | "
              "C6:.5 B5 A5 G5 F#5 E5 D#5:1 | E5:1 B4 E5 r |")
    tune_b = ("C5:.5 E5 A5:1 G5:.5 F#5 E5:1 | B4:.5 E5 G5:1 F#5:.5 E5 D#5:1 | "
              "F#5:1 A5 B5 A5 | G5:1 E5 B4 r | A5:.5 r A5 r C6:1 A5 | "
              "G5:.5 r G5 r B5:1 G5 | F#5:.5 G5 A5 B5 C6 B5 A5 F#5 | D#5:1 F#5 B4 r |")
    s.channel(0, XYLO, 110)
    s.channel(1, TUBA, 100)
    s.channel(2, BASSOON, 80, 40)
    s.channel(3, PIZZ, 70, 90)
    s.add(0, melody(tune_a, 4, 0, 90) + melody(tune_b, 4, 32, 90))
    s.add(0, melody(tune_a, 4, 64, 85) + melody(tune_b, 4, 96, 85))
    s.add(2, melody(tune_a, 4, 64, 70) + melody(tune_b, 4, 96, 70), transpose=-12)
    s.add(1, bass(bars, 4, 1, ((0, .5, 0), (1, .5, 5), (2, .5, 0), (3, .5, 5)), vel=80))
    s.add(3, blocks(bars, 4, 4, hits=(1, 3), length=0.4, vel=55))
    s.channel(9, 0, 80)
    s.add(9, drums({HI_WOOD: "..x...x...x.o.x.", LOW_WOOD: "x.......x.o.....",
                    KICK: "o.......o......."}, len(bars), 4))
    return s, len(bars) * 4


def boss_knight():
    """Level 1 boss, the Knight: a brass march with timpani, a tin-can of bravado."""
    s = al.Song(100, 4)
    a = ["Gm", "Eb", "Cm", "D", "Gm", "Eb", "Cm D", "Gm"]
    b = ["Bb", "F", "Gm", "D", "Eb", "Bb", "Cm", "D7"]
    bars = a + b + a
    tune_a = ("G4:1.5 G4:.5 Bb4:1 D5 | Eb5:1.5 D5:.5 C5:1 Bb4 | C5:1 Eb5 G5:1.5 F5:.5 | "
              "D5:2 A4:1 F#4 | G4:1.5 G4:.5 Bb4:1 D5 | G5:1.5 F5:.5 Eb5:1 D5 | "
              "C5:1 Eb5 D5 F#4 | G4:2 r |")
    tune_b = ("D5:1 F5 Bb5:2 | A5:1.5 G5:.5 F5:2 | G5:1 F5:.5 Eb5 D5:1 Bb4 | A4:2 D5 | "
              "Eb5:1 G5 Bb5:1.5 G5:.5 | F5:1 D5 Bb4:2 | C5:1 Eb5 G5 Eb5 | F#5:1 A5 D5 C5 |")
    s.channel(0, HORN, 110)
    s.channel(1, BRASS, 85, 80)
    s.channel(2, TRUMPET, 80, 40)
    s.channel(3, TIMPANI, 100)
    s.channel(4, STRINGS, 70)
    s.channel(5, TUBA, 90)
    s.add(0, melody(tune_a, 4, 0, 85))
    s.add(2, melody(tune_b, 4, 32, 80))
    s.add(0, melody(tune_b, 4, 32, 65), transpose=-12)
    s.add(0, melody(tune_a, 4, 64, 90))
    s.add(2, melody(tune_a, 4, 64, 70), transpose=12)
    s.add(1, blocks(bars, 4, 3, hits=(0, 1.5, 2), length=0.45, vel=60, drop_root=True))
    s.add(4, blocks(bars, 4, 4, vel=45))
    s.add(5, bass(bars, 4, 1, ((0, 1, 0), (2, 1, 5)), vel=80))
    s.add(3, bass(bars, 4, 2, ((0, .5, 0), (2, .5, 5), (3.5, .25, 0)), vel=85))
    s.channel(9, 0, 75)
    s.add(9, drums({SNARE: "x..o.ox.x..o.oox", KICK: "x.......x......."}, len(bars), 4))
    return s, len(bars) * 4


def boss_bear():
    """Level 2 boss, the Bear: big soft paws in F minor, tuba and bassoon stomping, a horn
    that smells honey."""
    s = al.Song(90, 4)
    a = ["Fm", "Fm", "Bbm", "C", "Fm", "Db", "Bbm C", "Fm"]
    b = ["Db", "Ab", "Bbm", "C", "Db", "Ab", "Bbm", "C7"]
    bars = a + b + a
    tune_a = ("F3:1.5 Ab3:.5 C4:1 Ab3 | G3:1 F3 E3 C3 | Db4:1.5 C4:.5 Bb3:1 F3 | "
              "E3:2 G3:1 C3 | F3:1.5 Ab3:.5 C4:1 F4 | Eb4:1 Db4 C4 Ab3 | "
              "Bb3:1 Db4 C4 E3 | F3:2 r |")
    tune_b = ("F4:1 Ab4 Db5:2 | C5:1 Eb5 Ab4:2 | Bb4:1 Db5 F5 Db5 | C5:2 E4 | "
              "Ab4:1 F4 Db5:1.5 C5:.5 | Eb5:1 C5 Ab4:2 | Db5:1 Bb4 F4 Bb4 | G4:1 E4 Bb4 C5 |")
    s.channel(0, BASSOON, 115)
    s.channel(1, TUBA, 95)
    s.channel(2, HORN, 100, 70)
    s.channel(3, PIZZ, 80, 40)
    s.channel(4, TIMPANI, 100)
    s.channel(5, SLOW_STRINGS, 55)
    s.add(0, melody(tune_a, 4, 0, 90))
    s.add(1, melody(tune_a, 4, 0, 70), transpose=-12)
    s.add(2, melody(tune_b, 4, 32, 80))
    s.add(5, blocks(b, 4, 3, vel=50), offset=32)
    s.add(0, melody(tune_a, 4, 64, 95))
    s.add(2, melody(tune_a, 4, 64, 60), transpose=12)
    s.add(1, bass(a, 4, 1, ((0, 1, 0), (2, 1, 5)), vel=70), offset=64)
    s.add(1, bass(b, 4, 1, ((0, 1.5, 0), (2, 1.5, 5)), vel=70), offset=32)
    s.add(3, blocks(bars, 4, 3, hits=(1, 3), length=0.5, vel=55, drop_root=True))
    s.add(4, bass(bars, 4, 2, ((0, 1, 0), (2, 1, 0)), vel=90))
    s.channel(9, 0, 80)
    s.add(9, drums({KICK: "x.......x.......", LOW_TOM: "............o.o."}, len(bars), 4))
    return s, len(bars) * 4


def boss_butler():
    """Level 3 boss, the Butler: a very proper minuet in A minor, harpsichord and strings,
    one eyebrow raised."""
    s = al.Song(100, 3)
    a = ["Am", "E", "Am", "Dm", "G", "C", "F", "E"]
    b = ["C", "G", "Am", "E", "F", "C", "Dm", "E7"]
    bars = a + b + a + b
    tune_a = ("A4:1 C5 E5 | E5:1 D5:.5 C5 B4:1 | C5:1 A4 E5 | F5:2 D5:1 | "
              "D5:1 B4:.5 C5 D5:1 | E5:1 C5 G4 | A4:1 C5:.5 B4 A4:1 | G#4:2 E4:1 |")
    tune_b = ("G5:1 E5:.5 F5 G5:1 | D5:1 B4 G4 | A4:.5 B4 C5:1 E5 | G#5:2 E5:1 | "
              "A5:1 F5:.5 G5 A5:1 | G5:1 E5 C5 | F5:1 D5:.5 E5 F5:1 | E5:1 D5 B4 |")
    s.channel(0, VIOLIN, 105)
    s.channel(1, HARPSICHORD, 85, 80)
    s.channel(2, CELLO, 95, 44)
    s.channel(3, FLUTE, 80, 30)
    lead = melody(tune_a, 3, 0, 85) + melody(tune_b, 3, 24, 85)
    s.add(0, lead)
    s.add(0, melody(tune_a, 3, 48, 80) + melody(tune_b, 3, 72, 88))
    s.add(3, melody(tune_a, 3, 48, 70) + melody(tune_b, 3, 72, 70), transpose=12)
    s.add(1, bass(bars, 3, 2, ((0, 1, 0),), vel=70))
    s.add(1, blocks(bars, 3, 4, hits=(1, 2), length=0.5, vel=55))
    s.add(2, bass(bars, 3, 2, ((0, 2.5, 0),), vel=75))
    return s, len(bars) * 3


def boss_maestro():
    """Level 4 boss, the Maestro: an organ toccata in B minor, baton high and cape swirling."""
    s = al.Song(120, 4)
    a = ["Bm", "G", "Em", "F#", "Bm", "G", "Em F#", "Bm"]
    b = ["G", "D", "Em", "B", "C", "G", "Em", "F#7"]
    tag = ["Bm", "G", "Em", "F#"]
    bars = a + b + a + tag
    tune_a = ("B4:1 D5 F#5:1.5 E5:.5 | D5:1 B4 G5:2 | G5:1 F#5:.5 E5 B5:1.5 G5:.5 | "
              "F#5:2 A#4 | B4:.5 C#5 D5 E5 F#5:1 B5 | A5:.5 G5 F#5 E5 D5:1 B4 | "
              "E5:1 G5 F#5 A#4 | B4:2 r |")
    tune_b = ("D5:1 G5 B5:2 | A5:1 F#5 D5:2 | E5:1 G5 B5 G5 | F#5:1 D#5 B4:2 | "
              "E5:1 G5 C6:2 | B5:1 G5 D5:2 | E5:1 G5 B4 E5 | C#5:1 E5 F#5 A#5 |")
    s.channel(0, ORGAN, 90)
    s.channel(1, STRINGS, 100, 50)
    s.channel(2, TRUMPET, 75, 80)
    s.channel(3, TIMPANI, 100)
    s.channel(4, CONTRABASS, 90)
    s.add(0, arpeggio(bars, 4, 3, step=0.25, order=(0, 2, 3, 2, 1, 2, 3, 2), vel=55))
    s.add(1, melody(tune_a, 4, 0, 85) + melody(tune_b, 4, 32, 88))
    s.add(2, melody(tune_b, 4, 32, 70))
    s.add(1, melody(tune_a, 4, 64, 90))
    s.add(2, melody(tune_a, 4, 64, 75), transpose=-12)
    s.add(3, bass(bars, 4, 2, ((0, .5, 0), (3, .5, 5), (3.5, .5, 5)), vel=85))
    s.add(4, bass(bars, 4, 2, ((0, 2, 0), (2, 2, 5)), vel=70))
    return s, len(bars) * 4


def boss_twin():
    """Level 5 boss, the Twins: one light, one dark, echoing each other and clapping a game
    of their own; F-sharp minor."""
    s = al.Song(125, 4)
    a = ["F#m", "D", "Bm", "C#", "F#m", "D", "Bm C#", "F#m"]
    b = ["D", "A", "Bm", "F#m", "D", "A", "G", "C#7"]
    bars = a + b + a + b
    tune_a = ("F#5:1 A5 C#6 A5 | F#5:1 D5 A4 D5 | B4:1 D5 F#5 E5:.5 D5 | C#5:2 F5 | "
              "F#5:.5 G#5 A5:1 C#6 B5:.5 A5 | A5:1 F#5 D5 F#5 | D5:1 B4 C#5 G#4 | F#4:2 r |")
    tune_b = ("A5:1 F#5 D5:2 | C#6:1 A5 E5:2 | D6:1 B5 F#5:2 | C#6:1 A5 F#5:2 | "
              "F#5:.5 A5 D6:1 C#6:.5 B5 A5:1 | E5:.5 A5 C#6:1 B5:.5 A5 G#5:1 | "
              "B5:1 G5 D5 G5 | F5:1 G#5 B5 C#6 |")
    ma, mb = melody(tune_a, 4, 0, 85), melody(tune_b, 4, 32, 85)
    ma2, mb2 = melody(tune_a, 4, 64, 85), melody(tune_b, 4, 96, 90)
    s.channel(0, FLUTE, 100, 40)
    s.channel(1, CLARINET, 90, 88)
    s.channel(2, VIOLIN, 90, 88)
    s.channel(3, MUSIC_BOX, 100, 30)
    s.channel(4, CELESTA, 85, 98)
    s.channel(5, PIZZ, 90)
    s.channel(6, STRINGS, 45)
    s.add(0, ma)
    s.add(1, shift(ma, 0.5, -12, 0.85))
    s.add(0, mb)
    s.add(2, twin_below(mb, bars, 4))
    s.add(3, ma2)
    s.add(4, shift(ma2, 0.5, -12, 0.9))
    s.add(0, mb2)
    s.add(2, twin_below(mb2, bars, 4))
    s.add(5, bass(bars, 4, 2, ((0, 1, 0), (1, 1, 5), (2, 1, 8), (3, 1, 5)), vel=75))
    s.add(6, blocks(bars, 4, 4, vel=40))
    s.channel(9, 0, 65)
    s.add(9, drums({CLAP: "....x.......x..."}, 8, 4, start_bar=8))
    s.add(9, drums({CLAP: "....x.......x.o.", TRIANGLE: "x..............."}, 8, 4,
                   start_bar=24))
    return s, len(bars) * 4


def finale():
    """The finale: morning light through the windows; the lullaby's opening, now in D major,
    with horns, strings and bells."""
    s = al.Song(96, 4)
    a = ["D", "A", "Bm", "G", "D", "G", "Em A", "D"]
    b = ["G", "D", "Em", "A", "G", "D", "Em", "A7"]
    bars = a + b + a
    tune_a = ("A4:1 D5 F#5:1.5 E5:.5 | E5:1.5 D5:.5 C#5:1 E5 | D5:1 B4 F#5:2 | "
              "G5:1.5 F#5:.5 E5:1 D5 | F#5:1 A5 D6:1.5 C#6:.5 | B5:1 G5 D5:2 | "
              "E5:1 G5 F#5 E5 | D5:2 r:1 A4 |")
    tune_b = ("B4:1 D5 G5:2 | F#5:1 A5 D5:2 | E5:1 G5 B5:1.5 A5:.5 | A5:2 E5 | "
              "G5:1 B5 D6:1.5 B5:.5 | A5:1 F#5 D5:2 | G5:1 E5 B4 E5 | C#5:1 E5 G5 A5 |")
    s.channel(0, STRINGS, 100)
    s.channel(1, HORN, 95, 44)
    s.channel(2, GLOCK, 60, 90)
    s.channel(3, HARP, 80, 70)
    s.channel(4, CONTRABASS, 85)
    s.channel(5, TIMPANI, 85)
    s.add(0, melody(tune_a, 4, 0, 80))
    s.add(1, melody(tune_b, 4, 32, 85))
    s.add(0, melody(tune_b, 4, 32, 60), transpose=12)
    s.add(0, melody(tune_a, 4, 64, 88))
    s.add(1, melody(tune_a, 4, 64, 75), transpose=-12)
    s.add(2, melody(tune_a, 4, 64, 70))
    s.add(3, arpeggio(bars, 4, 3, step=0.5, order=(0, 1, 2, 3, 4, 3, 2, 1), vel=55))
    s.add(0, blocks(bars, 4, 3, vel=35, drop_root=True))
    s.add(4, bass(bars, 4, 2, ((0, 2, 0), (2, 2, 5)), vel=75))
    s.add(5, bass(b, 4, 2, ((0, 1, 0),), vel=70), offset=32)
    return s, len(bars) * 4


TUNES = {
    "Menu": menu,
    "Rooms1": rooms1,
    "Rooms2": rooms2,
    "Rooms3": rooms3,
    "Rooms4": rooms4,
    "BossSkull": boss_skull,
    "BossKnight": boss_knight,
    "BossBear": boss_bear,
    "BossButler": boss_butler,
    "BossMaestro": boss_maestro,
    "BossTwin": boss_twin,
    "Finale": finale,
}


def loop_of(song, loop_beats):
    seconds = loop_beats * song.seconds_per_beat()
    frames = round(seconds * al.RATE)
    assert abs(frames - seconds * al.RATE) < 1e-6 and frames % 64 == 0, \
        f"loop of {seconds} s is not a whole number of 64-sample blocks"
    assert max(n[0] for n in song.notes) < loop_beats, "a note starts after the loop point"
    audio = al.render_song(song, repeats=3, loop_beats=loop_beats)
    if audio.shape[0] < 3 * frames:
        audio = np.pad(audio, ((0, 3 * frames - audio.shape[0]), (0, 0)))
    return al.reverb(audio[frames:2 * frames], circular=True)


def normalise(audio):
    """Gain to the target loudness, then a soft knee on the rare peaks above the ceiling."""
    for _ in range(3):
        gain = TARGET_LUFS - al.lufs_of(audio)
        audio = al.soft_limit(audio * al.from_db(gain), CEILING)
        if abs(gain) < 0.2:
            break
    return audio


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name in names or TUNES:
        song, beats = TUNES[name]()
        audio = normalise(loop_of(song, beats))
        path = os.path.join(OUT, name + ".ogg")
        al.encode_ogg(audio, path, quality=4)
        print(f"{name}: {audio.shape[0] / al.RATE:.1f} s -> {os.path.relpath(path)}")


if __name__ == "__main__":
    main(sys.argv[1:])
