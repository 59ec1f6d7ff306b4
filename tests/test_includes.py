"""Holds the direction of the includes in src/: hosts -> game -> engine."""
import re
import unittest
from pathlib import Path, PurePath

SOURCES = Path(__file__).resolve().parents[1] / "src"
GAME = ("app/", "helpers/", "screens/", "phases/")


def job_of(path):
    match = re.match(r"phases/(?!common/)(\w+)/", path)
    return match and match[1]


def objection(source, include):
    """Why a file may not have an include, which comes with its brackets or quotes; None when it may."""
    header, ours = include[1:-1], include.startswith('"')
    if PurePath(header).name.startswith("SDL") and not source.startswith("engine/sdl/"):
        return "only engine/sdl includes SDL"
    if ours and ".." in header:
        return "headers are named from src/"
    if source.startswith("hosts/"):
        return None
    if header.startswith("hosts/") or (source.startswith("engine/") and header.startswith(GAME)):
        return "includes point from the hosts to the game to the engine"
    if header.startswith("engine/sdl/") and not source.startswith("engine/sdl/"):
        return "only hosts choose a backend"
    if source.startswith(GAME) and not ours and not re.fullmatch(r"\w+", header):
        return "the game sees the standard library and the engine, nothing else"
    if job_of(source) and job_of(header) not in (None, job_of(source)):
        return "no job includes another"
    return None


class Includes(unittest.TestCase):
    def test_all_point_the_right_way(self):
        found = [(path.relative_to(SOURCES).as_posix(), include)
                 for path in SOURCES.rglob("*") if path.suffix in (".h", ".cpp")
                 for include in re.findall(r'^\s*#\s*include\s*([<"].+?[>"])', path.read_text("utf-8"), re.MULTILINE)]
        self.assertTrue(found)
        self.assertEqual([(*pair, why) for pair in found if (why := objection(*pair))], [])

    def test_wrong_ones_are_noticed(self):
        for pair in [("hosts/desktop/main.cpp", "<SDL2/SDL.h>"),
                     ("engine/node.cpp", '"app/globals.h"'),
                     ("app/launch.cpp", '"hosts/jni/java.h"'),
                     ("screens/hub.cpp", '"engine/sdl/window.h"'),
                     ("screens/hub.cpp", "<unistd.h>"),
                     ("phases/cleaning/germs.cpp", '"phases/flashlight/beam.h"'),
                     ("phases/cleaning/germs.cpp", '"../flashlight/beam.h"')]:
            self.assertIsNotNone(objection(*pair), pair)


if __name__ == "__main__":
    unittest.main()
