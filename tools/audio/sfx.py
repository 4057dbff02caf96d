#!/usr/bin/python3
"""The game's sound effects. Noises (footsteps, creaks, latches, barks, impacts, clicks) are
synthesised here from noise and damped resonances; the tuned ones (stings, scares, menu
chimes) are short phrases rendered with the General MIDI soundfont, often with a
synthesised layer on top. Every variant has its own fixed seed, so a re-render gives the
same files.

Usage: sfx.py [set ...]   (every set when none is named; see README.md)
"""

import os
import sys

import numpy as np
from scipy import signal

import audiolib as al

R = al.RATE
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                   "Resources", "Audio", "Sfx")


def t_axis(seconds):
    return np.arange(int(seconds * R)) / R


def noise(rng, seconds):
    return rng.standard_normal(int(seconds * R))


def taper(n, seconds=0.01):
    """Ones with a short cosine fall at the end, so a cut-off tail never clicks."""
    out = np.ones(n)
    k = min(n, int(seconds * R))
    out[n - k:] = 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, k))
    return out


def env_exp(seconds, decay, attack=0.002):
    t = t_axis(seconds)
    env = np.exp(-t / decay)
    a = t < attack
    env[a] *= t[a] / attack
    return env * taper(len(t))


def band(x, lo, hi, order=2):
    sos = signal.butter(order, [lo, hi], btype="band", fs=R, output="sos")
    return signal.sosfilt(sos, x)


def lowpass(x, f, order=2):
    return signal.sosfilt(signal.butter(order, f, fs=R, output="sos"), x)


def highpass(x, f, order=2):
    return signal.sosfilt(signal.butter(order, f, btype="high", fs=R, output="sos"), x)


def mode(freq, decay, seconds, phase=0.0):
    """A damped sine: one resonance of wood or metal."""
    t = t_axis(seconds)
    return np.sin(2 * np.pi * freq * t + phase) * np.exp(-t / decay) * taper(len(t))


def place(out, x, at):
    i = int(at * R)
    n = min(len(x), len(out) - i)
    if n > 0:
        out[i:i + n] += x[:n]
    return out


def room(x, rng, size=0.35, wet=0.25, tone=5000):
    """A small wooden room: convolution with a decaying noise tail."""
    n = int(size * R)
    ir = rng.standard_normal(n) * np.exp(-np.arange(n) / (size * R / 6))
    ir = lowpass(ir, tone)
    ir /= np.sqrt(np.sum(ir ** 2))
    tail = np.zeros(len(x) + n)
    wetted = signal.fftconvolve(x, ir)
    tail[:min(len(tail), len(wetted))] = wetted[:len(tail)]
    dry = np.concatenate([x, np.zeros(n)])
    return dry + wet * tail


def finish(x, peak_db, fade=0.01):
    """Trims trailing silence, fades the very end and sets the peak."""
    x = np.asarray(x, dtype=np.float64)
    mono = np.abs(x) if x.ndim == 1 else np.abs(x).max(axis=1)
    loud = np.nonzero(mono > mono.max() * 10 ** (-60 / 20))[0]
    if len(loud):
        x = x[:min(len(x), loud[-1] + int(0.02 * R))]
    n = min(len(x), int(fade * R))
    ramp = np.linspace(1, 0, n)
    if x.ndim == 1:
        x[-n:] *= ramp
    else:
        x[-n:] *= ramp[:, None]
    return al.peak_normalise(x, peak_db)


def midi(notes, programs, tempo=120, gain=0.8, drum_ch=None):
    """Renders a short phrase: notes are (beat, length, channel, pitch, velocity)."""
    song = al.Song(tempo)
    for ch, prog in programs.items():
        song.channel(ch, prog, 110)
    for start, length, ch, p, vel in notes:
        song.note(start, length, ch, p, vel)
    audio = al.render_song(song, gain=gain).mean(axis=1)
    return al.reverb(audio, seconds=1.0, wet=0.18)


def mix_to(a, b, gain_b=1.0):
    n = max(len(a), len(b))
    out = np.zeros(n)
    out[:len(a)] += a
    out[:len(b)] += gain_b * b
    return out


# Footsteps: a boy in slippers on old boards; a soft thump, the board's body, a scuff, and now
# and then a board that answers.
def footstep(rng, k):
    length = 0.45
    thump = lowpass(noise(rng, length), 350) * env_exp(length, 0.025, 0.004) * 3
    body = sum(mode(f * rng.uniform(0.95, 1.05), rng.uniform(0.03, 0.06), length,
                    rng.uniform(0, 6)) * a for f, a in ((140, 0.6), (230, 0.4), (410, 0.2)))
    body *= np.minimum(1, t_axis(length) / 0.003)
    scuff = band(noise(rng, length), 1500, 6000) * env_exp(length, 0.012, 0.01) * 0.25
    x = thump + body + place(np.zeros(int(length * R)), scuff, rng.uniform(0, 0.02))
    if k in (4, 5):
        x = place(np.zeros(int(0.8 * R)), x, 0)
        place(x, creak(rng, 0.3, 260, 420) * 0.35, 0.06)
    return finish(room(x, rng, 0.3, 0.2), -6)


def creak(rng, seconds, f0, f1):
    """Stick-slip of wood or a hinge: a jittery pulse train ringing through resonances."""
    n = int(seconds * R)
    t = np.arange(n) / R
    glide = f0 + (f1 - f0) * (0.5 - 0.5 * np.cos(np.pi * t / seconds))
    wobble = 1 + 0.15 * np.sin(2 * np.pi * rng.uniform(2, 5) * t) \
        + 0.1 * lowpass(rng.standard_normal(n), 20) * 10
    phase = np.cumsum(glide * np.clip(wobble, 0.3, 2) / R)
    pulses = np.zeros(n)
    ticks = np.nonzero(np.diff(np.floor(phase)) > 0)[0]
    pulses[ticks] = rng.uniform(0.5, 1.0, len(ticks))
    x = np.zeros(n)
    for f, q in ((rng.uniform(600, 800), 8), (rng.uniform(1200, 1600), 10),
                 (rng.uniform(2400, 3000), 12)):
        b, a = signal.iirpeak(f, q, fs=R)
        x += signal.lfilter(b, a, pulses)
    env = np.sin(np.pi * np.clip(t / seconds, 0, 1)) ** 0.6
    return x * env


def latch(rng, seconds=0.25):
    """A brass latch: two clicks, a bright metal ring."""
    x = np.zeros(int(seconds * R))
    for at, amp in ((0.0, 1.0), (rng.uniform(0.05, 0.09), 0.7)):
        click = band(noise(rng, 0.03), 1500, 9000) * env_exp(0.03, 0.003)
        ring = sum(mode(f * rng.uniform(0.97, 1.03), 0.04, 0.15) * a
                   for f, a in ((1870, 0.5), (3120, 0.3), (4550, 0.2)))
        place(x, amp * click, at)
        place(x, amp * 0.4 * ring, at)
    return x


def door_open(rng, k):
    length = rng.uniform(0.9, 1.4)
    x = np.zeros(int((length + 0.4) * R))
    place(x, latch(rng), 0.0)
    f0, f1 = rng.uniform(70, 110), rng.uniform(130, 220)
    if k % 2:
        f0, f1 = f1, f0
    place(x, creak(rng, length, f0, f1) * 0.5, 0.12)
    return finish(room(x, rng, 0.6, 0.3), -2)


def door_latch(rng, k):
    return finish(room(latch(rng), rng, 0.4, 0.25), -3)


# A small dog somewhere far down the corridors: short yaps, muffled by walls, mostly echo.
def bark(rng, f0, seconds=0.13):
    n = int(seconds * R)
    t = np.arange(n) / R
    pitch_curve = f0 * (1 + 0.35 * np.exp(-t / 0.03)) * (1 - 0.15 * t / seconds)
    phase = np.cumsum(pitch_curve / R)
    source = 2 * (phase % 1.0) - 1
    source += 0.3 * rng.standard_normal(n)
    x = np.zeros(n)
    for f, q, a in ((rng.uniform(900, 1200), 4, 1.0), (rng.uniform(2000, 2600), 6, 0.5)):
        b, a_ = signal.iirpeak(f, q, fs=R)
        x += a * signal.lfilter(b, a_, source)
    env = np.minimum(1, t / 0.008) * np.exp(-t / (seconds * 0.45))
    return x * env


def dog_bark(rng, k):
    count = (1, 2, 3, 2, 1)[k]
    x = np.zeros(int(2.5 * R))
    at = 0.0
    f0 = rng.uniform(480, 620)
    for _ in range(count):
        place(x, bark(rng, f0 * rng.uniform(0.92, 1.08)), at)
        at += rng.uniform(0.2, 0.32)
    x = lowpass(x, 1800, 4)
    return finish(room(x, rng, 1.2, 1.6, 2500), -10, fade=0.05)


# Frights: a jump of the orchestra, a rising hiss behind it. Loud for a moment, over fast.
def whoosh(rng, seconds, lo, hi, rise=True):
    """Noise through a band that sweeps from lo to hi (or back): overlapping windowed
    slices, each filtered at its own centre, so the sweep has no steps."""
    n = int(seconds * R)
    x = noise(rng, seconds + 0.05)
    slices = 24
    hop = n // slices
    win = np.hanning(2 * hop)
    out = np.zeros(n + 2 * hop)
    for i in range(slices + 1):
        f = lo * (hi / lo) ** ((i if rise else slices - i) / slices)
        seg = band(x, f * 0.8, min(f * 1.25, R / 2 - 100))
        a = i * hop - hop // 2
        part = seg[max(a, 0):a + 2 * hop]
        w = win[len(win) - len(part):] if a < 0 else win[:len(part)]
        place(out, part * w, max(a, 0) / R)
    t = np.arange(n) / n
    return out[:n] * np.sin(np.pi * t) ** 2


def fright(rng, k):
    stabs = [
        ({0: 44, 1: 47}, [(0, 1, 0, p, 120) for p in (60, 61, 66, 67, 72)] +
         [(0, 1.5, 1, 41, 127)]),
        ({0: 61, 1: 47}, [(0, 0.6, 0, p, 125) for p in (58, 64, 65, 71)] +
         [(0, 1.5, 1, 38, 127)]),
        ({0: 19, 1: 52}, [(0, 1.2, 0, p, 115) for p in (48, 54, 60, 63)] +
         [(0, 1.2, 1, p, 110) for p in (72, 78)]),
        ({0: 48, 1: 55}, [(0, 0.8, 0, p, 127) for p in (62, 68, 74, 80)] +
         [(0, 0.5, 1, 60, 120)]),
    ]
    programs, notes = stabs[k]
    hit = midi(notes, programs, tempo=120)
    swell = whoosh(rng, 0.35, 300, 6000) * 0.3
    x = mix_to(swell, place(np.zeros(len(hit) + int(0.3 * R)), hit, 0.3))
    return finish(x, -2, fade=0.08)


def ghost(rng, seconds=1.6):
    t = t_axis(seconds)
    base = rng.uniform(380, 520)
    curve = base * (1 + 0.4 * np.sin(np.pi * t / seconds)) * \
        (1 + 0.03 * np.sin(2 * np.pi * 5.5 * t))
    tone = np.sin(2 * np.pi * np.cumsum(curve) / R)
    tone += 0.3 * np.sin(4 * np.pi * np.cumsum(curve) / R)
    breath = band(noise(rng, seconds), 400, 2000) * 0.2
    env = np.sin(np.pi * t / seconds) ** 1.5
    return (tone + breath) * env


def bats(rng, seconds=1.2):
    x = np.zeros(int(seconds * R))
    for _ in range(40):
        at = rng.uniform(0, seconds - 0.05)
        flap = band(noise(rng, 0.04), 300, 3000) * env_exp(0.04, 0.01, 0.004)
        place(x, flap * rng.uniform(0.3, 1), at)
    for _ in range(5):
        at = rng.uniform(0.1, seconds - 0.1)
        f = rng.uniform(3500, 5500)
        chirp = signal.chirp(t_axis(0.04), f, 0.04, f * 0.7) * env_exp(0.04, 0.012)
        place(x, chirp * 0.3, at)
    return x * np.sin(np.pi * t_axis(seconds) / seconds)


def boing(rng, seconds=1.0):
    t = t_axis(seconds)
    f = rng.uniform(180, 240) * (1 + 0.5 * np.exp(-t / 0.1)) * \
        (1 + 0.2 * np.sin(2 * np.pi * 9 * t) * np.exp(-t / 0.4))
    x = np.sin(2 * np.pi * np.cumsum(f) / R) * np.exp(-t / 0.35)
    thunk = lowpass(noise(rng, seconds), 500) * env_exp(seconds, 0.02) * 2
    return x + thunk


def rattle(rng, seconds=1.0):
    """Dry bones: a run of hollow wooden knocks."""
    x = np.zeros(int(seconds * R))
    at = 0.0
    while at < seconds - 0.1:
        knock = sum(mode(f * rng.uniform(0.9, 1.1), 0.015, 0.06) * a
                    for f, a in ((900, 1), (1700, 0.6), (2600, 0.3)))
        place(x, knock * rng.uniform(0.4, 1), at)
        at += rng.uniform(0.03, 0.09)
    return x * np.exp(-t_axis(seconds) / 0.6)


def wrong_door(rng, k):
    make = (ghost, bats, boing, rattle, lambda r: whoosh(r, 1.0, 200, 3000, rise=False))[k]
    return finish(room(make(rng), rng, 0.5, 0.35), -2, fade=0.05)


def skitter(rng, seconds=0.9):
    """Eight small legs on floorboards: quick dry ticks in runs."""
    x = np.zeros(int(seconds * R))
    at = 0.0
    while at < seconds - 0.05:
        tick = band(noise(rng, 0.006), 3000, 12000) * env_exp(0.006, 0.0015, 0.0005)
        place(x, tick * rng.uniform(0.3, 1.0), at)
        at += rng.uniform(0.008, 0.03)
    return x * np.sin(np.pi * t_axis(seconds) / seconds)


def howl(rng, seconds=1.8):
    """A werewolf who means well: a voice rising and falling, rough at the edges."""
    n = int(seconds * R)
    t = np.arange(n) / R
    f0 = rng.uniform(280, 340) * (1 + 0.5 * np.sin(np.pi * np.clip(t / (seconds * 0.8), 0, 1)))
    f0 *= 1 + 0.01 * np.sin(2 * np.pi * 6 * t)
    phase = np.cumsum(f0 / R)
    source = np.sin(2 * np.pi * phase) + 0.4 * np.sin(4 * np.pi * phase) \
        + 0.2 * np.sin(6 * np.pi * phase) + 0.05 * rng.standard_normal(n)
    x = np.zeros(n)
    for f, q, a in ((700, 3, 1.0), (1200, 4, 0.6), (2600, 6, 0.2)):
        b, a_ = signal.iirpeak(f * rng.uniform(0.95, 1.05), q, fs=R)
        x += a * signal.lfilter(b, a_, source)
    return x * np.sin(np.pi * t / seconds) ** 0.8


FIGURES = {"ghost": ghost, "bats": bats, "skeleton": rattle, "jack": boing,
           "spider": skitter, "werewolf": howl}


def figure(kind):
    def make(rng, k):
        return finish(room(FIGURES[kind](rng), rng, 0.5, 0.35), -2, fade=0.05)
    return make


# Stings after a right door: a little sparkle whose colour darkens as the floor goes on,
# one per stretch of eight rooms; a left door falls, a right door climbs.
STING_CHORDS = [(74, 78, 81, 86), (74, 77, 81, 86), (73, 76, 79, 85), (72, 75, 78, 84)]


def sting(rng, k, rising):
    notes = list(STING_CHORDS[k])
    if not rising:
        notes = notes[::-1]
    phrase = [(i * 0.25, 1.2 - i * 0.2, 0, p, 95) for i, p in enumerate(notes)]
    phrase += [(0, 1.5, 1, notes[0] - 24 if rising else notes[-1] - 24, 70)]
    x = midi(phrase, {0: 8, 1: 46}, tempo=150)[: int(1.8 * R)]
    return finish(x, -6, fade=0.3)


def correct_left(rng, k):
    return sting(rng, k, rising=False)


def correct_right(rng, k):
    return sting(rng, k, rising=True)


# Boss fights.
def impact(rng, weight):
    length = 0.7
    low = mode(rng.uniform(55, 75), 0.12 * weight, length) * 1.5
    crack = band(noise(rng, length), 800, 8000) * env_exp(length, 0.02)
    punch = lowpass(noise(rng, length), 250) * env_exp(length, 0.05) * 2
    return low + crack + punch


def boss_hit(rng, k):
    x = impact(rng, 1.0)
    if k % 2:
        ring = sum(mode(f, 0.25, 0.7) * a for f, a in ((523, 0.3), (1320, 0.2), (2210, 0.1)))
        x = x + ring
    x = place(np.zeros(int(0.9 * R)), whoosh(rng, 0.12, 800, 5000) * 0.3, 0) + \
        place(np.zeros(int(0.9 * R)), x, 0.1)
    return finish(room(x, rng, 0.5, 0.25), -2, fade=0.05)


def boss_fail(rng, k):
    """The boss's swing misses: a whiff through the air and a comic slide down."""
    swing = whoosh(rng, 0.3, 400, 4000, rise=bool(k % 2))
    slide = midi([(0, 1.2, 0, p, 100) for p in ((50, 53), (52, 55), (48, 51), (53, 56))[k]],
                 {0: 57}, tempo=100)
    t = np.arange(len(slide)) / R
    slide = slide * np.exp(-t / 1.2)
    x = mix_to(swing * 0.6, place(np.zeros(len(slide) + int(0.25 * R)), slide, 0.25))
    return finish(x, -2, fade=0.1)


def boss_intro(rng, k):
    chords = [(43, 50, 55, 58, 62), (45, 52, 57, 60, 64), (38, 45, 50, 53, 57)][k]
    notes = [(b * 0.125, 0.125, 1, 41, 70 + 6 * b) for b in range(12)]  # timpani roll
    notes += [(1.5, 2.0, 0, p, 115) for p in chords] + [(1.5, 2.0, 1, chords[0], 127)]
    x = midi(notes, {0: 61, 1: 47}, tempo=100)
    return finish(x, -2, fade=0.15)


def boss_last_hit(rng, k):
    hit = impact(rng, 2.0)
    chords = [(55, 59, 62, 67), (57, 61, 64, 69), (53, 57, 60, 65)][k]
    tada = midi([(0.25, 1.5, 0, p, 120) for p in chords] + [(0, 0.3, 1, chords[0] - 12, 127)],
                {0: 61, 1: 47}, tempo=120)
    x = mix_to(hit, tada * 1.2)
    return finish(room(x, rng, 0.8, 0.3), -2, fade=0.15)


def didoz_death(rng, k):
    """Down goes Didoz, not for long: a drooping trombone and a soft bump."""
    start = (58, 56, 60)[k]
    notes = [(i * 0.5, 0.55 if i < 3 else 1.5, 0, start - i, 100) for i in range(4)]
    x = midi(notes, {0: 57}, tempo=110)
    bump = lowpass(noise(rng, 0.5), 300) * env_exp(0.5, 0.05) * 0.5
    x = mix_to(x, place(np.zeros(len(x)), bump, 1.7))
    return finish(x, -2, fade=0.15)


# A voice for each boss's poses: the sounds its own moves make.
def skull_pose(rng, k):
    """Jaw clacks and bones: hollow knocks, faster or slower."""
    x = rattle(rng, (0.5, 0.8, 0.35, 0.6)[k])
    return finish(room(x, rng, 0.4, 0.3), -3, fade=0.03)


def clank(rng, seconds=0.8):
    """Plate armour: inharmonic metal modes over a dull knock."""
    x = sum(mode(f * rng.uniform(0.97, 1.03), rng.uniform(0.08, 0.25), seconds) * a
            for f, a in ((420, 0.5), (1130, 0.6), (1975, 0.4), (3080, 0.3), (4420, 0.2)))
    return x + lowpass(noise(rng, seconds), 600) * env_exp(seconds, 0.02) * 1.5


def knight_pose(rng, k):
    x = np.zeros(int(1.1 * R))
    if k != 1:
        place(x, whoosh(rng, 0.25, 700, 6000) * 0.4, 0)
    for i in range((1, 2, 1, 3)[k]):
        place(x, clank(rng) * (1 - 0.25 * i), 0.2 + 0.14 * i)
    return finish(room(x, rng, 0.6, 0.3), -2, fade=0.05)


def growl(rng, seconds):
    """A big friendly bear: a rough low voice through a wide mouth."""
    n = int(seconds * R)
    t = np.arange(n) / R
    f0 = rng.uniform(70, 95) * (1 + 0.15 * np.sin(np.pi * t / seconds))
    rough = 1 + 0.3 * lowpass(rng.standard_normal(n), 40) * 8
    phase = np.cumsum(f0 * np.clip(rough, 0.5, 1.5) / R)
    source = (2 * (phase % 1.0) - 1) + 0.4 * rng.standard_normal(n)
    x = np.zeros(n)
    for f, q, a in ((rng.uniform(350, 450), 3, 1.0), (rng.uniform(800, 1000), 4, 0.5),
                    (2400, 5, 0.15)):
        b, a_ = signal.iirpeak(f, q, fs=R)
        x += a * signal.lfilter(b, a_, source)
    env = np.sin(np.pi * np.clip(t / seconds, 0, 1)) ** 0.7
    return x * env


def bear_pose(rng, k):
    x = growl(rng, (0.9, 1.3, 0.6, 1.1)[k])
    if k % 2:
        x = mix_to(impact(rng, 1.5) * 0.4, x)
    return finish(room(x, rng, 0.7, 0.3), -3, fade=0.05)


def butler_pose(rng, k):
    """The service bell, struck once or twice, and a little bow of the strings."""
    x = np.zeros(int(3.4 * R))
    for i in range((1, 2, 1)[k]):
        bell = sum(mode(f, d, 3.0) * a for f, a, d in
                   ((2093 + 60 * k, 1.0, 0.6), (5220, 0.4, 0.25), (8790, 0.2, 0.1)))
        place(x, bell * (1 - 0.3 * i), 0.18 * i)
    if k == 2:
        x = mix_to(x, midi([(0, 0.6, 0, 64, 90), (0.5, 0.8, 0, 69, 90)], {0: 45},
                           tempo=120) * 2)
    return finish(room(x, rng, 0.6, 0.25), -3, fade=0.1)


def maestro_pose(rng, k):
    """Baton taps on the stand, then the orchestra answers."""
    taps = np.zeros(int(0.6 * R))
    for i in range(2):
        tap = sum(mode(f, 0.01, 0.05) * a for f, a in ((2800, 1), (4700, 0.4)))
        place(taps, tap, 0.18 * i)
    chord = [(48, 55, 60, 63, 67), (47, 53, 59, 62, 65), (50, 57, 62, 65, 69)][k]
    answer = midi([(0, 1.0, 0, p, 110) for p in chord] + [(0, 1.0, 1, chord[0], 120)],
                  {0: 19, 1: 47}, tempo=100)
    x = mix_to(taps, place(np.zeros(len(answer) + int(0.4 * R)), answer, 0.4))
    return finish(x, -2, fade=0.15)


def twin_pose(rng, k):
    """The twins, light and dark: the same little figure high on a music box and low on a
    celesta, one a moment after the other."""
    figure = ((0, 4, 7), (7, 4, 0), (0, 7, 12))[k]
    base = 74
    notes = [(i * 0.25, 0.5, 0, base + d, 95) for i, d in enumerate(figure)]
    notes += [(0.125 + i * 0.25, 0.5, 1, base - 12 - d, 90) for i, d in enumerate(figure)]
    x = midi(notes, {0: 10, 1: 8}, tempo=130)
    return finish(x, -4, fade=0.1)


# Menus: wooden clicks and a few bright notes; small and quick, never tiring.
def menu_click(rng, k):
    x = sum(mode(f * rng.uniform(0.95, 1.05), 0.012, 0.08) * a
            for f, a in ((1100 + 150 * k, 1), (2300 + 200 * k, 0.5), (3900, 0.2)))
    x += band(noise(rng, 0.08), 2000, 8000) * env_exp(0.08, 0.003) * 0.6
    return finish(room(x, rng, 0.2, 0.12), -8)


def menu_over(rng, k):
    p = (88, 91, 93, 95)[k]
    x = midi([(0, 0.25, 0, p, 60)], {0: 9}, tempo=120)
    return finish(x, -16, fade=0.05)


def menu_confirm(rng, k):
    phrase = [((74, 78, 81), (72, 76, 79, 84), (76, 81))[k]]
    x = midi([(i * 0.25, 0.8, 0, p, 100) for i, p in enumerate(phrase[0])], {0: 8}, tempo=160)
    return finish(x, -7, fade=0.08)


def menu_back(rng, k):
    phrase = ((81, 76), (79, 72), (76, 69))[k]
    x = midi([(i * 0.25, 0.6, 0, p, 95) for i, p in enumerate(phrase)], {0: 8}, tempo=160)
    return finish(x, -8, fade=0.08)


def menu_page(rng, k, up):
    swish = whoosh(rng, 0.18, 1200, 7000, rise=up) * 0.5
    p = (84, 86, 88)[k] if up else (79, 77, 76)[k]
    tick = midi([(0, 0.3, 0, p, 85)], {0: 11}, tempo=120)
    return finish(mix_to(swish, place(np.zeros(len(tick) + int(0.1 * R)), tick, 0.1)), -9,
                  fade=0.05)


def menu_next(rng, k):
    return menu_page(rng, k, True)


def menu_previous(rng, k):
    return menu_page(rng, k, False)


def splash(rng, k):
    x = midi([(i * 0.25, 2.0 - i * 0.25, 0, p, 100) for i, p in enumerate((62, 65, 69, 74))],
             {0: 10}, tempo=110)
    return finish(x, -3, fade=0.2)


def clock(rng, k):
    """A grandfather clock for a looping decoration: tick and tock in one whole loop; the
    tails of the last swing are folded onto the start so the loop joins cleanly."""
    period = (1.0, 0.9, 1.1)[k]
    n = int(2 * period * R)
    x = np.zeros(n + int(0.5 * R))
    for i, f in enumerate((2100, 1700)):
        knock = sum(mode(f * m, 0.02, 0.3) * a for m, a in ((1, 1), (2.4, 0.4), (0.5, 0.6)))
        place(x, knock, (i + 0.25) * period)  # off the join, so the join falls in a hush
    body = room(x, rng, 0.4, 0.3)
    loop = body[:n].copy()
    loop[: len(body) - n] += body[n:]
    return al.peak_normalise(loop, -10)


SETS = {
    "Footsteps": ("footstep", footstep, 6),
    "DoorOpen": ("door_open", door_open, 5),
    "DoorLatch": ("latch", door_latch, 3),
    "DogBark": ("bark", dog_bark, 5),
    "Afraid": ("fright", fright, 4),
    "WrongDoor": ("wrong_door", wrong_door, 5),
    "WrongDoorGhost": ("ghost", figure("ghost"), 3),
    "WrongDoorBats": ("bats", figure("bats"), 3),
    "WrongDoorSkeleton": ("skeleton", figure("skeleton"), 3),
    "WrongDoorJack": ("jack", figure("jack"), 3),
    "WrongDoorSpider": ("spider", figure("spider"), 3),
    "WrongDoorWerewolf": ("werewolf", figure("werewolf"), 3),
    "CorrectLeft": ("correct_left", correct_left, 4),
    "CorrectRight": ("correct_right", correct_right, 4),
    "BossIntro": ("boss_intro", boss_intro, 3),
    "BossHit": ("boss_hit", boss_hit, 4),
    "BossFail": ("boss_fail", boss_fail, 4),
    "BossLastHit": ("boss_last_hit", boss_last_hit, 3),
    "DidozDeath": ("didoz_death", didoz_death, 3),
    "BossSkull": ("skull", skull_pose, 4),
    "BossKnight": ("knight", knight_pose, 4),
    "BossBear": ("bear", bear_pose, 4),
    "BossButler": ("butler", butler_pose, 3),
    "BossMaestro": ("maestro", maestro_pose, 3),
    "BossTwin": ("twin", twin_pose, 3),
    "MenuClick": ("click", menu_click, 4),
    "MenuOver": ("over", menu_over, 4),
    "MenuConfirm": ("confirm", menu_confirm, 3),
    "MenuBack": ("back", menu_back, 3),
    "MenuNext": ("next", menu_next, 3),
    "MenuPrevious": ("previous", menu_previous, 3),
    "Splash": ("splash", splash, 1),
    "Clock": ("clock", clock, 3),
}


def main(names):
    for set_name in names or SETS:
        stem, make, count = SETS[set_name]
        for k in range(count):
            rng = np.random.default_rng(sum(map(ord, set_name)) * 100 + k)
            x = make(rng, k)
            path = os.path.join(OUT, set_name, f"{stem}{k + 1}.ogg")
            al.encode_ogg(x, path, quality=4)
        print(f"{set_name}: {count} file(s)")


if __name__ == "__main__":
    main(sys.argv[1:])
