"""Bakes the text sources under assets/ into the flat folder of files that the game loads."""

import argparse
import sys
from importlib import import_module
from pathlib import Path

from recipes import BakeError, bake

# Each kind of asset is a module or package with a function `recipes(assets: Path) -> Iterable[Recipe]`.
KINDS = [
    "pictures",
    "emitters",
    "cast",
    "sounds",
    "tables",
]


def main() -> int:
    parser = argparse.ArgumentParser(prog="baker", description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the folder of baked files")
    parser.add_argument("only", nargs="*", help="bake only these folders or files of the sources, e.g. kit")
    arguments = parser.parse_args()
    try:
        bake([import_module(kind) for kind in KINDS], arguments.assets, arguments.out, arguments.only)
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
