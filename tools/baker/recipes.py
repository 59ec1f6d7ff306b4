"""The baker's core: runs in parallel the recipes whose inputs have changed, and keeps the baked folder tidy.

A recipe declares neither inputs nor outputs. It reads through its `Oven` and writes into the oven's empty tray,
so both are known exactly once it has run, and a recipe that fails leaves nothing behind.
"""

import fcntl
import hashlib
import json
import multiprocessing
import os
import subprocess
import sys
import tempfile
import traceback
from collections.abc import Callable, Iterator, Sequence
from concurrent.futures import ProcessPoolExecutor
from dataclasses import asdict, dataclass, field
from functools import cache
from pathlib import Path
from types import ModuleType


class BakeError(Exception):
    """A bad source. Raised inside a recipe, it is reported after the name of the recipe's source."""


@dataclass
class Oven:
    """What a recipe works with while it bakes."""

    assets: Path
    tray: Path  # every file left here becomes a baked file
    scratch: Path  # for intermediate files
    inputs: set[Path] = field(default_factory=set)

    def use(self, path: Path | str) -> Path:
        """Bakes the recipe again whenever this file changes. A relative path starts at the folder of sources."""
        path = (self.assets / path).resolve()
        self.inputs.add(path)
        return path

    def read(self, path: Path | str) -> str:
        return self.use(path).read_text(encoding="utf-8")


@dataclass(frozen=True)
class Recipe:
    """One unit of parallel, incremental work."""

    source: Path  # where it comes from; an input only if `make` reads it, so one row of a table can bake alone
    make: Callable[[Oven], None]
    part: str = ""  # tells apart the recipes of one source
    settings: str = ""  # whatever the result depends on besides the files that it reads


def run(*command: object, feed: bytes | None = None) -> bytes:
    """Runs a tool and returns its output."""
    result = subprocess.run([str(word) for word in command], input=feed or b"", capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


@dataclass
class _Stamp:
    """What a recipe last read and made. Paths are relative, so a baked folder stays valid in another checkout."""

    source: str
    inputs: list[str]
    digest: str
    outputs: list[str]


@dataclass
class _Job:
    recipe: Recipe
    code: list[Path]
    assets: Path
    out: Path

    @property
    def source(self) -> str:
        return os.path.relpath(self.recipe.source, self.assets)

    @property
    def name(self) -> str:
        return f"{self.source}: {self.recipe.part}" if self.recipe.part else self.source

    def digest(self, inputs: list[str]) -> str:
        files = self.code + [self.assets / name for name in inputs]
        return hashlib.sha1(repr((self.recipe.settings, [_hash(file) for file in files])).encode()).hexdigest()

    def is_fresh(self, stamp: _Stamp | None) -> bool:
        return (stamp is not None and stamp.digest == self.digest(stamp.inputs)
                and all((self.out / name).exists() for name in stamp.outputs))

    def bake(self) -> _Stamp:
        with (tempfile.TemporaryDirectory(dir=self.out / ".stamps") as tray,
              tempfile.TemporaryDirectory() as scratch):
            oven = Oven(self.assets, Path(tray), Path(scratch))
            self.recipe.make(oven)
            outputs = sorted(os.listdir(tray))
            for name in outputs:
                os.replace(oven.tray / name, self.out / name)
        inputs = sorted(os.path.relpath(path, self.assets) for path in oven.inputs)
        return _Stamp(self.source, inputs, self.digest(inputs), outputs)


@cache
def _hash(file: Path) -> str:
    return hashlib.sha1(file.read_bytes()).hexdigest() if file.is_file() else ""


def _code_of(kind: ModuleType) -> list[Path]:
    file = Path(kind.__file__)
    return sorted(file.parent.rglob("*.py")) if file.name == "__init__.py" else [file]


_queue: list[_Job] = []  # the workers inherit it by forking, which lets recipes be closures


def _work(index: int) -> _Stamp | str:
    try:
        return _queue[index].bake()
    except (BakeError, OSError) as error:
        return str(error)
    except Exception:
        return traceback.format_exc()


def _bake_all(jobs: list[_Job]) -> Iterator[tuple[_Job, _Stamp | str]]:
    """Yields each job with its new stamp, or with the reason why it failed."""
    _queue[:] = jobs
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        yield from zip(jobs, pool.map(_work, range(len(jobs))))


def _clashes(stamps: dict[str, _Stamp]) -> Iterator[tuple[str, str, str]]:
    """Yields each file that is made twice, with its two makers."""
    makers: dict[str, str] = {}
    for name, stamp in stamps.items():
        for output in stamp.outputs:
            if makers.setdefault(output, name) != name:
                yield output, makers[output], name


def _update(jobs: list[_Job], stamps: dict[str, _Stamp], assets: Path) -> list[str]:
    """Bakes the stale jobs and brings `stamps` up to date. Returns the errors."""
    errors = []
    stale = [job for job in jobs if not job.is_fresh(stamps.get(job.name))]
    for job, result in _bake_all(stale):
        if isinstance(result, _Stamp):
            stamps[job.name] = result
        else:
            stamps.pop(job.name, None)
            errors.append(f"{assets / job.name}: {result}")
    if stale:
        print(f"Baked {len(stale) - len(errors)} of {len(jobs)} recipes", file=sys.stderr)
    for output, first, second in _clashes(stamps):
        stamps[first].digest = stamps[second].digest = ""  # whichever stays must make the file again
        errors.append(f'{assets / second}: "{output}" is also made by {first}')
    return errors


def bake(kinds: Sequence[ModuleType], assets: Path, out: Path, only: Sequence[str] = ()) -> None:
    """Brings `out` up to date with the sources, or with those of them that lie under one of the paths `only`."""
    root = assets.resolve()
    jobs = []
    for kind in kinds:
        code = _code_of(kind)
        jobs += [_Job(recipe, code, root, out.resolve()) for recipe in kind.recipes(root)]
    chosen = [job for job in jobs if not only or any(Path(job.source).is_relative_to(path) for path in only)]
    if not chosen:
        raise BakeError(f"{assets}: nothing to bake in {', '.join(only) or 'this folder'}")

    (out / ".stamps").mkdir(parents=True, exist_ok=True)
    with open(out / ".stamps" / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        before = _read_stamps(out)
        stamps = {job.name: before[job.name] for job in jobs if job.name in before}
        errors = _update(chosen, stamps, assets)
        for name in _outputs(before) - _outputs(stamps):
            (out / name).unlink(missing_ok=True)
        _write_stamps(out, stamps)
    if errors:
        raise BakeError("\n".join(errors))


def baked_from(out: Path, path: str) -> list[Path]:
    """The files last baked from a folder or file of the sources."""
    return [out / name for stamp in _read_stamps(out).values() if Path(stamp.source).is_relative_to(path)
            for name in stamp.outputs]


def _outputs(stamps: dict[str, _Stamp]) -> set[str]:
    return {name for stamp in stamps.values() for name in stamp.outputs}


def _read_stamps(out: Path) -> dict[str, _Stamp]:
    try:
        return {name: _Stamp(**stamp) for name, stamp in json.loads((out / ".stamps" / "all.json").read_text()).items()}
    except (OSError, ValueError):
        return {}


def _write_stamps(out: Path, stamps: dict[str, _Stamp]) -> None:
    (out / ".stamps" / "all.json").write_text(json.dumps({name: asdict(stamp) for name, stamp in stamps.items()}))
