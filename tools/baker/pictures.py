"""Picture sheets: each assets/<folder>/*.svg.j2 names and draws any number of pictures."""

import re
import tomllib
from collections.abc import Callable, Iterator
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path

from PIL import Image

import svg
from recipes import BakeError, Oven, Recipe

FRAME_HEIGHT = 768

Point = tuple[float, float]


@dataclass(frozen=True)
class Picture:
    name: str
    width: int
    height: int
    drawing: str  # SVG elements, with (0, 0) in the middle of the picture
    indexed: bool

    @property
    def box(self) -> tuple[float, float, float, float]:
        return -self.width / 2, -self.height / 2, self.width, self.height


class Sheet:
    """The pictures of one sheet, and the functions with which its template declares them."""

    def __init__(self) -> None:
        self.pictures: dict[str, Picture] = {}

    def picture(self, name: str, width: int, height: int, drawing: str = "", *, at: Point | None = None,
                anchor: Point = (0.5, 0.5), scale: float = 1, indexed: bool = False,
                caller: Callable[[], str] | None = None) -> str:
        """Declares a picture. With `at`, it is the part of a drawing of the whole frame that a sprite covers
        when the game gives it that position, anchor and scale."""
        if not name.endswith(".png") or "/" in name:
            raise BakeError(f'"{name}" is not the name of a PNG file')
        if name in self.pictures:
            raise BakeError(f'"{name}" is drawn twice')
        if caller:
            drawing = caller()
        if at:
            x = at[0] + (0.5 - anchor[0]) * width * scale
            y = FRAME_HEIGHT - at[1] - (0.5 - anchor[1]) * height * scale
            drawing = f'<g transform="scale({1 / scale}) translate({-x} {-y})">{drawing}</g>'
        self.pictures[name] = Picture(name, round(width), round(height), drawing, indexed)
        return ""

    def reuse(self, name: str, x: float = 0, y: float = 0, scale: float = 1, fit: Point | None = None) -> str:
        """An earlier picture of this sheet, centred on (x, y), and scaled to lie within `fit` if that is given."""
        if name not in self.pictures:
            raise BakeError(f'"{name}" is not drawn earlier on this sheet')
        picture = self.pictures[name]
        if fit:
            scale = min(fit[0] / picture.width, fit[1] / picture.height)
        left, top, width, height = picture.box
        return (f'<g transform="translate({x} {y}) scale({scale})"><svg x="{left}" y="{top}" width="{width}" '
                f'height="{height}" viewBox="{left} {top} {width} {height}">{picture.drawing}</svg></g>')


def recipes(assets: Path) -> Iterator[Recipe]:
    for source in sorted(assets.glob("*/*.svg.j2")):
        yield Recipe(source, partial(_bake_sheet, source))


def _bake_sheet(source: Path, oven: Oven) -> None:
    sheet = Sheet()
    jinja = svg.environment(oven)
    jinja.filters["matches"] = lambda text, pattern: re.findall(pattern, text, re.DOTALL)
    jinja.globals.update(picture=sheet.picture, reuse=sheet.reuse, read=oven.read,
                         toml=lambda path: tomllib.loads(oven.read(path)))
    with svg.template_errors():
        jinja.get_template(source.relative_to(oven.assets).as_posix()).render()
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(partial(_bake_picture, oven.tray), sheet.pictures.values()))


def _bake_picture(tray: Path, picture: Picture) -> None:
    try:
        image = svg.rasterise(picture.drawing, picture.box)
    except BakeError as error:
        raise BakeError(f'"{picture.name}": {error}') from error
    if picture.indexed:
        image = image.quantize(method=Image.Quantize.LIBIMAGEQUANT)
    elif image.getchannel("A").getextrema() == (255, 255):
        image = image.convert("RGB")
    image.save(tray / picture.name)
