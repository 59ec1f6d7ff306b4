"""The four speakers."""

import json
import math
import re
import struct
from dataclasses import dataclass
from pathlib import Path
from tempfile import TemporaryDirectory

from recipes import run

from .audio import Sound, choose, evened, faded, load, samples, trimmed

WOMAN = Path("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice")
FESTIVAL_HEAP = 1_000_000  # cells; clearing the default, ten times this, takes longer than speaking a line
LIVELINESS = 1.5  # how much wider than the voice's own the melody of a sentence is


@dataclass(frozen=True)
class Retuned:
    """Festival's woman at another pitch."""

    semitones: float
    rate: float = 1.0
    cents: int = 0  # played back faster or slower, which makes the speaker sound smaller or larger

    def speak(self, words: str, wave: Path) -> Sound:
        voice = wave.with_suffix(".htsvoice")
        voice.write_bytes(_retuned_voice(self.semitones))
        run("festival", "--heap", FESTIVAL_HEAP, "--batch", "(voice_cmu_us_slt_arctic_hts)",
            f"""(set! hts_engine_params '(("-m" "{voice}") ("-r" {self.rate})))""",
            f"""(utt.save.wave (SynthText {json.dumps(words)}) "{wave}" 'riff)""")
        return load(wave, "speed", f"{self.cents}c", "highpass", 90)


class Man:
    def speak(self, words: str, wave: Path) -> Sound:
        run("flite", "-voice", "rms", "--setf", "duration_stretch=0.9", "-t", words, "-o", wave)
        return load(wave, "highpass", 60)


SPEAKERS = {
    "narrator": Retuned(2, cents=-100),
    "mom": Retuned(4, rate=1.05, cents=-50),
    "child": Retuned(8),
    "man": Man(),
}


def say(speaker: str, words: str, length: str | None = None) -> Sound:
    """With a length the words are clipped short, which turns "ha" into one beat of a laugh."""
    with TemporaryDirectory() as folder:
        sound = trimmed(choose("speaker", speaker, SPEAKERS).speak(words, Path(folder) / "line.wav"))
    return _beat(sound, float(length)) if length else evened(sound)


def _beat(syllable: Sound, seconds: float) -> Sound:
    """The last of the breath and the start of the vowel."""
    vowel = (abs(syllable) > abs(syllable).max() / 2).argmax()
    start = max(0, vowel - samples(seconds * 0.35))
    return faded(syllable[start:start + samples(seconds)], seconds * 0.2, seconds * 0.45)


def _retuned_voice(semitones: float) -> bytes:
    """Moves the pitch inside the voice's model. Shifting the recording would move its vowels too, and garble them."""
    voice = bytearray(WOMAN.read_bytes())
    data = voice.index(b"[DATA]\n") + len(b"[DATA]\n")

    def pitch_records(section: bytes, header: int, size: int) -> range:
        start, end = (data + int(n) for n in re.search(section + rb"\[LF0\]:(\d+)-(\d+)", voice).groups())
        return range(start + header, end, size)

    def adjust(offset: int, times: float = 1.0, plus: float = 0.0) -> None:
        struct.pack_into("<f", voice, offset, struct.unpack_from("<f", voice, offset)[0] * times + plus)

    for mean in pitch_records(b"STREAM_PDF", 20, 28):  # the mean log pitch of each state
        adjust(mean, plus=semitones * math.log(2) / 12)
    for spread in pitch_records(b"GV_PDF", 4, 8):  # the pitch variance of a sentence, and that figure's own variance
        adjust(spread, times=LIVELINESS**2)
        adjust(spread + 4, times=LIVELINESS**4)
    return bytes(voice)
