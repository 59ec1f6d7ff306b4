"""Inverse kinematics: from where a palm should be to the angles of shoulder, elbow and wrist.

Points are in the torso's space, x away from the body and y up. Directions are degrees outwards from straight down.
"""

import math
from dataclasses import dataclass

Point = tuple[float, float]

LONGEST_FOREARM = 1.05  # of its drawn length; beyond this the elbow follows the hand

# Forearm directions stay within one turn that ends here, so that a hand always rises in front of the body.
OUTERMOST = 125


@dataclass(frozen=True)
class Arm:
    shoulder: Point
    upper: float
    fore: float
    palm: float
    landmarks: dict[str, Point]

    def solve(self, pose: dict) -> dict[str, float | str]:
        """The values of the arm's own controls in a pose."""
        (x, y), (dx, dy) = self.landmarks[pose["from"]], pose["to"]
        wrist = _step((x + dx, y + dy), pose["point"], -self.palm)
        upper = self._upper_direction(wrist, pose["elbow"])
        elbow = _step(self.shoulder, upper, self.upper)
        fore = OUTERMOST - (OUTERMOST - _direction(elbow, wrist)) % 360
        point = fore + _wrap(pose["point"] - fore)
        return {"shoulder": upper, "elbow": fore - upper, "wrist": point - fore,
                "stretch": min(math.dist(elbow, wrist) / self.fore, LONGEST_FOREARM) - 1,
                "grip": pose.get("tip", 0) - point, "shape": pose["shape"], "prop": pose.get("prop", "")}

    def _upper_direction(self, wrist: Point, wish: float) -> float:
        """The direction nearest to the wished one from which the forearm can reach the wrist."""
        distance = math.dist(self.shoulder, wrist)
        cosine = (self.upper ** 2 + distance ** 2 - (self.fore * LONGEST_FOREARM) ** 2) / (2 * self.upper * distance)
        leeway = math.degrees(math.acos(max(-1, min(1, cosine))))
        aside = _wrap(wish - _direction(self.shoulder, wrist))
        return wish - aside + max(-leeway, min(leeway, aside))


def _step(start: Point, direction: float, length: float) -> Point:
    angle = math.radians(direction)
    return start[0] + length * math.sin(angle), start[1] - length * math.cos(angle)


def _direction(start: Point, end: Point) -> float:
    return math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))


def _wrap(degrees: float) -> float:
    return (degrees + 180) % 360 - 180
