"""A rig fitted to one character: turns the controls that acts speak of into keys for bones and slots."""

import itertools
from collections import defaultdict

import jinja2

import svg
from recipes import BakeError

from .acting import Act, Track, Value, sample
from .arms import Arm
from .atlas import Drawing

SIDES = ("left", "right")
NEUTRAL = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
TIMELINES = {"rotate": ["rotation"], "move": ["x", "y"], "scale": ["scaleX", "scaleY"]}
USUAL_REACH = 110  # how far from its joint a picture may extend, unless its slot says otherwise


class Wardrobe:
    """Draws a character's pictures as they are asked for."""

    def __init__(self, jinja: jinja2.Environment, character: dict):
        self._jinja = jinja
        self._character = character
        self._names: dict[str, str | None] = {}
        self.drawings: dict[str, Drawing] = {}

    def picture(self, slot: dict, look: str | None) -> str | None:
        """The name of what a slot shows for a value of its control, or None if that is nothing."""
        file, macro = slot["art"].split(".")
        arguments = [argument for argument in (slot.get("side"), look) if argument is not None]
        name = " ".join(filter(None, (slot["name"], look)))
        if name not in self._names:
            with svg.template_errors():
                draw = getattr(self._jinja.get_template(f"cast/art/{file}.j2").module, macro)
                elements = draw(self._character, *arguments).strip()
            self._names[name] = name if elements else None
            if elements:
                self.drawings[name] = Drawing(elements, slot.get("reach", USUAL_REACH))
        return self._names[name]


class Rig:
    def __init__(self, layout: dict, poses: dict, character: dict, wardrobe: Wardrobe):
        self._layout = layout
        self._poses = poses
        self._character = character
        self._wardrobe = wardrobe
        self._rest: dict[str, Value] = dict.fromkeys(layout["links"], 0.0) | layout["rest"]
        if "arm" in layout:
            self._arm = Arm(**layout["arm"])
            for side in SIDES:
                self._rest |= self._arm_controls(side, self._rest[side])

    def skeleton(self, animations: list[dict]) -> dict:
        """The bones and slots at rest, with the given animations."""
        return {"bones": self._bones(), "slots": self._slots(animations), "animations": animations}

    def animate(self, act: Act) -> dict:
        tracks: dict[str, Track] = {}
        for control in act.spans:
            if control not in self._rest:
                raise BakeError(f'the rig has no control "{control}"')
            if control in SIDES:
                tracks |= self._arm_tracks(control, act.eased(control, self._rest[control]))
            elif control in self._layout["links"]:
                tracks[control] = act.eased(control, 0.0)
            else:
                tracks[control] = act.stepped(control, self._rest[control])
        return {"duration": act.length, "bones": self._bone_keys(tracks), "slots": self._slot_keys(tracks)}

    def _arm_controls(self, side: str, pose: str) -> dict[str, Value]:
        return {f"{side} {control}": value for control, value in self._arm.solve(self._poses[pose]).items()}

    def _arm_tracks(self, side: str, poses: Track) -> dict[str, Track]:
        """A hand that holds something at rest keeps it, and so takes only the poses with that prop."""
        held = self._rest[f"{side} prop"]
        keys = [(time, self._arm_controls(side, pose)) for time, pose in poses
                if not held or self._poses[pose].get("prop") == held]
        times = [time for time, _ in keys]
        halfway = [0, *((before + after) / 2 for before, after in itertools.pairwise(times))]
        return {control: list(zip(halfway if isinstance(value, str) else times, (key[control] for _, key in keys)))
                for control, value in keys[0][1].items()}

    def _bones(self) -> list[dict]:
        (x, y), flip = self._character["at"], -1 if self._character["mirrored"] else 1
        size = self._character["size"]
        bones = [{"name": "root"},
                 {"name": "figure", "parent": "root", "x": x, "y": y, "scaleX": size * flip, "scaleY": size},
                 *self._layout["bones"]]
        posed = {bone["name"]: NEUTRAL | bone for bone in bones}
        for control, links in self._layout["links"].items():
            for bone, channel, amount in links:
                posed[bone][channel] += amount * self._rest[control]
        return [{key: _brief(value, 3) if key in NEUTRAL else value
                 for key, value in bone.items() if value != NEUTRAL.get(key)} for bone in posed.values()]

    def _slots(self, animations: list[dict]) -> list[dict]:
        slots = [{"name": slot["name"], "bone": slot["bone"], "picture": self._rest_picture(slot)}
                 for slot in self._layout["slots"]]
        keyed = {name for animation in animations for name in animation["slots"]}
        return [slot for slot in slots if slot["picture"] or slot["name"] in keyed]

    def _rest_picture(self, slot: dict) -> str | None:
        return self._wardrobe.picture(slot, self._rest[slot["shows"]] if "shows" in slot else None)

    def _bone_keys(self, tracks: dict[str, Track]) -> dict:
        changes: dict[tuple[str, str], list[Track]] = defaultdict(list)
        for control, track in tracks.items():
            for bone, channel, amount in self._layout["links"].get(control, ()):
                rest = self._rest[control]
                if channel.startswith("scale"):  # a scale key multiplies the rest pose, the others add to it
                    amount /= 1 + amount * rest
                change = [(time, amount * (value - rest)) for time, value in track]
                if any(value for _, value in change):
                    changes[bone, channel].append(change)

        bones: dict[str, dict] = defaultdict(dict)
        for bone, (timeline, channels) in itertools.product(self._layout["bones"], TIMELINES.items()):
            parts = {channel: changes[bone["name"], channel] for channel in channels}
            times = sorted({time for part in parts.values() for track in part for time, _ in track})
            if times:
                digits = 3 if timeline == "scale" else 1
                bones[bone["name"]][timeline] = [
                    [_brief(time, 3), *(_brief(NEUTRAL[channel] + sum(sample(track, time) for track in part), digits)
                                        for channel, part in parts.items())] for time in times]
        return bones

    def _slot_keys(self, tracks: dict[str, Track]) -> dict:
        slots = {}
        for slot in self._layout["slots"]:
            shown, keys = self._rest_picture(slot), []
            for time, look in tracks.get(slot.get("shows"), ()):
                picture = self._wardrobe.picture(slot, look)
                if picture != shown:
                    keys.append([_brief(time, 3), shown := picture])
            if keys:
                slots[slot["name"]] = keys
        return slots


def _brief(number: float, digits: int) -> float:
    """Rounded, and a whole number without its ".0", to keep the JSON short."""
    rounded = round(number, digits)
    return int(rounded) if rounded == int(rounded) else rounded
