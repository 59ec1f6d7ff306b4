"""Mixes a cue or a tune, sets its level, checks it and encodes it."""

import inspect
import zlib
from collections.abc import Iterator
from dataclasses import dataclass, fields
from functools import partial
from pathlib import Path

import numpy as np

from recipes import BakeError, run

from . import band, speech, synth
from .audio import RATE, Sound, amplitude, choose, looped, mixed, transposed, with_loudness
from .cues import Cue, Layer

MUSIC_LOUDNESS = -30.0
QUIETEST = -45.0  # a sound set below this many dB is as good as silent
CEILING = -1.0  # dB; the rest is room for the encoder's overshoot


@dataclass
class Pattern:
    """The settings that every layer has: how loud its sound is, and how it repeats."""

    gain: float = 0  # dB beside the cue's other layers
    shift: float = 0  # semitones
    times: float = 1
    every: float = 0  # seconds
    bend: float = 0  # semitones added at each repeat
    fade: float = 0  # dB added at each repeat
    scatter: float = 0  # from 0, like a machine, to 1, like rain

    def repeat(self, sound: Sound, start: float, random: np.random.Generator) -> Iterator[tuple[float, Sound]]:
        for turn in range(int(self.times)):
            late, sharp, soft = self.scatter * random.random(3)
            semitones = self.shift + turn * self.bend + 10 * (sharp - self.scatter / 2)
            decibels = self.gain + turn * self.fade - 9 * soft
            yield start + (turn + late) * self.every, transposed(sound, semitones) * amplitude(decibels)


def bake_tune(score: str, file: Path) -> None:
    _master(looped(*band.play(score)), MUSIC_LOUDNESS, file)


def bake_cue(cue: Cue, file: Path) -> None:
    if not cue.layers:
        raise BakeError("it has no layers")
    random = np.random.default_rng(zlib.crc32(cue.file.encode()))
    try:
        sound = mixed([part for layer in cue.layers for part in _perform(layer, random)])
    except ValueError as error:
        raise BakeError(str(error)) from None
    if cue.loops:
        sound = looped(sound, cue.limit)
    elif (seconds := len(sound) / RATE) > cue.limit:
        raise BakeError(f"it lasts {seconds:.2f} s, which overruns its limit of {cue.limit:g} s")
    _master(sound, cue.loudness, file)


def _perform(layer: Layer, random: np.random.Generator) -> Iterator[tuple[float, Sound]]:
    sources = {"tone": synth.tone, "noise": partial(synth.noise, random=random), "notes": band.notes, "say": speech.say}
    source = choose("source", layer.source, sources)
    settings = dict(layer.settings)
    pattern = Pattern(**{field.name: float(settings.pop(field.name))
                         for field in fields(Pattern) if field.name in settings})
    try:
        inspect.signature(source).bind(**settings)
    except TypeError as error:
        raise BakeError(f"{layer.source}: {error}") from None
    return pattern.repeat(with_loudness(source(**settings), 0), layer.start, random)


def _master(sound: Sound, loudness: float, file: Path) -> None:
    if loudness < QUIETEST:
        raise BakeError(f"it is all but silent at {loudness:g} dB")
    sound = with_loudness(sound, loudness)
    if (excess := 20 * np.log10(abs(sound).max()) - CEILING) > 0:
        raise BakeError(f"it clips: it is {excess:.1f} dB too loud")
    # Only when lame writes to a file can it go back and note the exact length, which keeps a loop free of gaps.
    run("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", "m", "-b", 96, "--noreplaygain", "-", file,
        feed=np.round(sound * 32767).astype("<i2").tobytes())
