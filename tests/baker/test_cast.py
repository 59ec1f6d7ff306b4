"""Checks the baked characters in $CINEMA_ASSETS against what the scenes ask of them, and how acts are read."""

import os
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BAKED = Path(os.environ.get("CINEMA_ASSETS", ROOT / "build/assets"))
sys.path.insert(0, str(ROOT / "tools/baker"))

from cast import acting  # noqa: E402
from cast.puppet import Puppet  # noqa: E402
from recipes import BakeError  # noqa: E402

HIS_IDLES = "Idle, Idle_EB, Down, Left, Right"
HER_IDLES = "Idle, Idle_Eb, Idle_Down, Idle_Left, Idle_Right, Happy_Eb"
GIRLS_IDLES = "Idle, Idle_EB, Idle_Down, Idle_Left, Idle_Right"
MUNCHING = "Popcorn_Idle, Popcorn_Idle_EB, Popcorn_Happy"
HIS_GLASSES, HER_GLASSES = "das glasss", "Dirt-copy_0000_Goggles"

# Most of these are drawn at random, so playing a scene through does not show that they are all there.
ASKED = [
    ("Men Character", f"{HIS_IDLES}, Idle_Happy_EB, Happy, Lipsing, Without_Tap, Sad, Sad_Eb"),
    ("Mom_1, Mom_2, Mom_Girl 3_Character, Girl 4_Character",
     f"{HER_IDLES}, Laugh, Laugh_Ticket_Window, Speech_Ticket_Window, Sad, Sad_Eb"),
    ("Theater_Girl", f"{GIRLS_IDLES}, Happy, Speech_2, Speech_3, Jump, After_Fix_Seat, Searching, Keep Puiet"),
    ("judge_char_1", "Idle, Idle_EB, Down, Left, Idle_EB2, Idle_EB3, Idle_Happy_EB, Idle_Eb, Idle_Down, Idle_Left, Idle_Right"),
    ("judge_char_2, Theater_Sitting_Mom", "Idle"),
    ("judge_char_3", "Idle_EB"),
    ("new_judge_2", "Idle_EB, Idle_Eb"),
    ("Men_Sitting_Character", f"{HIS_IDLES}, Idle_Happy_EB, Happy, Popcorn, Cold_Drink"),
    ("Sitting_girl", f"{HIS_IDLES}, Idle_Happy_EB, Happy, Eat, Drink"),
    ("Mom_Sitting_Charactor", f"{HER_IDLES}, Idle_Happy, 1Extra_Eat, 1Extra_Drink, Laugh"),
    ("Theater_Boy_1", f"{HIS_IDLES}, Idle_Happy_EB, Laugh"),
    ("Theater_Girl_4", f"{HIS_IDLES}, Happy_EB, Lipsing, Tab_Step_2"),
    ("Theater_Boy_2, Theater_Girl_2, Theater_Sitting_Men1", MUNCHING),
    ("Theater_Sitting_Men1", "Popcorn_Popcorn"),
    ("Theater_Girl_1, Theater_Girl_3, Theater_Girl_7", HER_IDLES),
    ("Theater_Girl_6, Theater_Sitting_Girl_1", f"{GIRLS_IDLES}, Happy_EB"),
    ("Theater_Girl_7, Theater_Sitting_Girl_1, Theater_Boy_3", "Drink"),
    ("Theater_Boy_3", "Drinking, Drinking_Happy, Drinking_Idle, Drinking_Idle_EB"),
    ("Theater_Sitting_Mom", "Drink_Drink, Drink_Happy, Drink_Idle, Drink_Idle_EB"),
    ("Theater_Sitting_Men2", "Popcorn_Down, Popcorn_Left, Popcorn_Right, Popcorn_Happy_Eb, Popcorn_Idle, Popcorn_Idle_Eb, Lipsing"),
    ("jums", "Happy, Angry"),
]
HIDDEN_BY_NAME = {
    "Popcorn": ["judge_char_1", "new_judge_2", "Theater_Sitting_Men1"],
    HIS_GLASSES: ["Men_Sitting_Character", "Theater_Sitting_Men1", "Theater_Sitting_Men2"],
    HER_GLASSES: ["Sitting_girl", "Mom_Sitting_Charactor", "Theater_Sitting_Girl_1"],
}
PICKED_BY_INDEX = ["Men Character", "Theater_Boy_1", "Theater_Boy_3", "Theater_Girl_1", "Theater_Girl_3", "Theater_Girl_6"]


class CastTest(unittest.TestCase):
    def test_has_what_the_scenes_ask_for(self):
        for characters, animations in ASKED:
            for name in characters.split(", "):
                self.assertEqual(set(animations.split(", ")) - set(Puppet(BAKED, name).animations), set(), name)
        for slot, names in HIDDEN_BY_NAME.items():
            for name in names:
                self.assertIn(slot, Puppet(BAKED, name).layers(), name)
        for name in PICKED_BY_INDEX:
            self.assertGreaterEqual(len(Puppet(BAKED, name).animations), 17, name)

    def test_the_other_judges_finish_before_the_first_gives_them_more(self):
        shortest_pass = min(animation["duration"] for animation in Puppet(BAKED, "judge_char_1").animations.values())
        for name in ("Theater_Girl", "judge_char_3", "new_judge_2"):
            self.assertLessEqual(Puppet(BAKED, name).animations["Idle_EB"]["duration"], shortest_pass, name)

    def test_heads_are_where_the_scenes_test_for_them(self):
        for name, centre, leeway in [
            ("Theater_Boy_1", 580j, 50), ("Theater_Girl_4", 550j, 50), ("Theater_Girl_7", 625j, 60),  # the torch's markers
            ("Theater_Sitting_Men2", -24 + 388j, 30), ("Theater_Boy_3", 525j, 60),
            ("Men_Sitting_Character", -50 + 415j, 55), ("Sitting_girl", -130 + 414j, 110),  # where glasses are tapped off
            ("Mom_Sitting_Charactor", 65 + 585j, 55),
        ]:
            self.assertLess(abs(Puppet(BAKED, name).joints()["head"].origin - centre), leeway, name)

    def test_straws_reach_the_mouth_on_every_build(self):
        for name, animation in [("Sitting_girl", "Drink"), ("Men_Sitting_Character", "Cold_Drink"),
                                ("Mom_Sitting_Charactor", "1Extra_Drink"), ("Theater_Sitting_Mom", "Drink_Drink")]:
            puppet = Puppet(BAKED, name)
            cup, frame = puppet.layers(animation, 1.3)["left prop"]
            left, _, right, _ = cup.crop((0, 0, cup.width, 4)).getbbox()
            joints = puppet.joints(animation, 1.3)
            gap = abs(frame.place(complex((left + right) / 2, 2)) - joints["mouth"].origin)
            self.assertLess(gap / abs(joints["figure"].x), 8, name)

    def test_a_hand_raised_to_the_mouth_leaves_the_short_sleeve_in_sight(self):
        for name in ("Girl 4_Character", "Mom_1"):
            puppet, scale = Puppet(BAKED, name), 2
            box = puppet.box("Laugh", 1)
            picture = puppet.draw(box, scale, "Laugh", 1)
            joints = puppet.joints("Laugh", 1)

            def colour(point: complex) -> tuple[int, ...]:
                return picture.getpixel((round((point.real - box[0]) * scale), round((box[3] - point.imag) * scale)))[:3]

            sleeve, skin = colour(joints["right upper arm"].place(-7j)), colour(joints["right palm"].origin)
            self.assertGreater(max(abs(a - b) for a, b in zip(sleeve, skin)), 60, f"{name}: {sleeve} is bare skin")

    def test_tracks_leave_rest_and_return_to_it(self):
        act = acting.read("a", {"length": 2, "turn": "0.2..0.4 1, 1..1.4/0.2 -1 rest", "eyes": "0.5..0.6 shut, 1 low"})
        self.assertEqual(act.eased("turn", 0.0), [(0, 0), (0.2, 1), (0.4, 1), (1, -1), (1.2, 0), (1.4, -1), (2, 0)])
        self.assertEqual(act.stepped("eyes", "open"), [(0.5, "shut"), (0.6, "open"), (1, "low"), (2, "open")])

    def test_a_bad_track_is_named(self):
        for track in ("0.5", "soon 1", "1 1, 0.5 0", "1..3 1", "0..1/0 1 2"):
            with self.subTest(track), self.assertRaisesRegex(BakeError, "wave.turn"):
                acting.read("wave", {"length": 2, "turn": track})


if __name__ == "__main__":
    unittest.main()
