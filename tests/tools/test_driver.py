"""Speaks the driver's protocol to the real executable, $CINEMA_DRIVE, with the assets in $CINEMA_ASSETS."""
import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILD = Path(__file__).resolve().parents[2] / "build"
DRIVER = os.environ.get("CINEMA_DRIVE", BUILD / "cinema-drive")
ASSETS = os.environ.get("CINEMA_ASSETS", BUILD / "assets")


class Driver(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, assets=ASSETS):
        self.process = self.enterContext(subprocess.Popen(
            [DRIVER, "--seed", "1", "--assets", assets, "--data-dir", self.folder / "data"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True))

    def ask(self, command):
        """Waits for the answer before anything more is sent, as a program at the other end would."""
        print(command, file=self.process.stdin, flush=True)
        return json.loads(self.process.stdout.readline())

    def finish(self):
        self.assertEqual(self.process.communicate()[0], "")
        self.assertEqual(self.process.returncode, 0)

    def test_plays_from_the_title_to_the_hub_by_what_it_is_told(self):
        self.start()
        first = self.ask("wait 0")
        self.assertEqual(list(first), ["time", "scene", "input", "events"])
        self.assertEqual((first["time"], first["scene"], first["input"]), (0, "Mainscreen", False))
        self.assertIn({"time": 1, "kind": "effect", "name": "venmoril.mp3"}, self.ask("wait 8")["events"])

        answer = self.ask("nodes")
        self.assertEqual((answer["time"], answer["input"], answer["events"]), (8, True, []))
        button, = (node for node in answer["nodes"] if node["name"] == "MainScreen_play.png")
        x, y, width, height = button.pop("box")
        self.assertEqual(button, {"name": "MainScreen_play.png", "shown": True, "opacity": 255, "tag": -1, "busy": True})

        for verb in ("down", "move", "up"):
            self.assertNotIn("error", self.ask(f"{verb} {x + width / 2} {y + height / 2}"))
        answers = [self.ask("wait 0.1") for _ in range(80)]
        hub = [answer["input"] for answer in answers if answer["scene"] == "LevelScreen"]
        self.assertEqual((hub[0], hub[-1]), (False, True), "the incoming scene is named while the fade still runs")
        self.finish()
        self.assertTrue((self.folder / "data/settings.json").exists())

    def test_clock_moves_only_on_wait_and_in_whole_frames(self):
        self.start()
        for command, frames in [("wait 0.008", 0), ("wait 0.009", 1), ("back", 1), ("banner two words", 1),
                                ("pause", 1), ("resume", 1), ("wait 1.5", 91)]:
            answer = self.ask(command)
            self.assertNotIn("error", answer)
            self.assertAlmostEqual(answer["time"], frames / 60, 3, command)
        self.finish()

    def test_bad_commands_are_answered_with_an_error_and_do_nothing(self):
        self.start()
        for command in ["", "jump", "wait", "wait -1", "wait nan", "wait 1 2", "down 5", "up x y", "nodes please",
                        "shot", f"shot {self.folder}/no/such/folder.png"]:
            answer = self.ask(command)
            self.assertIn("error", answer, command)
            self.assertEqual(answer["time"], 0, command)
        self.finish()

    def test_same_seed_gives_the_same_shot(self):
        shots = [self.folder / "first shot.png", self.folder / "second shot.png"]
        for shot in shots:
            self.start()
            self.ask("wait 6")
            self.assertNotIn("error", self.ask(f"shot {shot}"))
            self.finish()
        self.assertEqual(shots[0].read_bytes(), shots[1].read_bytes())
        with Image.open(shots[0]) as picture:
            self.assertEqual(picture.size, (1024, 768))
            self.assertIsNone(picture.getcolors(1000), "a drawn scene has more colours than that")

    def test_reports_what_is_missing_and_goes_on(self):
        self.start(assets=self.folder)
        self.assertIn({"time": 0, "kind": "missing", "name": "MainScreen_play.png"}, self.ask("wait 8")["events"])
        self.finish()

    def test_bad_options_give_one_message_and_a_failure(self):
        for options in [["--loud"], ["--seed"], ["--seed", "x"], ["--assets", self.folder / "none"]]:
            run = subprocess.run([DRIVER, "--assets", ASSETS, *options], input="", capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout, run.stderr.count("\n")), (2, "", 1), options)


if __name__ == "__main__":
    unittest.main()
