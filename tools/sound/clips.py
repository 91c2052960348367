"""The interface sounds. The pitched ones share one key, so that they agree when they overlap."""

from typing import NamedTuple

from instruments import DRUMS, RATE, bell, glide, hiss, horn, keys, marimba, pad, whoosh
from mixer import Mixer, master
from sequencer import midi


class Clip(NamedTuple):
    decibels: float
    reverb: float
    sounds: list  # of (start, samples)


def _run(voice, names, gap, held, start=0.0, level=1.0):
    return [(start + i * gap, voice(midi(name), held) * level) for i, name in enumerate(names.split())]


def _grade(grade):
    """The better the card, the longer the climb and the fuller the chord at its top."""
    climb = " ".join("D5 F#5 A5 D6 F#6 A6".split()[: grade + 1])
    top = 0.075 * grade
    sounds = _run(bell, climb, 0.075, 0.1 * grade)
    if grade >= 3:
        sounds += _run(keys, "D4 A4 F#5", 0, 0.6, top, 0.4)
    if grade >= 4:
        sounds += _run(horn, "D4 F#4 A4 D5", 0, 0.2 * grade, top, 0.35) + [(top, DRUMS["tom"])]
    if grade == 5:
        sounds += _run(bell, "D7 A6 F#6 A6 D7", 0.09, 0.2, top + 0.25, 0.3) + [(top, DRUMS["crash"] * 2)]
    return Clip(-19 + grade, 0.4, sounds)


CLIPS = {
    "Base": Clip(-20, 0.05, [(0, glide(1000, 587, 0.08, 52)), (0, hiss(2000, 5000, 0.02, 260) * 0.12)]),
    "Button1": Clip(-19, 0.12, _run(marimba, "A5 D6", 0.045, 0.02)),
    "Button2": Clip(-19, 0.06, [(0, glide(520, 294, 0.12, 34)), (0, hiss(900, 3000, 0.03, 150) * 0.15)]),
    "Inter": Clip(-22, 0.15, [(0, whoosh(500, 2600, 0.2))] + _run(marimba, "A5", 0, 0.02, 0.1, 0.4)),
    "Outer": Clip(-23, 0.15, [(0, whoosh(2400, 450, 0.2))] + _run(marimba, "D5", 0, 0.02, 0.1, 0.4)),
    "Open": Clip(-19, 0.25, [(0, whoosh(700, 3000, 0.16) * 0.6)] + _run(marimba, "D5 A5 D6", 0.05, 0.1)),
    "Appear": Clip(-19, 0.45, [(0, whoosh(1200, 5000, 0.3) * 0.5)] + _run(bell, "A5 D6 E6 A6", 0.04, 0, level=0.5)),
    "Pang": Clip(-16, 0.3, [(0, glide(420, 90, 0.3, 16)), (0, hiss(700, 5000, 0.3, 24) * 0.4)]
                 + _run(bell, "D6 A6 F#6", 0.04, 0, 0.03, 0.2)),
    "Success": Clip(-17, 0.35, _run(bell, "D5 F#5 A5 D6", 0.085, 0.25) + _run(keys, "D4 A4", 0, 0.4, 0.255, 0.5)),
    "Fail": Clip(-18, 0.2, _run(keys, "A4 F4", 0.15, 0.05) + _run(keys, "D4 D3", 0, 0.35, 0.3, 0.7)),
    "Progress": Clip(-21, 0.25, _run(marimba, "D4 A4 E4 B4 F#4 D5 A4 E5 B4 F#5 D5 A5 E5 B5 F#5 D6", 0.07, 0.03)),
    "GetStart": Clip(-19, 0.4, [(0, whoosh(250, 4500, 1.3))] + _run(pad, "A3 E4 A4", 0.15, 0.5, level=0.12)
                     + _run(marimba, "A4 B4 D5 E5 A5 B5 D6 E6", 0.09, 0.05, 0.4, 0.3)),
    "GetEnd": Clip(-15, 0.45, [(0, DRUMS["tom"]), (0, DRUMS["crash"] * 1.5)]
                   + _run(keys, "D4 A4 F#5", 0, 0.7, level=0.45) + _run(bell, "D6 F#6 A6 D7", 0.06, 0.3, level=0.4)),
    **{f"Grade{grade}": _grade(grade) for grade in range(1, 6)},
}


def render(clip):
    room = 0.1 + 2 * clip.reverb
    mixer = Mixer(max(start + len(samples) / RATE for start, samples in clip.sounds) + room / 2)
    for i, (start, samples) in enumerate(clip.sounds):
        mixer.add("all", start, samples, pan=0.2 * (-1) ** i if i else 0)
    return master(mixer.mix({"all": (0, clip.reverb)}, room), clip.decibels, 0.08, looped=False)
