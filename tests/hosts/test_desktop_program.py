"""Runs the desktop program as a user would. Arguments: the program, the driver, and the asset folder."""

import json
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

PROGRAM, DRIVER, ASSETS = sys.argv[1:4]
FRAME = (1024, 768)
SCREEN = (1920, 1080)  # where the program is full screen, so that the frame has bars beside it
VIEW = (240, 0, 1680, 1080)  # the frame's place on the screen: left, top, right, bottom
BARS = [(0, 0, 240, 1080), (1680, 0, 1920, 1080)]
PATIENCE = 120  # seconds; only a failure waits this long


def thumbnail(picture: Image.Image) -> Image.Image:
    return picture.convert("RGB").resize((32, 24), Image.BOX)


def alike(one: Image.Image, other: Image.Image) -> bool:
    """Whether two thumbnails show the same screen, give or take what moves in it."""
    return max(ImageStat.Stat(ImageChops.difference(one, other)).mean) < 15


class DesktopProgram(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {
            "HOME": str(self.home),
            "PATH": f"{self.home}:/usr/bin:/bin",
            "SDL_AUDIODRIVER": "dummy",
            "ASAN_OPTIONS": "detect_leaks=0",  # the GL driver keeps memory until the process ends
        }

    def test_what_cannot_start_says_why(self):
        for words, status, message in [
            (["--help"], 0, "--data-dir DIR"),
            (["--bogus"], 2, 'no option "--bogus"'),
            (["--size"], 2, "--size needs a value"),
            (["--size", "800"], 2, 'not "800"'),
            (["--size", "0x600"], 2, 'not "0x600"'),
            (["--size", "800x600px"], 2, 'not "800x600px"'),
            (["--assets", "nowhere"], 1, "no asset folder at nowhere"),
            (["--assets", ASSETS], 1, "no display"),
        ]:
            with self.subTest(words):
                result = subprocess.run([PROGRAM, *words], env=self.environment, cwd=self.home, text=True,
                                        capture_output=True, timeout=PATIENCE)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(message, result.stderr if status else result.stdout)

    def test_mouse_leads_from_the_title_to_the_hub_and_escape_leaves(self):
        boxes, title, hub = self.rehearse()
        buttons = {name: (x + width / 2, y + height / 2) for name, (x, y, width, height) in boxes.items()}
        self.assertFalse(alike(title, hub))
        viewed = self.install_viewer()
        self.start_display()
        game = self.start(PROGRAM, "--assets", ASSETS, "--fullscreen")

        self.until("the title shows", lambda: self.shows(title))
        window = self.xdotool("search", "--name", "^Cinema Crew$").split()[-1]
        self.xdotool("windowfocus", window)
        for bar in BARS:
            colours = self.screen().crop(bar).getcolors()
            self.assertEqual(len(colours or []), 1, f"the bar at {bar} is not plain")
            self.assertLess(max(colours[0][1]), 64, "the bars are dark")

        # Stretched over the screen, the frame would have its music button here.
        music = self.screen_point(buttons["MainScreen_soundOn.png"], stretched=True)
        self.assertFalse(self.within(music, VIEW))
        before = self.screen().crop(self.screen_box(boxes["MainScreen_soundOn.png"]))
        self.xdotool("mousemove", *map(str, music), "click", "1")
        time.sleep(1)
        after = self.screen().crop(self.screen_box(boxes["MainScreen_soundOn.png"]))
        self.assertLess(max(ImageStat.Stat(ImageChops.difference(before, after)).mean), 15,
                        "a click on a bar pressed a button")

        self.until("a picture is shared", viewed.exists, lambda: self.click(buttons["MainScreen_share.png"]))
        self.assertTrue(viewed.read_text().startswith(f"file://{self.home}/Pictures/Cinema%20Crew"))

        self.until("the hub shows", lambda: self.shows(hub),
                   lambda: self.shows(title) and self.click(buttons["MainScreen_play.png"]))
        time.sleep(2)  # frames that draw only what changed, over what the window kept
        self.assertTrue(self.shows(hub))
        self.until("the program ends", lambda: game.poll() is not None, lambda: self.xdotool("key", "Escape"))
        self.assertEqual(game.returncode, 0)
        self.assertTrue((self.home / ".local/share/cinema-crew/settings.json").exists())

    def rehearse(self):
        """Learns from the driver where the title's buttons are, and what the two screens look like."""

        def drive(*commands: str) -> dict:
            answers = subprocess.run([DRIVER, "--assets", ASSETS, "--data-dir", self.home / "rehearsal"],
                                     input="\n".join(commands) + "\n", env=self.environment, cwd=self.home,
                                     text=True, capture_output=True, check=True).stdout
            return json.loads(answers.splitlines()[-1])

        boxes = {node["name"]: node["box"] for node in drive("wait 4", "nodes")["nodes"]}
        x, y, width, height = boxes["MainScreen_play.png"]
        drive("wait 4", "shot title.png", "down %f %f" % (x + width / 2, y + height / 2), "wait 2", "shot hub.png")
        return boxes, *(thumbnail(Image.open(self.home / shot)) for shot in ("title.png", "hub.png"))

    def install_viewer(self) -> Path:
        """Stands in for the system's viewer, and gives the file in which it notes what it was asked to open."""
        viewer = self.home / "xdg-open"
        viewer.write_text('#!/bin/sh\necho "$1" > "$HOME/$$" && mv "$HOME/$$" "$HOME/viewed"\n')
        viewer.chmod(0o755)
        return self.home / "viewed"

    def start(self, *command, **options) -> subprocess.Popen:
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd=self.home, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % SCREEN, "-fbdir", self.home,
                            "-nolisten", "tcp", "-noreset", stdout=subprocess.PIPE, text=True)
        self.environment["DISPLAY"] = ":%d" % int(server.stdout.readline())

    def screen(self) -> Image.Image:
        pixels = (self.home / "Xvfb_screen0").read_bytes()[-4 * SCREEN[0] * SCREEN[1]:]
        return Image.frombytes("RGB", SCREEN, pixels, "raw", "BGRX")

    def shows(self, reference: Image.Image) -> bool:
        """Whether the frame shows the screen, undistorted, in its place."""
        return alike(thumbnail(self.screen().crop(VIEW)), reference)

    @staticmethod
    def screen_point(point, stretched=False):
        left, top, right, bottom = (0, 0, *SCREEN) if stretched else VIEW
        return (round(left + point[0] / FRAME[0] * (right - left)),
                round(top + (1 - point[1] / FRAME[1]) * (bottom - top)))

    def screen_box(self, box):
        x, y, width, height = box
        (left, bottom), (right, top) = self.screen_point((x, y)), self.screen_point((x + width, y + height))
        return left, top, right, bottom

    @staticmethod
    def within(point, box) -> bool:
        return box[0] <= point[0] < box[2] and box[1] <= point[1] < box[3]

    def click(self, point):
        self.xdotool("mousemove", *map(str, self.screen_point(point)), "click", "1")

    def xdotool(self, *words: str) -> str:
        return subprocess.run(["xdotool", *words], env=self.environment, text=True, capture_output=True,
                              check=True).stdout

    def until(self, what: str, done, nudge=lambda: None):
        """Nudges again and again, because a screen drops input until it is ready, however long that takes."""
        deadline = time.monotonic() + PATIENCE
        while not done():
            self.assertLess(time.monotonic(), deadline, f"waited in vain until {what}")
            nudge()
            time.sleep(0.1)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
