"""Rasterises a character's drawings, trims them and packs them on one page."""

import math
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


def write(folder: Path, name: str, drawings: dict[str, Drawing], density: float, size: float) -> None:
    """`density` is in pixels to a unit of the skeleton; `size` is how many of those a unit of the drawings makes."""
    density = round(density * size, 4)
    pieces = [_cut(picture, drawing, density) for picture, drawing in drawings.items()]
    page = Image.new("RGBA", _pack(pieces))
    lines = [f"{name}.page.png\t{density}"]
    for piece in pieces:
        page.paste(piece.image, (piece.x, piece.y))
        lines.append("\t".join(map(str, (piece.name, piece.x, piece.y, *piece.image.size, *piece.pivot))))
    page.save(folder / f"{name}.page.png")
    (folder / f"{name}.atlas").write_text("\n".join(lines) + "\n")


def _cut(name: str, drawing: Drawing, density: float) -> _Piece:
    middle = math.ceil(drawing.reach * density)
    reach = middle / density
    image = svg.rasterise(drawing.elements, (-reach, -reach, 2 * reach, 2 * reach), density)
    box = image.getchannel("A").getbbox()
    if not box or min(box) == 0 or max(box) == 2 * middle:
        raise BakeError(f'"{name}" is blank, or extends beyond its reach of {drawing.reach}')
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
