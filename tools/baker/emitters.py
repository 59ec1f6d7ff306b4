"""Emitters: each assets/<folder>/emitters.toml describes some as variations on a few bases."""

import plistlib
import re
import tomllib
from collections.abc import Callable, Iterator
from functools import partial
from pathlib import Path
from typing import Any

from recipes import BakeError, Oven, Recipe

KIT = "kit/emitters.toml"

Table = dict[str, Any]


def _expect(kind: type, value: Any) -> Any:
    if type(value) is not kind:
        raise ValueError(f"must be of type {kind.__name__}")
    return value


def _real(value: Any) -> float:
    return float(value) if type(value) is int else _expect(float, value)


def _pair(value: Any) -> list[float]:
    if type(value) is not list or len(value) != 2:
        raise ValueError("must be a pair of numbers")
    return [_real(number) for number in value]


def _colours(value: Any) -> list[str]:
    if not all(re.fullmatch("#([0-9a-fA-F]{2}){3,4}", str(colour)) for colour in _expect(list, value)):
        raise ValueError('must be a list of "#rrggbb" or "#rrggbbaa"')
    return value


FIELDS: dict[str, Callable[[Any], Any]] = {
    "picture": partial(_expect, str),
    "additive": partial(_expect, bool),
    "burst": partial(_expect, int),
    "colours": _colours,
    **dict.fromkeys(("duration", "rate", "drag", "growth"), _real),
    **dict.fromkeys(("life", "speed", "direction", "area", "gravity", "size", "rotation", "spin", "fade"), _pair),
}


def recipes(assets: Path) -> Iterator[Recipe]:
    for source in sorted(assets.glob("*/emitters.toml")):
        yield Recipe(source, partial(_bake_table, source))


def _bake_table(source: Path, oven: Oven) -> None:
    emitters = _read(oven, source)
    bases = _read(oven, KIT).get("bases", {}) | emitters.pop("bases", {})
    for name, emitter in emitters.items():
        try:
            (oven.tray / name).write_bytes(plistlib.dumps(_checked(_inherited(emitter, bases))))
        except ValueError as error:
            raise BakeError(f'"{name}": {error}') from error


def _read(oven: Oven, path: Path | str) -> Table:
    try:
        return tomllib.loads(oven.read(path))
    except tomllib.TOMLDecodeError as error:
        raise BakeError(str(error)) from error


def _inherited(emitter: Table, bases: dict[str, Table]) -> Table:
    own = dict(emitter)
    base = own.pop("base", None)
    if base is None:
        return own
    if base not in bases:
        raise ValueError(f'there is no base "{base}"')
    return _inherited(bases[base], {name: table for name, table in bases.items() if name != base}) | own


def _checked(emitter: Table) -> Table:
    if "picture" not in emitter:
        raise ValueError("it has no picture")
    checked = {}
    for key, value in emitter.items():
        if key not in FIELDS:
            raise ValueError(f'an emitter has no "{key}"')
        try:
            checked[key] = FIELDS[key](value)
        except ValueError as error:
            raise ValueError(f'"{key}" {error}') from error
    return checked
