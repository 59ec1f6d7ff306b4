"""Drawing: Jinja templates that write SVG with the kit's paint box, and SVG turned into pixels."""

import io
import itertools
import math
import random
import re
import traceback
from collections.abc import Iterator
from contextlib import contextmanager
from typing import NamedTuple

import jinja2
from PIL import Image

from recipes import BakeError, Oven, run

PAINT_BOX = "kit/paint.j2"


class Tones(NamedTuple):
    light: str
    base: str
    shade: str


class Palette(dict[str, Tones]):
    """The named hues. Any "#rrggbb" is a hue too, with a warm light and a plum shade."""

    def __init__(self, **hues: tuple[str, str, str]):
        super().__init__({name: Tones(*tones) for name, tones in hues.items()})

    def __missing__(self, colour: str) -> Tones:
        if not re.fullmatch("#[0-9a-fA-F]{6}", colour):
            raise KeyError(colour)
        return Tones(mix(colour, "#fffbe8", 0.42), colour, mix(colour, "#4a1a55", 0.3))


def mix(first: str, second: str, amount: float = 0.5) -> str:
    """The colour that lies `amount` of the way from one "#rrggbb" to another."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]), strict=True)
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def _chance(seed: object, low: float = 0, high: float = 1) -> float:
    return round(random.Random(repr(seed)).uniform(low, high), 3)


class _Loader(jinja2.BaseLoader):
    """Reads templates through the oven, so that a recipe depends on exactly those that it imports."""

    def __init__(self, oven: Oven):
        self.oven = oven

    def get_source(self, environment: jinja2.Environment, template: str) -> tuple[str, str, None]:
        # In a drawing, {{-x}} means minus x; Jinja would take the sign for "strip white space" and drop it.
        return re.sub(r"\{\{-(?=\S)", "{{ -", self.oven.read(template)), template, None


def environment(oven: Oven) -> jinja2.Environment:
    """Templates are named from the folder of sources, and all of them see the paint box without importing it."""
    oven.use(__file__)
    jinja = jinja2.Environment(loader=_Loader(oven), undefined=jinja2.StrictUndefined, extensions=["jinja2.ext.do"])
    ids = itertools.count()
    jinja.globals.update(
        palette=Palette, mix=mix, chance=_chance, uid=lambda: f"u{next(ids)}", zip=zip, min=min, max=max,
        sin=lambda degrees: round(math.sin(math.radians(degrees)), 5),
        cos=lambda degrees: round(math.cos(math.radians(degrees)), 5))
    with template_errors():
        paint_box = vars(jinja.get_template(PAINT_BOX).module)
    jinja.globals.update({name: value for name, value in paint_box.items() if not name.startswith("_")})
    return jinja


@contextmanager
def template_errors() -> Iterator[None]:
    """Turns whatever goes wrong in a template into a BakeError that names the lines which led there."""
    try:
        yield
    except Exception as error:
        lines = [f"{frame.filename}:{frame.lineno}" for frame in traceback.extract_tb(error.__traceback__)
                 if frame.filename.endswith(".j2")]
        raise BakeError(f"{error} (at {' > '.join(lines)})" if lines else str(error)) from error


def rasterise(drawing: str, box: tuple[float, float, float, float], density: float = 1) -> Image.Image:
    """Draws the part `box` (left, top, width, height) of some SVG elements, at `density` pixels a unit, as RGBA."""
    left, top, width, height = box
    columns, rows = round(width * density), round(height * density)
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns}" height="{rows}" '
                f'viewBox="{left} {top} {columns / density} {rows / density}" '
                f'stroke-linejoin="round" stroke-linecap="round">{drawing}</svg>')
    return Image.open(io.BytesIO(run("rsvg-convert", feed=document.encode()))).convert("RGBA")
