"""Tones and noises from nothing: the pops, knocks, whooshes and motors."""

import re

import numpy as np

from .audio import RATE, Sound, choose, faded, samples

# Partials: multiple of the pitch, strength, and how much sooner than the whole it dies away.
TIMBRES = {
    "pure": [(1, 1, 0)],
    "round": [(1, 1, 0), (2, 0.3, 2), (3, 0.12, 4)],
    "reed": [(n, n**-1.2, 0) for n in range(1, 11)],
    "wood": [(1, 1, 1), (2.6, 0.45, 9), (4.1, 0.25, 18)],
    "glass": [(1, 1, 0), (2.32, 0.35, 3), (4.25, 0.1, 8)],
    "bell": [(1, 1, 0), (1.004, 0.4, 0), (2, 0.25, 2), (2.76, 0.2, 5)],
    "metal": [(1, 1, 0), (1.59, 0.7, 1), (2.14, 0.5, 3), (2.65, 0.35, 4), (3.5, 0.2, 7)],
}

# Each takes a steady sound, its progress from 0 to 1, and its length in seconds.
SHAPES = {
    "strike": lambda sound, progress, length: faded(sound * np.exp(-4.5 * progress), 0.002, length / 4),
    "swell": lambda sound, progress, length: faded(sound, length * 0.45, length * 0.55),
    "hold": lambda sound, progress, length: faded(sound, length / 10, length / 4),
    "flat": lambda sound, progress, length: sound,
}


def tone(pitch: str, length: str, timbre="pure", shape="strike", wobble="0", flutter="0") -> Sound:
    seconds = float(length)
    progress = _progress(seconds)
    vibrato = 1 + 0.06 * np.sin(2 * np.pi * float(wobble) * seconds * progress)
    phase = _phase(_glide(pitch, progress) * vibrato, shape)
    sound = sum(strength * np.sin(multiple * phase) * np.exp(-damping * progress)
                for multiple, strength, damping in choose("timbre", timbre, TIMBRES))
    return _shaped(sound, shape, float(flutter))


def noise(pitch: str, width: str, length: str, shape="strike", flutter="0", *, random: np.random.Generator) -> Sound:
    """A band of hiss, `width` hertz wide, made around zero and then carried up to the gliding pitch."""
    progress = _progress(float(length))
    band = np.exp(-(np.fft.fftfreq(len(progress), 1 / RATE) / (float(width) / 2)) ** 2 / 2)
    hiss = np.fft.ifft(band * np.exp(2j * np.pi * random.random(len(band))))
    sound = (hiss * np.exp(1j * _phase(_glide(pitch, progress), shape))).real
    return _shaped(sound, shape, float(flutter))


def _progress(seconds: float) -> np.ndarray:
    return np.linspace(0, 1, samples(seconds), endpoint=False)


def _hertz(pitch: str) -> float:
    if note := re.fullmatch(r"([A-G])(\d)", pitch):
        return 440 * 2 ** (("C D EF G A B".index(note[1]) - 9) / 12 + int(note[2]) - 4)
    return float(pitch)


def _glide(path: str, progress: np.ndarray) -> np.ndarray:
    """The frequency at each sample of a path such as "C4>G4>330"."""
    stops = np.log([_hertz(pitch) for pitch in path.split(">")])
    return np.exp(np.interp(progress, np.linspace(0, 1, len(stops)), stops))


def _phase(hertz: np.ndarray, shape: str) -> np.ndarray:
    turns = np.cumsum(hertz) / RATE
    if shape == "flat":  # whole turns, so that its end meets its start in a loop
        turns *= round(turns[-1]) / turns[-1]
    return 2 * np.pi * turns


def _shaped(sound: Sound, shape: str, flutter: float) -> Sound:
    seconds = len(sound) / RATE
    progress = _progress(seconds)
    tremolo = 0.6 + 0.4 * np.cos(2 * np.pi * flutter * seconds * progress)
    return choose("shape", shape, SHAPES)(sound * tremolo, progress, seconds)
