"""Property lists that are written by hand, such as the phrase table: checked, then copied as they are."""

import plistlib
from collections.abc import Iterator
from functools import partial
from pathlib import Path
from xml.parsers.expat import ExpatError

from recipes import BakeError, Oven, Recipe


def recipes(assets: Path) -> Iterator[Recipe]:
    for source in sorted(assets.glob("*/*.plist")):
        yield Recipe(source, partial(_copy, source))


def _copy(source: Path, oven: Oven) -> None:
    content = oven.use(source).read_bytes()
    try:
        plistlib.loads(content)
    except (ValueError, ExpatError) as error:
        raise BakeError(f"not a property list: {error}") from error
    (oven.tray / source.name).write_bytes(content)
