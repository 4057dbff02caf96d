#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments of play and of saving, and restarts it.

    kill-saves.py GAME PREFS_TOOL [--kills N] [--seed S] [--keep DIR]

Every run plays a campaign floor headless, choosing doors as fast as the input file asks, so
the game saves its progress and statistics several times a second. Half of the kills come at a
random moment of play; the other half the moment the game creates the temporary file of one of
its saves (inotify), after a random spin of up to a few hundred microseconds, so they land
between the temporary file, its writing and the two renames. After every kill the save folder is
read with the preferences tool, as the next start would read it: it must load (no checksum
mismatch, never nothing) and hold the old or the new progress, never a mix: the door counters
only ever grow from one restart to the next and always add up (left + right = correct +
wrong), the session number counts every start, and the profile is never lost once it existed.
Exits 1 on the first lost or mixed save.
"""

import argparse
import ctypes
import os
import random
import select
import signal
import struct
import subprocess
import sys
import tempfile
import time

IN_CREATE = 0x100
IN_MOVED_TO = 0x80
EVENT = struct.Struct("iIII")


class Inotify:
    def __init__(self, folder):
        self.libc = ctypes.CDLL("libc.so.6", use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        if self.libc.inotify_add_watch(self.fd, folder.encode(), IN_CREATE | IN_MOVED_TO) < 0:
            raise OSError(ctypes.get_errno(), "inotify_add_watch " + folder)

    def names(self, timeout):
        """The names created or moved in within `timeout` seconds (may be empty)."""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return []
        try:
            data = os.read(self.fd, 65536)
        except BlockingIOError:
            return []
        names, at = [], 0
        while at + EVENT.size <= len(data):
            _, _, _, length = EVENT.unpack_from(data, at)
            raw = data[at + EVENT.size: at + EVENT.size + length]
            names.append(raw.split(b"\0", 1)[0].decode(errors="replace"))
            at += EVENT.size + length
        return names

    def close(self):
        os.close(self.fd)


def door_input(rng, path):
    """A file of door choices, one every 8 to 30 frames, for ten thousand frames."""
    frame, lines = 60, []
    while frame < 10000:
        lines.append(f"{frame} key {rng.choice(['LeftArrow', 'RightArrow'])}")
        frame += rng.randint(8, 30)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def read_save(prefs_tool, saves):
    """(status, entries, error text) of `doorsworth-prefs list` on the folder."""
    done = subprocess.run([prefs_tool, "--saves", saves, "list"], capture_output=True, text=True)
    entries = {}
    for line in done.stdout.splitlines():
        key, _, value = line.partition("=")
        entries[key] = value
    return done.returncode, entries, done.stderr.strip()


def counters(entries):
    names = ["LeftDoorSelectedCount", "RightDoorSelectedCount", "CorrectDoorSelectedCount",
             "WrongDoorSelectedCount", "CurrentSessionID"]
    return [int(entries.get(name, "0")) for name in names]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("prefs_tool")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="the data folder to use and keep (default: a temporary one)")
    args = parser.parse_args()
    rng = random.Random(args.seed)

    data = args.keep or tempfile.mkdtemp(prefix="doorsworth-kills-")
    saves = os.path.join(data, "doorsworth", "SavesDir")
    os.makedirs(saves, exist_ok=True)
    input_file = os.path.join(data, "doors.input")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
               XDG_DATA_HOME=data, DOORSWORTH_START_SCENE="Game", DOORSWORTH_MODE="campaign",
               DOORSWORTH_INPUT=input_file, ASAN_OPTIONS="detect_leaks=0")
    watch = Inotify(saves)

    before = None  # the counters after the last restart's kill
    profile_seen = False
    kills = {"play": 0, "save": 0}
    unchanged = 0
    inside = 0
    lost = mixed = 0
    started = time.monotonic()
    for kill in range(args.kills):
        door_input(rng, input_file)
        env["DOORSWORTH_SEED"] = str(rng.randint(1, 1 << 30))
        mode = "save" if kill % 2 else "play"
        game = subprocess.Popen([args.game], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        watch.names(0)  # forget what earlier runs left in the queue
        if mode == "play":
            time.sleep(rng.uniform(0.05, 2.5))
        else:
            # The n-th save of this run, then a short spin into its writing.
            wanted, seen = rng.randint(1, 12), 0
            deadline = time.monotonic() + 20
            while seen < wanted and time.monotonic() < deadline and game.poll() is None:
                seen += sum(1 for n in watch.names(0.5) if n.startswith("prefs.sav.") and
                            n.endswith(".tmp"))
            spin_until = time.perf_counter() + rng.uniform(0, 400e-6)
            while time.perf_counter() < spin_until:
                pass
        if game.poll() is not None:
            print(f"kill {kill}: the game had already ended with status {game.returncode}",
                  file=sys.stderr)
            return 1
        game.send_signal(signal.SIGKILL)
        game.wait()
        kills[mode] += 1
        # A temporary file left behind shows the kill landed inside a save.
        inside += any(n.endswith(".tmp") for n in os.listdir(saves))

        status, entries, error = read_save(args.prefs_tool, saves)
        now = counters(entries)
        problem = None
        if status != 0:
            problem = f"the save does not load ({error})"
            lost += 1
        elif profile_seen and entries.get("profile_1_exist") != "True":
            problem = "the profile is gone"
            lost += 1
        elif before is not None and not entries:
            problem = "the save is empty"
            lost += 1
        elif now[0] + now[1] != now[2] + now[3]:
            problem = f"the door counters do not add up: {now}"
            mixed += 1
        elif before is not None and any(n < b for n, b in zip(now, before)):
            problem = f"the counters went back from {before} to {now}"
            lost += 1
        if problem:
            print(f"kill {kill} ({mode}): LOST OR MIXED: {problem}; the folder is {data}",
                  file=sys.stderr)
            return 1
        unchanged += before == now
        before = now
        profile_seen = profile_seen or entries.get("profile_1_exist") == "True"
        if (kill + 1) % 100 == 0:
            print(f"{kill + 1} kills, {time.monotonic() - started:.0f} s, doors {now[0] + now[1]}",
                  flush=True)
    watch.close()
    total = sum(kills.values())
    print(f"{total} kills ({kills['play']} while playing, {kills['save']} while saving), "
          f"{lost} lost, {mixed} mixed; {inside} left a save half done; "
          f"{unchanged} restarts found nothing new saved; "
          f"doors chosen in all: {before[0] + before[1] if before else 0}")
    if not args.keep:
        subprocess.run(["rm", "-rf", data])
    return 0


if __name__ == "__main__":
    sys.exit(main())
