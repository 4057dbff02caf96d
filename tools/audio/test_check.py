#!/usr/bin/python3
"""The checker must catch what it is there for: a loop cut in the wrong place, music off
its loudness, an effect over the peak ceiling, a set with too few variants.

Run: /usr/bin/python3 -m unittest discover -s tools/audio -p 'test_*.py'
"""

import contextlib
import io
import os
import tempfile
import unittest

import numpy as np

import audiolib as al
import check
import music

LOOP_SECONDS = 50.0


def tune(seconds=LOOP_SECONDS):
    """Three partials and a swell, each a whole number of cycles over the loop, and a faint
    hiss that repeats with it, standing in for the bow noise and attacks of real music
    (against pure sines, the codec's own step at the join would count as a click)."""
    t = np.arange(int(seconds * al.RATE)) / al.RATE
    x = sum(a * np.sin(2 * np.pi * f * t) for f, a in ((220.0, 0.5), (330.0, 0.3), (440.0, 0.2)))
    x *= 1 + 0.5 * np.sin(2 * np.pi * t * 25 / seconds)
    x += 0.005 * np.random.default_rng(1).standard_normal(len(t))
    return np.stack([x, x], axis=1)


def cut_near(loop, frames_off):
    """The loop shortened by about `frames_off`, ending where it is loudest nearby, so the
    join jumps from a crest to the start."""
    end = len(loop) - frames_off
    window = np.abs(loop[end - 200:end, 0])
    return loop[:end - 200 + int(np.argmax(window)) + 1]


class CheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.tmp.name
        loop = music.normalise(tune())

        def put(rel, samples):
            path = os.path.join(root, rel)
            al.encode_ogg(samples, path)
            return path

        cls.clean = put("Music/Clean.ogg", loop)
        cls.cut = put("Music/Cut.ogg", cut_near(loop, 12345))
        cls.quiet = put("Music/Quiet.ogg", loop * al.from_db(-8))
        cls.short = put("Music/Short.ogg", music.normalise(tune(30.0)))
        spiky = loop.copy()
        spiky[len(spiky) // 2:len(spiky) // 2 + 48] = al.from_db(-2)  # one hit near full scale
        cls.spiky = put("Music/Spiky.ogg", spiky)
        blip = np.sin(2 * np.pi * 880 * np.arange(4800) / al.RATE) * np.hanning(4800)
        cls.fine_sfx = [put(f"Sfx/Good/good{i}.ogg", blip * al.from_db(-3)) for i in range(3)]
        cls.loud_sfx = put("Sfx/Loud/loud1.ogg", blip * al.from_db(-0.1))
        cls.faint_sfx = put("Sfx/Faint/faint1.ogg", blip * al.from_db(-45))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def problems(self, path):
        return " ".join(check.check_file(path)[3])

    def test_music(self):
        cases = [
            (self.clean, None),
            (self.cut, "click"),
            (self.quiet, "LUFS"),
            (self.short, "s long"),
            (self.spiky, "sample peak"),
        ]
        for path, expected in cases:
            with self.subTest(os.path.basename(path)):
                found = self.problems(path)
                if expected is None:
                    self.assertEqual(found, "")
                else:
                    self.assertIn(expected, found)

    def test_effects(self):
        self.assertEqual(self.problems(self.fine_sfx[0]), "")
        self.assertIn("true peak", self.problems(self.loud_sfx))
        self.assertIn("silent", self.problems(self.faint_sfx))

    def test_whole_run_fails_on_a_thin_set_and_passes_a_good_one(self):
        with contextlib.redirect_stdout(io.StringIO()) as out:
            self.assertEqual(check.main([os.path.join(self.tmp.name, "Sfx", "Good")]), 0)
            self.assertEqual(check.main([os.path.join(self.tmp.name, "Sfx", "Loud")]), 1)
        self.assertIn("Sfx/Loud: 1 variants", out.getvalue())


if __name__ == "__main__":
    unittest.main()
