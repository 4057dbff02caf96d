"""Shared helpers for the audio scripts: a small MIDI writer, rendering through fluidsynth,
WAV in and out with numpy, loudness and peak handling, and OGG encoding.

Everything renders at 48 kHz, the rate the game mixes at, so no clip is resampled on load.
"""

import os
import shutil
import struct
import subprocess
import tempfile
import wave
import zlib

import numpy as np

RATE = 48000
SOUNDFONT_CANDIDATES = [
    os.environ.get("DOORSWORTH_SOUNDFONT", ""),
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
]
PPQ = 480

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def soundfont():
    for path in SOUNDFONT_CANDIDATES:
        if path and os.path.exists(path):
            return path
    raise SystemExit("no General MIDI soundfont: apt-get install fluid-soundfont-gm "
                     "or set DOORSWORTH_SOUNDFONT")


def need(tool):
    if shutil.which(tool) is None:
        raise SystemExit(f"{tool} is missing (see tools/audio/README.md for the packages)")


def pitch(name):
    """'C4' is middle C (60); accidentals '#' and 'b' follow the letter: 'F#3', 'Bb4'."""
    if isinstance(name, int):
        return name
    letter = name[0].upper()
    rest = name[1:]
    semis = NOTE_NAMES[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semis


class Song:
    """Notes on up to sixteen channels, timed in beats; written as a type 1 MIDI file."""

    def __init__(self, tempo_bpm, beats_per_bar=4):
        self.tempo = tempo_bpm
        self.beats_per_bar = beats_per_bar
        self.programs = {}
        self.volumes = {}
        self.pans = {}
        self.notes = []  # (start beat, length in beats, channel, pitch, velocity)

    def channel(self, ch, program, volume=100, pan=64):
        self.programs[ch] = program
        self.volumes[ch] = volume
        self.pans[ch] = pan

    def note(self, start, length, ch, p, vel=80):
        self.notes.append((float(start), float(length), ch, pitch(p), int(vel)))

    def add(self, ch, events, offset=0.0, transpose=0, vel_scale=1.0):
        for start, length, p, vel in events:
            self.note(start + offset, length, ch, pitch(p) + transpose,
                      max(1, min(127, round(vel * vel_scale))))

    def seconds_per_beat(self):
        return 60.0 / self.tempo

    def write(self, path, repeats=1, loop_beats=None):
        """Writes the notes `repeats` times back to back, each copy `loop_beats` long."""
        loop_beats = loop_beats or max(s + l for s, l, *_ in self.notes)
        events = []
        for ch, prog in self.programs.items():
            events.append((0, 0, bytes([0xB0 | ch, 7, self.volumes[ch]])))
            events.append((0, 0, bytes([0xB0 | ch, 10, self.pans[ch]])))
            events.append((0, 0, bytes([0xB0 | ch, 91, 40])))  # reverb send
            events.append((0, 0, bytes([0xB0 | ch, 93, 0])))  # no chorus
            if ch != 9:
                events.append((0, 1, bytes([0xC0 | ch, prog])))
        for r in range(repeats):
            base = r * loop_beats
            for start, length, ch, p, vel in self.notes:
                on = round((base + start) * PPQ)
                off = round((base + start + length) * PPQ)
                events.append((on, 3, bytes([0x90 | ch, p, vel])))
                events.append((max(on + 1, off), 2, bytes([0x80 | ch, p, 0])))
        events.sort(key=lambda e: (e[0], e[1]))
        track = bytearray()
        tempo_us = round(60_000_000 / self.tempo)
        track += b"\x00\xFF\x51\x03" + tempo_us.to_bytes(3, "big")
        now = 0
        for tick, _, data in events:
            track += varlen(tick - now) + data
            now = tick
        end_tick = round(repeats * loop_beats * PPQ) + 8 * PPQ  # room for the last tails
        track += varlen(max(0, end_tick - now)) + b"\xFF\x2F\x00"
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, PPQ))
            f.write(b"MTrk" + struct.pack(">I", len(track)) + bytes(track))


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def render_midi(mid_path, gain=0.6):
    """Renders a MIDI file to a float stereo array at RATE, dry. The synthesiser's chorus
    and reverb both modulate their delays, so two passes of the same bars would differ and a
    loop cut from them would click; reverb() below is added afterwards instead."""
    need("fluidsynth")
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "out.wav")
        subprocess.run(["fluidsynth", "-ni", "-q", "-C0", "-R0", "-g", str(gain),
                        "-r", str(RATE), "-O", "s16", "-T", "wav", "-F", wav_path,
                        soundfont(), mid_path],
                       check=True, stdout=subprocess.DEVNULL)
        return read_wav(wav_path)


def render_song(song, repeats=1, loop_beats=None, gain=0.6):
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "song.mid")
        song.write(mid, repeats=repeats, loop_beats=loop_beats)
        return render_midi(mid, gain=gain)


def reverb(samples, seconds=1.6, wet=0.22, predelay=0.02, tone=6000, circular=False, seed=7):
    """A hall by convolution with decaying noise, a different tail on each side. Circular
    for a loop: the tail of the last bars wraps onto the first, exactly as when it plays
    round, so the join stays seamless."""
    from scipy import signal
    x = np.asarray(samples, dtype=np.float64)
    mono = x.ndim == 1
    if mono:
        x = x[:, None]
    rng = np.random.default_rng(seed)
    n_ir = int(seconds * RATE)
    start = int(predelay * RATE)
    decay = np.exp(-np.arange(n_ir) / (seconds * RATE / 6.9))  # -60 dB at the end
    sos = signal.butter(2, tone, fs=RATE, output="sos")
    frames = x.shape[0]
    out = np.empty_like(x)
    for c in range(x.shape[1]):
        ir = np.zeros(start + n_ir)
        ir[start:] = signal.sosfilt(sos, rng.standard_normal(n_ir)) * decay
        ir /= np.sqrt(np.sum(ir ** 2))
        if circular:
            size = frames
            tail = np.fft.irfft(np.fft.rfft(x[:, c], size) *
                                np.fft.rfft(fold(ir, size), size), size)
        else:
            tail = signal.fftconvolve(x[:, c], ir)[:frames]
        out[:, c] = x[:, c] + wet * tail
    return out[:, 0] if mono else out


def fold(ir, size):
    """An impulse response wrapped onto `size` samples, for circular convolution."""
    out = np.zeros(size)
    for k in range(0, len(ir), size):
        part = ir[k:k + size]
        out[:len(part)] += part
    return out


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch = w.getnchannels()
        width = w.getsampwidth()
        frames = w.readframes(w.getnframes())
    assert width == 2, "16-bit WAV expected"
    data = np.frombuffer(frames, dtype="<i2").astype(np.float64) / 32768.0
    return data.reshape(-1, ch)


def write_wav(path, samples):
    samples = np.asarray(samples, dtype=np.float64)
    if samples.ndim == 1:
        samples = samples[:, None]
    clipped = np.clip(np.round(samples * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(samples.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(clipped.tobytes())


def encode_ogg(samples, out_path, quality=4):
    need("oggenc")
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "in.wav")
        write_wav(wav_path, samples)
        # A serial number from the name instead of a random one, so that a re-render of
        # unchanged sounds gives byte-identical files.
        serial = zlib.crc32(os.path.basename(out_path).encode()) & 0x7FFFFFFF
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial),
                        "-o", out_path, wav_path], check=True)


def measure(path):
    """Integrated loudness (LUFS), true peak (dBTP) of a file, through ffmpeg's ebur128."""
    need("ffmpeg")
    out = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-filter_complex",
                          "ebur128=peak=true:framelog=verbose", "-f", "null", "-"],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise SystemExit(f"ffmpeg could not measure {path}: {out.stderr[-300:]}")
    out = out.stderr
    lufs = peak = None
    summary = out[out.rfind("Summary:"):]
    for line in summary.splitlines():
        line = line.strip()
        if line.startswith("I:"):
            lufs = float(line.split()[1])
        elif line.startswith("Peak:"):
            value = line.split()[1]
            peak = float("-inf") if value == "-inf" else float(value)
    return lufs, peak


def lufs_of(samples):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "m.wav")
        write_wav(path, samples)
        return measure(path)[0]


def soft_limit(samples, ceiling):
    """Memoryless soft knee above 80 % of the ceiling. Having no state, it keeps a loop's
    two ends matching, which a look-ahead limiter would not."""
    knee = 0.8 * ceiling
    x = np.asarray(samples)
    mag = np.abs(x)
    over = mag > knee
    span = ceiling - knee
    squeezed = knee + span * np.tanh((mag - knee) / span)
    return np.where(over, np.sign(x) * squeezed, x)


def db(x):
    return 20.0 * np.log10(max(x, 1e-12))


def from_db(d):
    return 10.0 ** (d / 20.0)


def peak_normalise(samples, peak_db=-2.0):
    peak = np.max(np.abs(samples))
    if peak <= 0:
        return samples
    return samples * (from_db(peak_db) / peak)
