#!/usr/bin/python3
"""Measures every audio file of the game and fails when one is off.

Music (Audio/Music): 45 to 90 s long, -18 LUFS integrated within a tolerance, true peak at
most -1 dBTP, sample peak at most -3 dBFS (untouched by the game's limiter), and a loop join with no click (no kink across the join sharper than the music
makes anyway) and no gap (sound on both sides of the join).
Effects (Audio/Sfx/<set>): a true peak of at most -1 dBTP, not silent, at most 6 s long,
every set holds at least three variants, and the loops of decorations join without a click.

Usage: check.py [--png DIR] [files or folders ...]   (default: the whole Audio folder)
With --png, a spectrogram of every file (and of two seconds around each music join) is
written to DIR for looking at.
"""

import concurrent.futures
import os
import subprocess
import sys

import numpy as np

import audiolib as al

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                    "Resources", "Audio")
MUSIC_LUFS, MUSIC_TOLERANCE = -18.0, 1.0
MAX_TRUE_PEAK = -1.0
# The game's mix ends in a limiter that rides peaks above -3 dBFS down (engine OutputLimiter);
# music that stays under that plays exactly as it is here, at its measured loudness.
MUSIC_MAX_SAMPLE_PEAK = -3.0
MUSIC_SECONDS = (45.0, 90.0)
SFX_MAX_SECONDS = 6.0
SFX_MIN_PEAK = -30.0
MIN_VARIANTS = 3
GAP_DB = -50.0
CLICK_RATIO = 1.0
# Sets the game plays one clip of at a time, chosen by something else than a shuffle.
SINGLE_CLIP_SETS = {"Splash"}
# Effect sets that decorations loop: their joins are checked for clicks (a clock may well be
# quiet between its ticks, so not for gaps).
LOOPING_SETS = {"Clock"}


def decode(path):
    """Samples as float, (frames, channels), through ffmpeg at the file's own rate."""
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries",
                            "stream=channels,sample_rate", "-of", "csv=p=0", path],
                           capture_output=True, text=True, check=True).stdout.strip()
    rate, channels = (int(x) for x in probe.split(",")[:2])
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "f32le", "-"],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype="<f4").reshape(-1, channels).astype(np.float64), rate


def join_problems(samples, rate, gaps=True):
    """A click is a kink: the second difference across the join stands out against the
    sharpest moments of the music itself."""
    problems = []
    around = np.concatenate([samples[-200:], samples[:200]])
    kink = np.abs(np.diff(around, n=2, axis=0)).max(axis=1)[197:201].max()
    sharpest = np.percentile(np.abs(np.diff(samples, n=2, axis=0)).max(axis=1), 99.9)
    if kink > CLICK_RATIO * max(sharpest, 1e-4):
        problems.append(f"click at the loop join ({kink / sharpest:.2f} times the music's "
                        f"sharpest moments)")
    if not gaps:
        return problems
    n = rate // 20
    head = np.sqrt(np.mean(samples[:n] ** 2))
    tail = np.sqrt(np.mean(samples[-n:] ** 2))
    # A new note on the downbeat may well be louder than the bar before it; a silent
    # stretch on either side is a gap.
    if al.db(min(head, tail)) < GAP_DB:
        problems.append(f"gap at the loop join ({al.db(tail):.1f} dB before, "
                        f"{al.db(head):.1f} dB after)")
    return problems


def spectrogram(path, png_dir, samples=None, rate=None, suffix=""):
    os.makedirs(png_dir, exist_ok=True)
    name = os.path.splitext(os.path.basename(path))[0] + suffix
    out = os.path.join(png_dir, name + ".png")
    if samples is None:
        subprocess.run(["sox", path, "-n", "spectrogram", "-x", "800", "-y", "257",
                        "-t", name, "-o", out], check=True)
    else:
        tmp = os.path.join(png_dir, name + ".wav")
        al.write_wav(tmp, samples)
        subprocess.run(["sox", tmp, "-n", "spectrogram", "-x", "800", "-y", "257",
                        "-t", name, "-o", out], check=True)
        os.remove(tmp)


def check_file(path, png_dir=None):
    is_music = os.sep + "Music" + os.sep in path
    samples, rate = decode(path)
    seconds = samples.shape[0] / rate
    lufs, true_peak = al.measure(path)
    problems = []
    if true_peak is None or true_peak > MAX_TRUE_PEAK:
        problems.append(f"true peak {true_peak} dBTP above {MAX_TRUE_PEAK}")
    if np.max(np.abs(samples)) >= 1.0:
        problems.append("clips")
    if is_music:
        if not MUSIC_SECONDS[0] <= seconds <= MUSIC_SECONDS[1]:
            problems.append(f"{seconds:.1f} s long, outside {MUSIC_SECONDS}")
        if lufs is None or abs(lufs - MUSIC_LUFS) > MUSIC_TOLERANCE:
            problems.append(f"{lufs} LUFS, target {MUSIC_LUFS} +- {MUSIC_TOLERANCE}")
        sample_peak = al.db(np.max(np.abs(samples)))
        if sample_peak > MUSIC_MAX_SAMPLE_PEAK:
            problems.append(f"sample peak {sample_peak:.1f} dBFS above {MUSIC_MAX_SAMPLE_PEAK}: "
                            f"the game's limiter would ride it")
        problems += join_problems(samples, rate)
    else:
        if seconds > SFX_MAX_SECONDS:
            problems.append(f"{seconds:.1f} s long, more than {SFX_MAX_SECONDS}")
        if true_peak is None or true_peak < SFX_MIN_PEAK:
            problems.append(f"nearly silent (peak {true_peak} dBTP)")
        if os.path.basename(os.path.dirname(path)) in LOOPING_SETS:
            problems += join_problems(samples, rate, gaps=False)
    if png_dir:
        spectrogram(path, png_dir)
        if is_music:
            two = rate
            joined = np.concatenate([samples[-two:], samples[:two]])
            spectrogram(path, png_dir, joined, rate, "_join")
    return seconds, lufs, true_peak, problems


def files_under(targets):
    for target in targets:
        if os.path.isdir(target):
            for folder, _, names in sorted(os.walk(target)):
                for name in sorted(names):
                    if name.endswith(".ogg"):
                        yield os.path.join(folder, name)
        else:
            yield target


def main(argv):
    png_dir = None
    if argv[:1] == ["--png"]:
        png_dir, argv = argv[1], argv[2:]
    targets = argv or [ROOT]
    failed = 0
    total_bytes = 0
    sets = {}
    paths = [os.path.abspath(path) for path in files_under(targets)]
    # One file per process: ffmpeg and the numpy work of a file run beside the others'. The
    # report keeps the order of the files.
    with concurrent.futures.ProcessPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        results = pool.map(check_file, paths, [png_dir] * len(paths))
    for path, (seconds, lufs, peak, problems) in zip(paths, results):
        total_bytes += os.path.getsize(path)
        if os.sep + "Sfx" + os.sep in path:
            sets.setdefault(os.path.dirname(path), []).append(path)
        status = "FAIL " + "; ".join(problems) if problems else "ok"
        lufs_text = f"{lufs:6.1f}" if lufs is not None else "   n/a"
        print(f"{os.path.relpath(path, ROOT):45s} {seconds:6.2f} s {lufs_text} LUFS "
              f"{peak:6.1f} dBTP  {status}")
        failed += bool(problems)
    for folder, members in sorted(sets.items()):
        name = os.path.basename(folder)
        if len(members) < MIN_VARIANTS and name not in SINGLE_CLIP_SETS:
            print(f"FAIL Sfx/{name}: {len(members)} variants, at least {MIN_VARIANTS} wanted")
            failed += 1
    print(f"{total_bytes / 1e6:.1f} MB in all; {failed} problem(s)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
