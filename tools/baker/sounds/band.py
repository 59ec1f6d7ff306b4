"""Plays ABC notation on sampled instruments."""

import re
from pathlib import Path
from tempfile import TemporaryDirectory

from recipes import BakeError, run

from .audio import RATE, Sound, choose, faded, load, samples

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"

# General MIDI programs
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12, "pizzicato": 45, "harp": 46,
    "strings": 48, "trumpet": 56, "tuba": 58, "horn": 60, "bassoon": 70, "clarinet": 71, "kalimba": 108,
    "applause": 126,
}


def notes(instrument: str, abc: str, length: str) -> Sound:
    """A phrase in C whose unit note lasts a tenth of a second, faded out to end at `length`."""
    program = choose("instrument", instrument, INSTRUMENTS)
    sound, _ = play(f"X:1\nM:none\nL:1/8\nQ:1/8=600\nK:C\n%%MIDI program {program}\n%%MIDI beat 90 90 90 1\n{abc}|\n")
    return faded(sound[:samples(float(length))], 0.001, float(length) / 3)


def play(score: str) -> tuple[Sound, float]:
    """The performance, which rings on past the last bar, and the seconds up to the end of that bar."""
    with TemporaryDirectory() as folder:
        abc, midi, wave = (Path(folder) / name for name in ("score.abc", "score.mid", "score.wav"))
        abc.write_text(score, encoding="utf-8")
        if complaints := re.findall(r"^(?:Error|Warning).*", run("abc2midi", abc, "-o", midi).decode(), re.M):
            raise BakeError("; ".join(complaints))
        run("fluidsynth", "-niq", "-r", RATE, "-O", "float", "-o", "synth.dynamic-sample-loading=1",
            "-o", "synth.lock-memory=0", "-F", wave, SOUNDFONT, midi)
        return load(wave, "highpass", 50), _seconds(run("mftext", midi).decode())


def _seconds(events: str) -> float:
    """The length of a MIDI listing with one tempo, to the nearest beat, since its tracks end a few ticks late."""
    ticks_per_beat = int(re.search(r"division=(\d+)", events)[1])
    microseconds_per_beat = int(re.search(r"quarter-note=(\d+)", events)[1])
    last_tick = max(int(tick) for tick in re.findall(r"^Time=(\d+)", events, re.M))
    return round(last_tick / ticks_per_beat) * microseconds_per_beat / 1e6
