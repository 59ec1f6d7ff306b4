"""Reads the tables of voices and effects. Both describe cues: a spoken line is a cue of one layer."""

import re
import shlex
from collections.abc import Callable
from dataclasses import dataclass, field
from pathlib import Path

from recipes import BakeError

VOICE_LOUDNESS = -19.0


@dataclass
class Layer:
    start: float  # seconds into the cue
    source: str
    settings: dict[str, str]


@dataclass
class Cue:
    file: str
    limit: float  # the seconds that the game gives it; for a loop, its exact length
    loudness: float  # dB RMS while it sounds
    loops: bool = False
    layers: list[Layer] = field(default_factory=list)


def read_voices(table: Path) -> list[Cue]:
    return _read(table, _add_voice)


def read_effects(table: Path) -> list[Cue]:
    return _read(table, _add_effect)


def _read(table: Path, add: Callable[[list[Cue], str], None]) -> list[Cue]:
    cues: list[Cue] = []
    for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            try:
                add(cues, line)
            except ValueError as error:
                raise BakeError(f"{table}:{number}: {error}") from None
    return cues


def _add_voice(cues: list[Cue], line: str) -> None:
    file, speaker, limit, text = _cells(line, "file | speaker | limit | words")
    pause, words = re.fullmatch(r"(?:\((.*?)\))?\s*(.*)", text).groups("0")
    layer = Layer(float(pause), "say", {"speaker": speaker, "words": words})
    _add(cues, Cue(file, float(limit), VOICE_LOUDNESS, layers=[layer]))


def _add_effect(cues: list[Cue], line: str) -> None:
    if not line[0].isspace():
        file, limit, loudness = _cells(line, "file | limit | loudness")
        _add(cues, Cue(file, float(limit.removeprefix("loop")), float(loudness), loops=limit.startswith("loop")))
        return
    words = shlex.split(line)
    if not cues or len(words) < 2 or not all("=" in word for word in words[2:]):
        raise ValueError('a layer is "start source name=value ...", indented under its effect')
    cues[-1].layers.append(Layer(float(words[0]), words[1], dict(word.split("=", 1) for word in words[2:])))


def _add(cues: list[Cue], cue: Cue) -> None:
    if any(other.file == cue.file for other in cues):
        raise ValueError(f'"{cue.file}" is listed twice')
    cues.append(cue)


def _cells(line: str, form: str) -> list[str]:
    cells = [cell.strip() for cell in line.split("|")]
    if len(cells) != len(form.split("|")):
        raise ValueError(f'a row is "{form}"')
    return cells
