"""Inverse kinematics: from where a palm should be to the angles of shoulder, elbow and wrist.

Points are in the torso's space, x away from the body and y up. Directions are degrees outwards from straight down.
"""

import math
from dataclasses import dataclass

Point = tuple[float, float]

LONGEST_FOREARM = 1.05  # of its drawn length; beyond this the elbow must follow the hand
FORESHORTENINGS = [percent / 100 for percent in range(100, 39, -5)]  # of an upper arm that is raised towards us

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
        upper, share = self._upper_arm(wrist, pose["elbow"])
        elbow = _step(self.shoulder, upper, self.upper * share)
        fore = OUTERMOST - (OUTERMOST - _direction(elbow, wrist)) % 360
        point = fore + _wrap(pose["point"] - fore)
        return {"shoulder": upper, "elbow": fore - upper, "wrist": point - fore,
                "upper": share - 1, "fore": min(math.dist(elbow, wrist) / self.fore, LONGEST_FOREARM) - 1,
                "grip": pose.get("tip", 0) - point, "shape": pose["shape"], "prop": pose.get("prop", "")}

    def _upper_arm(self, wrist: Point, wish: float) -> tuple[float, float]:
        """A direction, and a share of the full length, from which the forearm reaches the wrist: the wished
        direction if foreshortening is enough, else the nearest that will do."""
        reach = self.fore * LONGEST_FOREARM
        for share in FORESHORTENINGS:
            if math.dist(_step(self.shoulder, wish, self.upper * share), wrist) <= reach:
                return wish, share
        distance = math.dist(self.shoulder, wrist)
        cosine = (self.upper ** 2 + distance ** 2 - reach ** 2) / (2 * self.upper * distance)
        leeway = math.degrees(math.acos(max(-1, min(1, cosine))))
        aside = _wrap(wish - _direction(self.shoulder, wrist))
        return wish - aside + max(-leeway, min(leeway, aside)), 1


def _step(start: Point, direction: float, length: float) -> Point:
    angle = math.radians(direction)
    return start[0] + length * math.sin(angle), start[1] - length * math.cos(angle)


def _direction(start: Point, end: Point) -> float:
    return math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))


def _wrap(degrees: float) -> float:
    return (degrees + 180) % 360 - 180
