"""Places sounds in time and in the stereo field, adds a room, and writes Ogg Vorbis."""

import subprocess
from collections import defaultdict
from pathlib import Path

import numpy as np

from instruments import RATE, band, clock, envelope, noise

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
CEILING = 0.8


def gain(decibels):
    return 10 ** (decibels / 20)


def loudest(samples, seconds):
    """The highest RMS over any stretch of that length."""
    energy = np.cumsum(np.mean(samples**2, axis=0))
    window = min(int(seconds * RATE), len(energy) - 1)
    return np.sqrt(np.max(energy[window:] - energy[:-window]) / window)


def _reverb(samples, seconds):
    t = clock(seconds)
    room = np.array([noise(t, 260, 4200, seed) for seed in (1, 2)]) * gain(-60 * t / seconds) * envelope(t, 0.03, 0.1)
    room /= np.sqrt(np.sum(room**2, axis=1, keepdims=True))
    size = samples.shape[1]
    return np.fft.irfft(np.fft.rfft(samples) * np.fft.rfft(room, size), size)


class Mixer:
    """Stereo buses of one length. What rings past the end wraps to the start, so a loop has no seam."""

    def __init__(self, seconds):
        self.size = round(seconds * RATE)
        self.buses = defaultdict(lambda: np.zeros((2, self.size)))

    def add(self, bus, when, samples, level=1.0, pan=0.0):
        places = (round(when * RATE) + np.arange(len(samples))) % self.size
        angle = (pan + 1) * np.pi / 4
        self.buses[bus][:, places] += np.outer([np.cos(angle), np.sin(angle)], samples) * level

    def echo(self, bus, seconds):
        dry = band(self.buses[bus], 300, 3000)
        for repeat, sides in enumerate(([0.26, 0.06], [0.03, 0.14], [0.06, 0.02]), 1):
            self.buses[bus] += np.roll(dry, round(repeat * seconds * RATE), axis=1) * np.array(sides)[:, None]

    def mix(self, desk, room_seconds):
        """`desk` gives each bus its level in decibels and its share of reverb."""
        dry, send = np.zeros((2, 2, self.size))
        for bus, samples in self.buses.items():
            level, wet = desk[bus]
            samples = samples * gain(level) / loudest(samples, 2)
            dry += samples
            send += samples * wet
        return band(dry + _reverb(send, room_seconds), 30, 15000)


def master(samples, decibels, over_seconds, looped):
    """Sets the loudest stretch to a level and rounds off the few peaks. A piece that ends, ends in silence."""
    samples = CEILING * np.tanh(samples * gain(decibels) / loudest(samples, over_seconds) / CEILING)
    if looped:
        return samples
    t = np.arange(samples.shape[1]) / RATE
    return samples * envelope(t, 0.001, t[-1] / 8)


def write(samples, name, quality):
    path = SOUNDS / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    options = ["--quiet", "--raw", f"--raw-rate={RATE}", "--serial=1", f"--quality={quality}"]
    subprocess.run(["oggenc", *options, "-o", path, "-"], input=(samples.T * 32767).astype("<i2").tobytes(), check=True)
