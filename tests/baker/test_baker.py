"""Runs the baker, as the build does, on a tiny folder of sources."""

import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKER = Path(__file__).resolve().parents[2] / "tools" / "baker"

SOURCES = {
    "kit/paint.j2": '{% macro dot(x, y) %}<circle cx="{{x}}" cy="{{y}}" r="3" fill="#f00"/>{% endmacro %}',
    "kit/size.j2": "{% set side = 10 %}",
    "kit/emitters.toml": '[bases.rain]\npicture = "A.png"\nrate = 5\nlife = [1, 2]',
    "a/sheet.svg.j2": '{% from "kit/size.j2" import side %}{{ picture("A.png", side, side) }}',
    "b/sheet.svg.j2": '{{ picture("B.png", 8, 8) }}',
}


class BakerTest(unittest.TestCase):
    def setUp(self) -> None:
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())) / "checkout"
        for name, text in SOURCES.items():
            self.write(name, text)

    def write(self, name: str, text: str) -> None:
        file = self.root / "assets" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def run_baker(self, *only: str) -> subprocess.CompletedProcess[str]:
        return subprocess.run([sys.executable, "-B", BAKER, "assets", "out", *only],
                              cwd=self.root, capture_output=True, text=True)

    def baked(self) -> dict[str, int]:
        return {file.name: file.stat().st_ino for file in (self.root / "out").glob("[!.]*")}

    def bake(self, *only: str) -> set[str]:
        """Returns the files that were written."""
        before = self.baked()
        result = self.run_baker(*only)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {name for name, inode in self.baked().items() if before.get(name) != inode}

    def test_bakes_only_what_changed(self) -> None:
        self.assertEqual(self.bake("a"), {"A.png"})
        self.assertEqual(self.bake(), {"B.png"})

        self.root = shutil.copytree(self.root, self.root.with_name("copy"))
        self.assertEqual(self.bake(), set())

        self.write("kit/size.j2", "{% set side = 12 %}")
        self.assertEqual(self.bake(), {"A.png"})

        (self.root / "out" / "B.png").unlink()
        self.assertEqual(self.bake(), {"B.png"})

    def test_removes_what_no_source_makes(self) -> None:
        self.bake()
        self.write("a/sheet.svg.j2", '{{ picture("C.png", 8, 8) }}')
        (self.root / "assets/b/sheet.svg.j2").unlink()
        self.bake()
        self.assertEqual(set(self.baked()), {"C.png"})

    def test_cuts_a_picture_from_the_frame_where_the_game_puts_it(self) -> None:
        self.write("b/sheet.svg.j2", '{{ picture("B.png", 40, 20, dot(110, 558), at=(100, 200), anchor=(0.5, 0)) }}')
        self.bake()
        with Image.open(self.root / "out" / "B.png") as picture:
            self.assertEqual(picture.getbbox(), (27, 7, 33, 13))

    def test_an_emitter_varies_its_base(self) -> None:
        self.write("a/emitters.toml", '["E.plist"]\nbase = "rain"\nrate = 9')
        self.bake()
        self.assertEqual(plistlib.loads((self.root / "out" / "E.plist").read_bytes()),
                         {"picture": "A.png", "rate": 9, "life": [1, 2]})

    def test_a_bad_source_fails_with_its_file_and_the_reason_until_it_is_gone(self) -> None:
        for name, text, reason in [
            ("c/bad.svg.j2", "\n{{ sollid() }}", "'sollid' is undefined (at c/bad.svg.j2:2)"),
            ("c/bad.svg.j2", '{{ picture("C.png", 8, 8, "<g>") }}', '"C.png": rsvg-convert'),
            ("c/bad.svg.j2", '{{ picture("A.png", 8, 8) }}', '"A.png" is also made by a/sheet.svg.j2'),
            ("c/emitters.toml", '["E.plist"]\nbase = "snow"', 'there is no base "snow"'),
            ("c/emitters.toml", '["E.plist"]\nbase = "rain"\nlife = 1', '"life" must be a pair'),
            ("c/table.plist", "<plist><dict>", "not a property list"),
        ]:
            with self.subTest(reason):
                self.write(name, text)
                for _ in range(2):
                    result = self.run_baker()
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(f"assets/{name}: ", result.stderr)
                    self.assertIn(reason, result.stderr)
                (self.root / "assets" / name).unlink()
                self.bake()
                with Image.open(self.root / "out" / "A.png") as picture:
                    self.assertEqual(picture.size, (10, 10))


if __name__ == "__main__":
    unittest.main()
