"""Checks the baked sounds in $CINEMA_ASSETS by measuring them, and that bad sound sources stop the bake."""

import array
import ctypes
import os
import re
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BAKED = Path(os.environ.get("CINEMA_ASSETS", ROOT / "build/assets"))
sys.path.insert(0, str(ROOT / "tools/baker"))

from sounds.cues import read_voices  # noqa: E402

RATE = 44100


def words_of(text):
    return re.findall(r"[a-z']+", text.lower())


def heard_in(file):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        subprocess.run(["sox", "-R", file, "-r", "16000", "-b", "16", wave.name, "pad", "0.3", "0.3"], check=True)
        return words_of(subprocess.check_output(
            ["pocketsphinx_continuous", "-infile", wave.name, "-logfn", os.devnull], text=True))


def mistakes(said, heard):
    """How many words were dropped, added or changed."""
    row = range(len(heard) + 1)
    for count, word in enumerate(said, 1):
        above, row = row, [count]
        for index, other in enumerate(heard):
            row.append(min(row[-1] + 1, above[index + 1] + 1, above[index] + (word != other)))
    return row[-1]


def decoded_by_mixer(file):
    """The samples that the game's mixer gets from a file."""

    class Chunk(ctypes.Structure):
        _fields_ = [("allocated", ctypes.c_int), ("bytes", ctypes.c_void_p), ("size", ctypes.c_uint32)]

    signed_16_bit = 0x8010
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.SDL_RWFromFile.restype = ctypes.c_void_p
    mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    mixer.Mix_OpenAudioDevice(RATE, signed_16_bit, 1, 1024, None, 0)
    chunk = mixer.Mix_LoadWAV_RW(ctypes.c_void_p(mixer.SDL_RWFromFile(bytes(file), b"rb")), 1)
    samples = array.array("h", ctypes.string_at(chunk.contents.bytes, chunk.contents.size))
    mixer.Mix_FreeChunk(chunk)
    mixer.Mix_CloseAudio()
    return samples


def bake(table, rows):
    """Bakes one table on its own. Returns the baker's result and the files that it made."""
    with tempfile.TemporaryDirectory() as folder:
        assets, out = Path(folder, "assets"), Path(folder, "out")
        (assets / "scene").mkdir(parents=True)
        (assets / "scene" / table).write_text(rows)
        result = subprocess.run([sys.executable, "-B", ROOT / "tools/baker", assets, out],
                                capture_output=True, text=True)
        return result, {file.name: file.read_bytes() for file in out.glob("*.mp3")}


class BakedSounds(unittest.TestCase):
    def test_every_speaker_is_understood(self):
        lines = [(cue.file, cue.layers[0].settings)
                 for table in sorted(ROOT.glob("assets/*/voices.txt")) for cue in read_voices(table)]
        for speaker in ("narrator", "mom", "child", "man"):
            with self.subTest(speaker), ThreadPoolExecutor(os.cpu_count()) as pool:
                own = [(BAKED / file, words_of(line["words"])) for file, line in lines if line["speaker"] == speaker]
                files, said = zip(*own[::max(1, len(own) // 8)])
                pairs = list(zip(said, pool.map(heard_in, files)))
                wrong = sum(mistakes(*pair) for pair in pairs) / sum(map(len, said))
                self.assertLessEqual(wrong, 0.15, [pair for pair in pairs if mistakes(*pair)])

    def test_loops_keep_their_length_and_join_without_a_click(self):
        for file, seconds in {"main screen.mp3": 128 * 60 / 126, "level screen.mp3": 160 * 60 / 104,
                              "trolly music.mp3": 32 * 60 / 104, "vacuum cleaner.mp3": 2, "Cable drag.mp3": 1.5,
                              "spring tight.mp3": 1, "film strip put.mp3": 1}.items():
            with self.subTest(file):
                samples = decoded_by_mixer(BAKED / file)
                self.assertAlmostEqual(len(samples) / RATE, seconds, delta=0.001)
                ordinary_steps = sorted(abs(a - b) for a, b in zip(samples[:RATE], samples[1:RATE]))
                self.assertLessEqual(abs(samples[-1] - samples[0]), ordinary_steps[RATE * 99 // 100])


class Baking(unittest.TestCase):
    def test_a_bad_sound_stops_the_bake_with_its_place_and_the_reason(self):
        for table, rows, reason in [
            ("voices.txt", "a.mp3 | narrator | 1.08 | Select your favorite design.", "overruns its limit of 1.08 s"),
            ("voices.txt", "a.mp3 | robot | 1 | Hello.", 'no speaker is called "robot"'),
            ("voices.txt", "# file | speaker | limit | words\na.mp3 | Hello.", "voices.txt:2: a row is"),
            ("effects.txt", "a.mp3 | 1 | -3\n  0 tone pitch=C5 length=0.2", "clips"),
            ("effects.txt", "a.mp3 | 1 | -25\n  0 tone pitch=C5 length=0.2 times=0", "silent"),
            ("effects.txt", "a.mp3 | 1 | -25\n  0 tone pitch=C5 length=0.2 wobbel=3", "wobbel"),
        ]:
            with self.subTest(reason):
                result, files = bake(table, rows)
                self.assertEqual((result.returncode, files), (1, {}))
                self.assertIn(f"scene/{table}", result.stderr)
                self.assertIn(reason, result.stderr)

    def test_every_source_bakes_to_the_same_bytes_twice(self):
        rows = """a.mp3 | 2 | -25
            0 noise pitch=900 width=500 length=0.1 times=5 every=0.1 scatter=1
            0 notes instrument=harp abc=ceg length=1
            0 say speaker=child words=Hello
            1 say speaker=man words=Hello"""
        (_, first), (_, second) = bake("effects.txt", rows), bake("effects.txt", rows)
        self.assertIn("a.mp3", first)
        self.assertTrue(first == second)


if __name__ == "__main__":
    unittest.main()
