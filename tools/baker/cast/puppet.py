"""Poses and draws a baked skeleton as the engine does, for looking at and for tests."""

import json
import math
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from .acting import sample

Box = tuple[float, float, float, float]  # left, bottom, right, top


class Puppet:
    """Points are complex numbers, x + yj with y up."""

    def __init__(self, baked: Path, name: str):
        data = json.loads((baked / f"{name}.json").read_text())
        self.bones, self.slots = data["bones"], data["slots"]
        self.animations = {animation["name"]: animation for animation in data["animations"]}
        (page_file, density), *rows = (line.split("\t") for line in (baked / f"{name}.atlas").read_text().splitlines())
        page = Image.open(baked / page_file).convert("RGBA")
        self.density = float(density)
        self.pictures = {}
        for picture, *numbers in rows:
            x, y, width, height, *pivot = map(int, numbers)
            self.pictures[picture] = page.crop((x, y, x + width, y + height)), pivot

    def joints(self, animation: str | None = None, time: float = 0) -> dict[str, "Frame"]:
        keyed = self.animations[animation]["bones"] if animation else {}
        frames = {None: Frame(0, 1, 1j)}
        for bone in self.bones:
            timelines = keyed.get(bone["name"], {})
            (turn,), (x, y), (wide, tall) = (
                [sample([(key[0], key[i]) for key in timelines[kind]], time) for i in range(1, len(neutral) + 1)]
                if kind in timelines else neutral
                for kind, neutral in (("rotate", [0]), ("move", [0, 0]), ("scale", [1, 1])))
            angle = math.radians(bone.get("rotation", 0) + turn)
            axis = complex(math.cos(angle), -math.sin(angle))
            frames[bone["name"]] = frames[bone.get("parent")].carry(Frame(
                complex(bone.get("x", 0) + x, bone.get("y", 0) + y),
                axis * bone.get("scaleX", 1) * wide, axis * 1j * bone.get("scaleY", 1) * tall))
        return frames

    def layers(self, animation: str | None = None, time: float = 0) -> dict[str, tuple[Image.Image, "Frame"]]:
        """For each slot that shows something, back first: its picture, and where that picture's pixels lie."""
        joints = self.joints(animation, time)
        keyed = self.animations[animation]["slots"] if animation else {}
        layers = {}
        for slot in self.slots:
            picture = [slot["picture"], *(name for at, name in keyed.get(slot["name"], ()) if at <= time)][-1]
            if picture:
                image, (x, y) = self.pictures[picture]
                pixel = 1 / self.density
                layers[slot["name"]] = image, joints[slot["bone"]].carry(Frame(complex(-x, y) * pixel, pixel, -1j * pixel))
        return layers

    def box(self, animation: str | None = None, time: float = 0) -> Box:
        corners = [frame.place(complex(x, y)) for image, frame in self.layers(animation, time).values()
                   for x in (0, image.width) for y in (0, image.height)]
        xs, ys = [corner.real for corner in corners], [corner.imag for corner in corners]
        return min(xs), min(ys), max(xs), max(ys)

    def draw(self, box: Box, scale: float, animation: str | None = None, time: float = 0,
             hidden: tuple[str, ...] = ()) -> Image.Image:
        left, bottom, right, top = box
        canvas = Image.new("RGBA", (round((right - left) * scale), round((top - bottom) * scale)))
        view = Frame(complex(-left, top) * scale, scale, -1j * scale)
        for slot, (image, frame) in self.layers(animation, time).items():
            if slot not in hidden:
                canvas.alpha_composite(image.transform(canvas.size, Image.AFFINE, view.carry(frame).inverse(), Image.BILINEAR))
        return canvas


@dataclass(frozen=True)
class Frame:
    """An origin and two axes."""

    origin: complex
    x: complex
    y: complex

    def place(self, point: complex) -> complex:
        return self.origin + point.real * self.x + point.imag * self.y

    def carry(self, child: "Frame") -> "Frame":
        return Frame(self.place(child.origin), self.place(child.x) - self.origin, self.place(child.y) - self.origin)

    def inverse(self) -> tuple[float, ...]:
        """The two rows of the matrix that undoes `place`."""
        area = self.x.real * self.y.imag - self.y.real * self.x.imag
        rows = (self.y.imag / area, -self.y.real / area), (-self.x.imag / area, self.x.real / area)
        return tuple(n for a, b in rows for n in (a, b, -a * self.origin.real - b * self.origin.imag))
