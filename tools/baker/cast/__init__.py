"""Characters: each entry of assets/cast/characters.toml becomes a skeleton's JSON, its atlas and the atlas's page."""

import json
import tomllib
from collections.abc import Iterator
from functools import partial
from pathlib import Path

import svg
from recipes import BakeError, Oven, Recipe

from . import acting, atlas
from .rig import Rig, Wardrobe

# Page pixels for each pixel on screen: the window is wider than the design frame, and a turned picture blurs.
SHARPNESS = 1.25


def recipes(assets: Path) -> Iterator[Recipe]:
    source = assets / "cast" / "characters.toml"
    if not source.exists():
        return
    characters = _parse(source.read_text(encoding="utf-8"), source)
    default = characters.pop("default")
    for name, description in characters.items():
        character = default | description
        yield Recipe(source, partial(_bake, name, character), part=name, settings=repr(character))


def _parse(text: str, source: Path | str) -> dict:
    try:
        return tomllib.loads(text)
    except tomllib.TOMLDecodeError as error:
        raise BakeError(f"{source}: {error}") from error


def _bake(name: str, character: dict, oven: Oven) -> None:
    try:
        skeleton, drawings = _assemble(character, oven)
        density = round(character["size"] * character["shown"] * SHARPNESS, 3)
    except KeyError as error:
        raise BakeError(f"{error} is not defined") from error
    (oven.tray / f"{name}.json").write_text(json.dumps(skeleton, separators=(",", ":")))
    atlas.write(oven.tray, name, drawings, density)


def _assemble(character: dict, oven: Oven) -> tuple[dict, dict[str, atlas.Drawing]]:
    """The skeleton's data, and the drawings of just those pictures that it shows."""
    builds, poses, acts, repertoires = (_parse(oven.read(f"cast/{table}.toml"), f"{table}.toml")
                                        for table in ("builds", "poses", "acts", "repertoires"))
    character = character | {"body": builds[character["build"]]}
    jinja = svg.environment(oven)
    rig_file = f"cast/rigs/{character['rig']}.toml.j2"
    with svg.template_errors():
        layout = jinja.get_template(rig_file).render(c=character)
    wardrobe = Wardrobe(jinja, character)
    rig = Rig(_parse(layout, rig_file), poses, character, wardrobe)
    plays = {name: act for repertoire in character["plays"] for name, act in repertoires[repertoire].items()}
    animations = [{"name": name} | rig.animate(acting.read(act, acts[act])) for name, act in plays.items()]
    return rig.skeleton(animations), wardrobe.drawings
