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
        self.view = VIEW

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

    def test_a_folder_without_the_games_assets_is_refused_at_once(self):
        empty, wrong = self.home / "empty", self.home / "wrong"
        empty.mkdir()
        wrong.mkdir()
        (wrong / "holiday.png").write_bytes(Path(ASSETS, "MainScreen_bg.png").read_bytes())
        for folder in (empty, wrong):
            with self.subTest(folder.name):
                self.assertEqual(self.run_offscreen(folder, "Orsin End"),
                                 (1, f"cinema-crew: The folder {folder} holds none of the game's assets.\n"))

    def test_a_folder_with_some_of_the_games_assets_plays(self):
        folder = self.home / "without pictures"
        folder.mkdir()
        for asset in Path(ASSETS).iterdir():
            if asset.suffix != ".png":
                (folder / asset.name).symlink_to(asset)
        status, errors = self.run_offscreen(folder, "Missing or damaged: MainScreen_bg.png")
        self.assertEqual(status, 0, errors)

    def test_without_a_sound_card_one_sentence_says_so(self):
        self.assertEqual(self.run_offscreen(ASSETS, "playing without sound"),
                         (0, "main: cinema_app_init\nOrsin Start\nThere is no audio device; playing without sound.\n"
                             "Orsin End\n"))

    def test_mouse_leads_from_the_title_to_the_hub_and_escape_leaves(self):
        buttons, title, hub = self.rehearse()
        self.assertFalse(alike(title, hub))
        viewed = self.install_viewer()
        self.start_display()
        game = self.start(PROGRAM, "--assets", ASSETS, "--fullscreen")

        self.focus_on_title(title)
        for bar in BARS:
            colours = self.screen().crop(bar).getcolors()
            self.assertEqual(len(colours or []), 1, f"the bar at {bar} is not plain")
            self.assertLess(max(colours[0][1]), 64, "the bars are dark")

        # Stretched over the screen, the frame would have its music button here.
        music = self.screen_point(buttons["MainScreen_soundOn.png"], stretched=True)
        self.assertFalse(self.within(music, self.view))
        before = self.screen().crop(self.screen_box(self.boxes["MainScreen_soundOn.png"]))
        self.xdotool("mousemove", *map(str, music), "click", "1")
        time.sleep(1)
        after = self.screen().crop(self.screen_box(self.boxes["MainScreen_soundOn.png"]))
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

    def test_the_more_games_button_gives_the_opener_only_a_web_address(self):
        buttons, title, _ = self.rehearse()
        viewed = self.install_viewer()

        def opened() -> list[str]:
            return viewed.read_text().splitlines() if viewed.exists() else []

        data = self.home / ".local/share/cinema-crew"
        data.mkdir(parents=True)
        (data / "settings.json").write_text(json.dumps({"MoreGamesUrl": "--manual"}))
        self.start_display()
        log = self.home / "log"
        with log.open("w") as output:
            self.start(PROGRAM, "--assets", ASSETS, "--fullscreen", stderr=output)

        self.focus_on_title(title)
        self.until("the address is refused", lambda: "no web address" in log.read_text() or opened(),
                   lambda: self.click(buttons["MS_MoreButton.png"]))
        self.until("a picture is shared", lambda: any("/Pictures/" in address for address in opened()),
                   lambda: self.click(buttons["MainScreen_share.png"]))
        self.assertEqual(len(opened()), 1, opened())
        self.assertTrue(opened()[0].startswith(f"file://{self.home}/Pictures/"))

    def test_the_first_tap_after_a_press_that_lost_the_focus_is_a_tap(self):
        buttons, title, hub = self.rehearse()
        self.open_window(title)
        music = self.screen_box(self.boxes["MainScreen_soundOn.png"])
        switched_on = thumbnail(self.screen().crop(music))
        # Held down on the music switch, whose picture shows that the title took the press.
        self.until("the title takes a press", lambda: not alike(thumbnail(self.screen().crop(music)), switched_on),
                   lambda: self.press(buttons["MainScreen_soundOn.png"]))
        self.drag_away_and_lose_the_focus((300, 600))
        self.click(buttons["MainScreen_play.png"])
        self.until("the hub shows after one tap", lambda: self.shows(hub))

    def test_an_item_held_as_the_focus_goes_is_let_go_and_the_next_tap_is_a_tap(self):
        buttons, title, hub = self.rehearse()
        play = buttons["MainScreen_play.png"]
        house = self.centre(self.box_in(self.drive("wait 4", "down %f %f" % play, "wait 3", "nodes"),
                                        "LevelScreen_Ticket_house.png"))
        to_counter = ("wait 4", "down %f %f" % play, "up %f %f" % play, "wait 3", "down %f %f" % house,
                      "up %f %f" % house, "wait 8")
        counter = self.drive(*to_counter, "shot counter.png", "nodes")
        blank = self.centre(self.box_in(counter, "Phs2_Ticket_View_Blank_Ticket_Basket.png"))
        menu = self.centre(self.box_in(counter, "Setting_Menu.png"))
        held_at = (330, 260)
        self.drive(*to_counter, "down %f %f" % blank, "move %f %f" % held_at, "wait 1", "shot held.png",
                   "up %f %f" % held_at, "wait 2", "shot lifted.png")
        counter, held, lifted = (Image.open(self.home / shot) for shot in ("counter.png", "held.png", "lifted.png"))
        ticket = (250, 768 - 380, 410, 768 - 280)  # where the held ticket is drawn, in the frame from its top left

        def at_the_ticket(picture: Image.Image) -> Image.Image:
            return thumbnail(picture.crop(ticket))

        def shown_at_the_ticket() -> Image.Image:
            return at_the_ticket(self.screen().crop(self.view))

        self.open_window(title)
        self.until("the ticket counter shows", lambda: self.shows(thumbnail(counter)),
                   lambda: self.click(house if self.shows(hub) else play))
        self.until("a blank ticket is held", lambda: alike(shown_at_the_ticket(), at_the_ticket(held)),
                   lambda: self.press(blank, held_at))
        self.drag_away_and_lose_the_focus(held_at)
        self.until("the ticket goes back", lambda: alike(shown_at_the_ticket(), at_the_ticket(lifted)))
        self.assertFalse(alike(at_the_ticket(held), at_the_ticket(lifted)))
        time.sleep(1)  # while the counter drops input after a lift
        self.click(menu)
        self.until("the hub shows after one tap", lambda: self.shows(hub))

    def drive(self, *commands: str) -> dict:
        answers = subprocess.run([DRIVER, "--assets", ASSETS, "--data-dir", self.home / "rehearsal"],
                                 input="\n".join(commands) + "\n", env=self.environment, cwd=self.home,
                                 text=True, capture_output=True, check=True).stdout
        return json.loads(answers.splitlines()[-1])

    @staticmethod
    def box_in(answer: dict, name: str):
        return next(node["box"] for node in answer["nodes"] if node["name"] == name)

    @staticmethod
    def centre(box):
        x, y, width, height = box
        return x + width / 2, y + height / 2

    def rehearse(self):
        """Learns from the driver where the title's buttons are, and what the two screens look like."""
        self.boxes = {node["name"]: node["box"] for node in self.drive("wait 4", "nodes")["nodes"]}
        centres = {name: self.centre(box) for name, box in self.boxes.items()}
        self.drive("wait 4", "shot title.png", "down %f %f" % centres["MainScreen_play.png"], "wait 2", "shot hub.png")
        return centres, *(thumbnail(Image.open(self.home / shot)) for shot in ("title.png", "hub.png"))

    def open_window(self, title: Image.Image):
        """Shows the game in a window of the frame's size, in the middle of a display without a window manager, and
        gives it the focus once the title shows."""
        self.start_display()
        self.start(PROGRAM, "--assets", ASSETS, "--size", "%dx%d" % FRAME)
        self.window = self.xdotool("search", "--sync", "--name", "^Cinema Crew$").split()[-1]
        place = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        left, top = int(place["X"]), int(place["Y"])
        self.view = (left, top, left + FRAME[0], top + FRAME[1])
        self.focus_on_title(title)

    def press(self, *points):
        """Lets go of the mouse's button, presses it again at the first point and drags it on through the others."""
        first, *further = points
        words = ["mouseup", "1", "mousemove", *map(str, self.screen_point(first)), "mousedown", "1"]
        for point in further:
            words += ["mousemove", *map(str, self.screen_point(point))]
        self.xdotool(*words)

    def drag_away_and_lose_the_focus(self, point):
        """With the mouse's button held down, drags to the point, gives the focus to another window, lets go outside
        the window and gives the focus back."""
        self.xdotool("mousemove", *map(str, self.screen_point(point)))
        time.sleep(0.3)
        self.xdotool("windowfocus", self.xdotool("search", "--maxdepth", "0", "").split()[-1])
        time.sleep(0.3)
        self.assertFalse(self.within((10, 10), self.view))
        self.xdotool("mousemove", "10", "10")
        time.sleep(0.3)
        self.xdotool("mouseup", "1")
        time.sleep(0.3)
        self.xdotool("windowfocus", self.window)
        time.sleep(0.3)

    def install_viewer(self) -> Path:
        """Stands in for the system's viewer, and gives the file in which it notes what it was asked to open."""
        viewer = self.home / "xdg-open"
        viewer.write_text('#!/bin/sh\n{ cat "$HOME/viewed"; echo "$@"; } > "$HOME/$$" 2>/dev/null; mv "$HOME/$$" "$HOME/viewed"\n')
        viewer.chmod(0o755)
        return self.home / "viewed"

    def run_offscreen(self, assets, until: str) -> tuple[int, str]:
        """Runs the program without a display, on a sound library that knows of no sound card, until it has said
        `until` or ended. Gives its exit status and its whole standard error."""
        no_cards = self.home / "asound.conf"
        no_cards.touch()
        environment = {**self.environment, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "alsa",
                       "ALSA_CONFIG_PATH": str(no_cards)}
        errors = self.home / "errors"
        with errors.open("w") as output:
            game = self.start(PROGRAM, "--assets", assets, environment=environment, stderr=output)
        self.until(f"it says {until!r}", lambda: game.poll() is not None or until in errors.read_text())
        game.terminate()
        return game.wait(PATIENCE), errors.read_text()

    def start(self, *command, environment=None, **options) -> subprocess.Popen:
        process = self.enterContext(subprocess.Popen(command, env=environment or self.environment, cwd=self.home,
                                                     **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % SCREEN, "-fbdir", self.home,
                            "-nolisten", "tcp", "-noreset", stdout=subprocess.PIPE, text=True)
        self.environment["DISPLAY"] = ":%d" % int(server.stdout.readline())

    def focus_on_title(self, title: Image.Image):
        self.until("the title shows", lambda: self.shows(title))
        self.xdotool("windowfocus", self.xdotool("search", "--name", "^Cinema Crew$").split()[-1])

    def screen(self) -> Image.Image:
        pixels = (self.home / "Xvfb_screen0").read_bytes()[-4 * SCREEN[0] * SCREEN[1]:]
        return Image.frombytes("RGB", SCREEN, pixels, "raw", "BGRX")

    def shows(self, reference: Image.Image) -> bool:
        """Whether the frame shows the screen, undistorted, in its place."""
        return alike(thumbnail(self.screen().crop(self.view)), reference)

    def screen_point(self, point, stretched=False):
        left, top, right, bottom = (0, 0, *SCREEN) if stretched else self.view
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
