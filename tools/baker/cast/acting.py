"""Acts as the library writes them: for each control of a rig, a track of timed values."""

import itertools
import re
from collections.abc import Iterator
from dataclasses import dataclass

from recipes import BakeError

REST = "rest"

Value = float | str
Track = list[tuple[float, Value]]

_ENTRY = re.compile(r"(?P<start>\d+(\.\d+)?)(\.\.(?P<end>\d+(\.\d+)?)(/(?P<step>\d*\.?\d*[1-9]\d*))?)?\s+(?P<values>.+)")


@dataclass(frozen=True)
class Span:
    """One entry of a track: values that take turns from `start` to `end`."""

    start: float
    end: float
    step: float | None
    values: list[str]

    def turns(self) -> Iterator[tuple[float, str]]:
        count = int((self.end - self.start) / self.step + 1e-6) + 1 if self.step else 1
        return zip((round(self.start + i * (self.step or 0), 3) for i in range(count)), itertools.cycle(self.values))


@dataclass(frozen=True)
class Act:
    length: float
    spans: dict[str, list[Span]]

    def eased(self, control: str, rest: Value) -> Track:
        """The keys of a control that moves smoothly, from rest and back to it."""
        keys = {0.0: REST, self.length: REST}
        for span in self.spans[control]:
            keys.update(span.turns())
            if not span.step:
                keys[span.end] = span.values[0]
        return [(time, rest if value == REST else type(rest)(value)) for time, value in sorted(keys.items())]

    def stepped(self, control: str, rest: str) -> Track:
        """The keys of a control that swaps pictures."""
        keys = {}
        for span in self.spans[control]:
            keys.update(span.turns())
            keys[span.end if span.end > span.start else self.length] = rest
        return sorted(keys.items())


def read(name: str, table: dict) -> Act:
    length = table["length"]
    spans = {control: [_span(entry.strip(), f"{name}.{control}") for entry in text.split(",")]
             for control, text in table.items() if control != "length"}
    for control, track in spans.items():
        times = [0, *(time for span in track for time in (span.start, span.end)), length]
        if times != sorted(times):
            raise BakeError(f"{name}.{control}: times must rise and end within {length} s")
    return Act(length, spans)


def _span(entry: str, where: str) -> Span:
    match = _ENTRY.fullmatch(entry)
    if not match:
        raise BakeError(f'{where}: cannot read "{entry}"')
    return Span(float(match["start"]), float(match["end"] or match["start"]),
                float(match["step"]) if match["step"] else None, match["values"].split())


def sample(track: Track, time: float) -> float:
    """The value between keys, eased as the engine eases it."""
    for (start, first), (end, second) in itertools.pairwise(track):
        if time < end:
            share = max(time - start, 0) / (end - start)
            return first + (second - first) * share * share * (3 - 2 * share)
    return track[-1][1]
