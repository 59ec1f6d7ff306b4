"""Rasterises a character's drawings, trims them and packs them on one page."""

import math
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

import svg
from recipes import BakeError

GAP = 2


@dataclass(frozen=True)
class Drawing:
    elements: str  # SVG about the joint that carries it
    reach: float  # nothing lies further than this from the joint


@dataclass
class _Piece:
    name: str
    image: Image.Image
    pivot: tuple[int, int]
    x: int = 0
    y: int = 0


def write(folder: Path, name: str, drawings: dict[str, Drawing], density: float) -> None:
    """Writes the page and its index, with `density` pixels to a unit of the drawings."""
    pieces = list(_rasterise(drawings, density))
    page = Image.new("RGBA", _pack(pieces))
    lines = [f"{name}.page.png\t{density}"]
    for piece in pieces:
        page.paste(piece.image, (piece.x, piece.y))
        lines.append("\t".join(map(str, (piece.name, piece.x, piece.y, *piece.image.size, *piece.pivot))))
    # In 256 well-chosen colours a page looks the same and loads four times as fast.
    page.quantize(method=Image.Quantize.LIBIMAGEQUANT).save(folder / f"{name}.page.png")
    (folder / f"{name}.atlas").write_text("\n".join(lines) + "\n")


def _rasterise(drawings: dict[str, Drawing], density: float) -> Iterator[_Piece]:
    """Drawings of one reach go side by side through the rasteriser, which takes longer to start than to draw."""
    for reach in sorted({drawing.reach for drawing in drawings.values()}):
        names = [name for name, drawing in drawings.items() if drawing.reach == reach]
        cell = 2 * math.ceil(reach * density)
        pitch = cell / density
        row = "".join(f'<g transform="translate({i * pitch})">{drawings[name].elements}</g>' for i, name in enumerate(names))
        image = svg.rasterise(row, (-pitch / 2, -pitch / 2, pitch * len(names), pitch), density)
        for i, name in enumerate(names):
            yield _trim(name, image.crop((i * cell, 0, (i + 1) * cell, cell)))


def _trim(name: str, image: Image.Image) -> _Piece:
    middle = image.width // 2
    box = image.getchannel("A").getbbox()
    if not box or min(box) == 0 or max(box) == image.width:
        raise BakeError(f'"{name}" is blank, or it or its neighbour extends beyond the reach of its slot')
    # A clear border lets the edges of a turned picture fade out instead of ending in steps.
    left, top, right, bottom = box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1
    return _Piece(name, image.crop((left, top, right, bottom)), (middle - left, middle - top))


def _pack(pieces: list[_Piece]) -> tuple[int, int]:
    """Drops each piece, tallest first, where the page's skyline is lowest. Returns the size of the page."""
    area = sum((piece.image.width + GAP) * (piece.image.height + GAP) for piece in pieces)
    width = max(math.isqrt(area), *(piece.image.width + GAP for piece in pieces))
    skyline = [0] * width
    for piece in sorted(pieces, key=lambda piece: -piece.image.height):
        span = piece.image.width + GAP
        piece.y, piece.x = min((max(skyline[x:x + span]), x) for x in range(width - span + 1))
        skyline[piece.x:piece.x + span] = [piece.y + piece.image.height + GAP] * span
    return width, max(skyline)
