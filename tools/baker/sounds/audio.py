"""A sound is an array of mono samples between -1 and 1. These are the things that one does to any of them."""

from pathlib import Path
from typing import TypeVar

import numpy as np

from recipes import BakeError, run

RATE = 44100
Sound = np.ndarray
Choice = TypeVar("Choice")


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def amplitude(decibels: float) -> float:
    return 10 ** (decibels / 20)


def choose(what: str, name: str, choices: dict[str, Choice]) -> Choice:
    if name not in choices:
        raise BakeError(f'no {what} is called "{name}"; there are: {", ".join(choices)}')
    return choices[name]


def load(file: Path, *effects: object) -> Sound:
    """Reads a file through sox effects, with 6 dB to spare so that resampling cannot clip it."""
    raw = run("sox", "-R", "-v", 0.5, file, "-t", "f32", "-c", 1, "-r", RATE, "-", *effects)
    return np.frombuffer(raw, np.float32).astype(float)


def _power(sound: Sound, seconds: float) -> np.ndarray:
    """The mean square of the samples around each sample."""
    width = samples(seconds)
    total = np.cumsum(np.pad(sound**2, (width // 2, width - width // 2)))
    return (total[width:] - total[:-width]) / width


def with_loudness(sound: Sound, decibels: float) -> Sound:
    """Sets the RMS level of the stretches that are heard, so that pauses and dying tails do not count."""
    power = _power(sound, 0.03)
    if not power.any():
        raise BakeError("it is silent")
    return sound * amplitude(decibels) / np.sqrt(power[power > power.max() / 300].mean())


def evened(sound: Sound) -> Sound:
    """Turns down the loudest syllables, which leaves room for the music and effects that play with them."""
    power = _power(with_loudness(sound, 0), 0.04)
    return sound / (1 + power) ** 0.3


def trimmed(sound: Sound) -> Sound:
    """Drops the near-silence at both ends."""
    power = _power(sound, 0.02)
    heard = np.flatnonzero(power >= power.max() * amplitude(-48) ** 2)
    return faded(sound[heard[0]:heard[-1] + 1], 0.002, 0.01)


def faded(sound: Sound, rise: float, fall: float) -> Sound:
    time = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(1, np.minimum(time / rise, time[::-1] / fall))) ** 2


def transposed(sound: Sound, semitones: float) -> Sound:
    """Plays it faster or slower, like a tape."""
    if not semitones:
        return sound
    return np.fft.irfft(np.fft.rfft(sound), round(len(sound) / 2 ** (semitones / 12)), norm="forward") / len(sound)


def mixed(parts: list[tuple[float, Sound]]) -> Sound:
    """Adds up sounds, each starting at its time."""
    mix = np.zeros(max((samples(start) + len(sound) for start, sound in parts), default=0))
    for start, sound in parts:
        mix[samples(start):][:len(sound)] += sound
    return mix


def looped(sound: Sound, seconds: float) -> Sound:
    """Wraps whatever rings on past the end round to the start, where it would be heard on the next pass."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)
