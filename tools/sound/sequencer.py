"""Plays a written score on the instruments.

A chord chart has one chord a bar. A melody is bars of `note:eighths`, with `r` for a rest. A rhythm is one bar of
sixteenths: `.` is silence and `-` holds; for drums and chords `x` strikes and `o` strikes softly; for the bass
`1`, `5` and `8` are root, fifth and octave; for an arpeggio a digit counts up the chord.
"""

import random
import re
from dataclasses import dataclass, field
from functools import lru_cache

import instruments
from mixer import Mixer

QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "M7": (0, 4, 7, 11),
}
BASS_DEGREES = {"1": 0, "5": 7, "8": 12}
DRUM_PANS = {"hat": 0.3, "shaker": -0.35, "crash": -0.2, "rim": 0.15}
FILL = "........x..ox.xx"
RING_OUT = 1.6

# Level in decibels and share of reverb.
DESK = {
    "melody": (0, 0.42),
    "bass": (-1.5, 0),
    "drums": (-1.5, 0.14),
    "keys": (-5.5, 0.3),
    "pad": (-7.5, 0.55),
    "arpeggio": (-9, 0.45),
}


@dataclass
class Section:
    chords: str
    melody: str = ""
    voice: object = instruments.flute
    bass: str = ""
    keys: str = ""
    arpeggio: str = ""
    drums: dict = field(default_factory=dict)
    fill: bool = False
    crash: bool = False


@dataclass
class Score:
    tempo: int
    sections: list
    looped: bool = True
    swing: float = 0
    decibels: float = -18
    desk: dict = field(default_factory=dict)


def _pitch_class(name):
    return "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")


def midi(name):
    return _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def _voicing(chord):
    """The bass note, and the chord folded into one octave so that its voices move by small steps."""
    name, quality = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    root = _pitch_class(name)
    return 33 + (root - 33) % 12, sorted(55 + (root + step - 55) % 12 for step in QUALITIES[quality])


def _hits(rhythm):
    return [(hit.start(), hit.group()[0], len(hit.group())) for hit in re.finditer(r"[^.-]-*", rhythm)]


@lru_cache(maxsize=None)
def _sound(voice, note, seconds):
    return voice(note, seconds)


class Performance:
    def __init__(self, score):
        self.score = score
        self.sixteenth = 15 / score.tempo
        self.rng = random.Random(score.tempo)
        bars = sum(len(section.chords.split()) for section in score.sections)
        self.mixer = Mixer(bars * 16 * self.sixteenth + (0 if score.looped else RING_OUT))

    def render(self):
        start = 0
        for section in self.score.sections:
            chords = section.chords.split()
            self._melody(start, section)
            if section.crash:
                self._drum(start, "crash", 1)
            for bar, chord in enumerate(chords, 1):
                self._accompaniment(start, section, chord)
                self._drums(start, section, section.fill and bar == len(chords))
                start += 16
        for bus in ("melody", "arpeggio"):
            if bus in self.mixer.buses:
                self.mixer.echo(bus, 3 * self.sixteenth)
        return self.mixer.mix(DESK | self.score.desk, 2.2)

    def _place(self, bus, step, samples, level, pan):
        when = (step + self.score.swing * (step % 2)) * self.sixteenth
        self.mixer.add(bus, when, samples, level * self.rng.uniform(0.88, 1), pan)

    def _note(self, bus, voice, step, note, length, level=1.0, pan=0.0):
        self._place(bus, step, _sound(voice, note, length * self.sixteenth * 0.94), level, pan)

    def _drum(self, step, drum, level):
        self._place("drums", step, instruments.DRUMS[drum], level, DRUM_PANS.get(drum, 0))

    def _melody(self, start, section):
        step = start
        for bar in filter(None, section.melody.split("|")):
            for name, eighths in (token.split(":") for token in bar.split()):
                if name != "r":
                    self._note("melody", section.voice, step, midi(name), int(eighths) * 2)
                step += int(eighths) * 2
            assert step % 16 == 0, f"not a whole bar: {bar}"

    def _accompaniment(self, start, section, chord):
        root, notes = _voicing(chord)
        for i, note in enumerate(notes):
            pan = i / (len(notes) - 1) - 0.5
            self._note("pad", instruments.pad, start, note, 16, pan=-1.4 * pan)
            for step, mark, length in _hits(section.keys):
                self._note("keys", instruments.keys, start + step, note, length, 1 if mark == "x" else 0.6, pan)
        for step, mark, length in _hits(section.bass):
            self._note("bass", instruments.bass, start + step, root + BASS_DEGREES[mark], length)
        ladder = notes + [note + 12 for note in notes]
        for i, (step, mark, length) in enumerate(_hits(section.arpeggio)):
            self._note("arpeggio", instruments.pluck, start + step, ladder[int(mark)], length, pan=0.45 * (-1) ** i)

    def _drums(self, start, section, filled):
        for drum, rhythm in {**section.drums, **({"tom": FILL} if filled else {})}.items():
            for step, mark, _ in _hits(rhythm):
                self._drum(start + step, drum, (1 if mark == "x" else 0.5) * (0.7 if drum == "tom" else 1))
