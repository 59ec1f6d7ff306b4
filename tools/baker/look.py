"""Makes one picture of baked assets, for looking at. What it shows is baked first."""

import argparse
import subprocess
import sys
from collections.abc import Callable
from fnmatch import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from cast.puppet import Puppet
from recipes import baked_from

BAKER = Path(__file__).resolve().parent
ASSETS = BAKER.parent.parent / "assets"
BAKED = BAKER.parent.parent / "build" / "assets"

SHEET_WIDTH = 1360
GAP = 10
PAPER, MOUNT, CAPTION = "#4a4560", "#8b86a3", "#ffffff"


def bake(*sources: str) -> None:
    if subprocess.run([sys.executable, "-B", BAKER, ASSETS, BAKED, *sources]).returncode != 0:
        sys.exit(1)


def lay_out(tiles: list[tuple[str, Image.Image]]) -> Image.Image:
    """Captioned pictures in rows, each on a mount of its own size."""
    font = ImageFont.truetype("Quicksand-Bold.ttf", 12)
    places, x, y, bottom = [], GAP, GAP, 0
    for caption, tile in tiles:
        _, _, words_width, words_height = ImageDraw.Draw(tile).multiline_textbbox((0, 0), caption, font)
        width = max(tile.width, words_width)
        if x > GAP and x + width > SHEET_WIDTH:
            x, y = GAP, bottom
        places.append((x, y))
        x, bottom = x + width + GAP, max(bottom, y + tile.height + words_height + GAP)

    sheet = Image.new("RGBA", (SHEET_WIDTH, bottom), PAPER)
    for (caption, tile), (x, y) in zip(tiles, places):
        sheet.paste(Image.alpha_composite(Image.new("RGBA", tile.size, MOUNT), tile), (x, y))
        ImageDraw.Draw(sheet).multiline_text((x, y + tile.height), caption, CAPTION, font)
    return sheet


def contact_sheet(arguments: argparse.Namespace) -> Image.Image:
    bake(arguments.source)
    tiles = []
    for file in baked_from(BAKED, arguments.source):
        if file.suffix == ".png" and fnmatch(file.name, f"*{arguments.match}*"):
            tile = Image.open(file).convert("RGBA")
            caption = f"{file.stem}\n{tile.width} x {tile.height}"
            tile.thumbnail((arguments.size, arguments.size))
            tiles.append((caption, tile))
    if not tiles:
        sys.exit("There is no such picture")
    return lay_out(tiles)


def mock_frame(arguments: argparse.Namespace) -> Image.Image:
    bake(arguments.source)
    frame = Image.new("RGBA", (arguments.width, 768), MOUNT)
    for sprite in arguments.sprites:
        name, _, place = sprite.partition("@")
        x, y, scale = [*map(float, (place or "512,384").split(",")), 1][:3]
        picture = Image.open(BAKED / name).convert("RGBA")
        picture = picture.resize((round(picture.width * scale), round(picture.height * scale)))
        left, top = x - 512 + (frame.width - picture.width) / 2, frame.height - y - picture.height / 2
        frame.alpha_composite(picture, (round(left), round(top)))
    return frame


def strip(arguments: argparse.Namespace) -> Image.Image:
    bake("cast")
    puppet = Puppet(BAKED, arguments.character)
    tiles = []
    for name in arguments.animations or puppet.animations:
        if name not in puppet.animations:
            sys.exit(f"{arguments.character} plays only {', '.join(puppet.animations)}")
        times = [puppet.animations[name]["duration"] * i / arguments.frames for i in range(arguments.frames)]
        lefts, bottoms, rights, tops = zip(*(puppet.box(name, time) for time in times))
        box = min(lefts), min(bottoms), max(rights), max(tops)
        scale = (SHEET_WIDTH // min(arguments.frames, 8) - GAP - 3) / (box[2] - box[0])
        tiles += [(f"{name} {time:.2f}", puppet.draw(box, scale, name, time)) for time in times]
    return lay_out(tiles)


def line_up(arguments: argparse.Namespace) -> Image.Image:
    bake("cast")
    tiles = []
    for file in baked_from(BAKED, "cast"):
        if file.suffix == ".json" and fnmatch(file.name, f"*{arguments.match}*"):
            puppet = Puppet(BAKED, file.stem)
            tiles.append((file.stem, puppet.draw(puppet.box(), puppet.density / abs(puppet.joints()["figure"].x))))
    return lay_out(tiles)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    views = parser.add_subparsers(required=True)

    def view(name: str, draw: Callable[[argparse.Namespace], Image.Image], summary: str) -> argparse.ArgumentParser:
        command = views.add_parser(name, help=summary)
        command.add_argument("-o", "--out", type=Path, default=BAKED.parent / "look.png")
        command.set_defaults(draw=draw)
        return command

    sheet = view("sheet", contact_sheet, "a contact sheet of the pictures of a folder or of one source")
    sheet.add_argument("source", help="e.g. kit or kit/buttons.svg.j2")
    sheet.add_argument("match", nargs="?", default="", help="only names that contain this")
    sheet.add_argument("--size", type=int, default=520, help="larger pictures are shrunk to this")

    frame = view("frame", mock_frame, "pictures laid over each other where the game would put their centres")
    frame.add_argument("source", help="the folder to bake first")
    frame.add_argument("sprites", nargs="+", metavar="NAME[@X,Y[,SCALE]]")
    frame.add_argument("--width", type=int, default=1024)

    cast = view("cast", line_up, "the characters at rest")
    cast.add_argument("match", nargs="?", default="", help="only names that contain this")

    frames = view("strip", strip, "frames of a character's animations")
    frames.add_argument("character")
    frames.add_argument("animations", nargs="*", help="all of them if none is named")
    frames.add_argument("--frames", type=int, default=8)

    arguments = parser.parse_args()
    arguments.draw(arguments).convert("RGB").save(arguments.out)
    print(arguments.out)


if __name__ == "__main__":
    main()
