"""Sounds: the voices.txt and effects.txt tables and the *.abc tunes of each folder, baked to MP3."""

from collections.abc import Iterator
from functools import partial
from pathlib import Path

from recipes import Oven, Recipe

from .cues import Cue, read_effects, read_voices


def recipes(assets: Path) -> Iterator[Recipe]:
    for tune in sorted(assets.glob("*/*.abc")):
        yield Recipe(tune, partial(_bake_tune, tune))
    for pattern, read in (("*/effects.txt", read_effects), ("*/voices.txt", read_voices)):
        for table in sorted(assets.glob(pattern)):
            for cue in read(table):
                yield Recipe(table, partial(_bake_cue, cue), part=cue.file, settings=repr(cue))


# The studio is imported late: loading numpy would double the time of a build that has nothing to bake.


def _bake_tune(tune: Path, oven: Oven) -> None:
    from . import studio

    studio.bake_tune(oven.read(tune), oven.tray / f"{tune.stem}.mp3")


def _bake_cue(cue: Cue, oven: Oven) -> None:
    from . import studio

    studio.bake_cue(cue, oven.tray / cue.file)
