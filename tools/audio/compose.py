"""Building blocks for writing the tunes: chord symbols, a compact melody notation, and
accompaniment patterns that follow a chord chart.

Melody notation: space-separated notes "D5:1 F#5:.5 r:.5 A5", each a pitch (or r for a rest)
with an optional length in beats after a colon; a missing length repeats the last one. A
"|" marks a bar line and is checked against the bar length, which catches miscounted bars.

Chord charts: one entry per bar, "Am", or "Dm E" for two chords sharing the bar.
"""

from audiolib import pitch

QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9),
    "aug": (0, 4, 8),
    "sus4": (0, 5, 7),
    "m6": (0, 3, 7, 9),
}


def chord(symbol):
    """Root pitch class and intervals of a chord symbol ("F#m", "Bb7", "Cdim")."""
    root = symbol[0]
    i = 1
    while i < len(symbol) and symbol[i] in "#b":
        root += symbol[i]
        i += 1
    return pitch(root + "0") % 12, QUALITIES[symbol[i:]]


def chart(bars, beats_per_bar):
    """(start beat, length, symbol) for every chord of a chart."""
    out = []
    for n, bar in enumerate(bars):
        parts = bar.split()
        length = beats_per_bar / len(parts)
        for k, symbol in enumerate(parts):
            out.append((n * beats_per_bar + k * length, length, symbol))
    return out


def melody(text, beats_per_bar, start=0.0, vel=80):
    """Parses the melody notation into (start, length, pitch, velocity) events."""
    events = []
    t = start
    bar_start = start
    length = 1.0
    for token in text.split():
        if token == "|":
            assert abs((t - bar_start) - beats_per_bar) < 1e-6, \
                f"bar of {t - bar_start} beats near '{text[:40]}'"
            bar_start = t
            continue
        name, _, dur = token.partition(":")
        if dur:
            length = float(dur)
        if name != "r":
            events.append((t, length, pitch(name), vel))
        t += length
    return events


def length_of(events):
    return max(s + l for s, l, *_ in events) if events else 0.0


def tones(symbol, octave):
    root, intervals = chord(symbol)
    base = 12 * (octave + 1) + root
    return [base + i for i in intervals]


def arpeggio(bars, beats_per_bar, octave, step=0.5, order=(0, 1, 2, 1), vel=60,
             length=None, accent=12):
    """Broken chords: chord tone indices from `order`, one every `step` beats; index 3 and
    above climb into the next octave."""
    events = []
    for start, span, symbol in chart(bars, beats_per_bar):
        ts = tones(symbol, octave)
        n = round(span / step)
        for k in range(n):
            idx = order[k % len(order)]
            p = ts[idx % len(ts)] + 12 * (idx // len(ts))
            v = vel + (accent if k == 0 else 0)
            events.append((start + k * step, length or step, p, v))
    return events


def blocks(bars, beats_per_bar, octave, hits=None, length=None, vel=55, drop_root=False):
    """Chords struck at the given beats of each chord (all at once), or held through."""
    events = []
    for start, span, symbol in chart(bars, beats_per_bar):
        ts = tones(symbol, octave)
        if drop_root:
            ts = ts[1:]
        for h in (hits if hits is not None else [0.0]):
            if h >= span:
                continue
            hold = length if length is not None else span - h
            for p in ts:
                events.append((start + h, hold, p, vel))
    return events


def bass(bars, beats_per_bar, octave, pattern=((0, 1, 0),), vel=75):
    """A bass line from (beat in chord, length, degree) where degree 0 is the root, 1 the
    fifth below... kept simple: 0 root, 5 fifth, 8 octave, 3 third."""
    events = []
    offsets = {0: 0, 3: None, 5: 7, 8: 12, -5: -5}
    for start, span, symbol in chart(bars, beats_per_bar):
        root, intervals = chord(symbol)
        base = 12 * (octave + 1) + root
        for beat, length, degree in pattern:
            if beat >= span:
                continue
            off = intervals[1] if degree == 3 else offsets[degree]
            events.append((start + beat, min(length, span - beat), base + off, vel))
    return events


def twin_below(events, bars, beats_per_bar):
    """A second voice that shadows a melody on the next chord tone below each note."""
    spans = chart(bars, beats_per_bar)
    out = []
    for s, l, p, v in events:
        symbol = next(sym for st, sp, sym in spans if st <= s + 1e-9 < st + sp)
        root, intervals = chord(symbol)
        classes = {(root + i) % 12 for i in intervals}
        q = p - 1
        while q % 12 not in classes:
            q -= 1
        if p - q < 3:  # a second is too close to sound like a twin; go one more tone
            q -= 1
            while q % 12 not in classes:
                q -= 1
        out.append((s, l, q, max(1, v - 12)))
    return out


def drums(patterns, bars, beats_per_bar, steps_per_beat=4, start_bar=0):
    """Percussion from strings per drum note: 'x' loud, 'o' soft, '.' nothing, one
    character per step; the pattern repeats every bar."""
    events = []
    step = 1.0 / steps_per_beat
    for bar in range(start_bar, start_bar + bars):
        for note, pat in patterns.items():
            for k, c in enumerate(pat):
                if c in "xo":
                    events.append((bar * beats_per_bar + k * step, step, note,
                                   100 if c == "x" else 60))
    return events


def shift(events, beats=0.0, semitones=0, vel=1.0):
    return [(s + beats, l, p + semitones, max(1, min(127, round(v * vel))))
            for s, l, p, v in events]
