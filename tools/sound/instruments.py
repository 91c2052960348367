"""Synthesised instruments. A pitched one takes a MIDI note and seconds held, and returns mono samples."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(t, attack, release):
    """Rises from silence and returns to it by the last sample, so that no note clicks."""
    return np.sin(np.pi / 2 * np.clip(t / attack, 0, 1)) ** 2 * np.clip((t[-1] - t) / release, 0, 1) ** 2


def band(samples, low, high):
    """A gentle band-pass along the last axis. It is circular, so a loop stays seamless."""
    size = samples.shape[-1]
    f = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(samples) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)), size)


def noise(t, low, high, seed=0):
    samples = band(np.random.default_rng(seed).standard_normal(len(t)), low, high)
    return samples / samples.std()


def _saw(phase, pitch, cutoff):
    """A sawtooth summed from its harmonics, which cannot alias; the cutoff may move."""
    harmonics = range(1, min(24, int(9000 / pitch)) + 1)
    return sum(np.sin(n * phase) / n / (1 + (n * pitch / cutoff) ** 2) for n in harmonics)


def _vibrato(t, pitch, depth):
    return TAU * pitch * np.cumsum(1 + depth * np.clip(t * 3 - 0.4, 0, 1) * np.sin(TAU * 5.2 * t)) / RATE


def _struck(note, seconds, partials):
    t = clock(seconds)
    audible = [partial for partial in partials if partial[0] * hertz(note) < 14000]
    tone = sum(level * np.sin(TAU * hertz(note) * ratio * t) * np.exp(-t * fade) for ratio, level, fade in audible)
    return tone * envelope(t, 0.003, seconds / 3)


def bell(note, held):
    return _struck(note, held + 0.6, [(1, 1, 3.2), (2, 0.28, 5), (3, 0.1, 8), (4.01, 0.12, 13), (6.1, 0.03, 24)])


def marimba(note, held):
    return _struck(note, held + 0.15, [(1, 1, 10), (2, 0.1, 18), (4, 0.28, 36), (9.2, 0.04, 90)])


def keys(note, held):
    t = clock(held + 0.25)
    phase = TAU * hertz(note) * t
    tone = np.sin(phase + (0.4 + 1.3 * np.exp(-t * 5)) * np.sin(phase)) + 0.06 * np.sin(7 * phase) * np.exp(-t * 22)
    return tone * np.exp(-t * 1.5) * envelope(t, 0.004, 0.25)


def pluck(note, held):
    t, pitch = clock(held + 0.22), hertz(note)
    return _saw(TAU * pitch * t, pitch, 600 + 4200 * np.exp(-t * 16)) * np.exp(-t * 5) * envelope(t, 0.003, 0.2)


def pad(note, held):
    t, pitch = clock(held + 0.5), hertz(note)
    voices = (_saw(TAU * pitch * detune * t + note * i, pitch, 1300) for i, detune in enumerate((0.996, 1, 1.0045)))
    return sum(voices) * envelope(t, 0.3, 0.7)


def horn(note, held):
    t, pitch = clock(held + 0.1), hertz(note)
    phase, cutoff = _vibrato(t, pitch, 0.003), 500 + (1500 + 1400 * np.exp(-t * 4)) * np.clip(t / 0.05, 0, 1)
    return (_saw(phase, pitch, cutoff) + 0.4 * _saw(phase * 1.003, pitch, cutoff)) * envelope(t, 0.025, 0.16)


def flute(note, held):
    t = clock(held + 0.1)
    phase = _vibrato(t, hertz(note), 0.005)
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.13 * np.sin(3 * phase) + 0.03 * np.sin(5 * phase)
    return tone * (0.65 + 0.35 * np.exp(-t * 4)) * envelope(t, 0.02, 0.16)


def bass(note, held):
    t, pitch = clock(held + 0.02), hertz(note)
    phase = TAU * pitch * t
    tone = 0.5 * np.sin(phase) + _saw(phase, pitch, 260 + 800 * np.exp(-t * 12))
    return tone * np.exp(-t * 1.2) * envelope(t, 0.006, 0.06)


def glide(start, end, seconds, fade):
    """A sine that falls or rises quickly between two frequencies while it dies away."""
    t = clock(seconds)
    pitch = end + (start - end) * np.exp(-t * 36)
    return np.sin(TAU * np.cumsum(pitch) / RATE) * np.exp(-t * fade) * envelope(t, 0.0015, seconds / 4)


def hiss(low, high, seconds, fade, attack=0.001):
    t = clock(seconds)
    return noise(t, low, high) * np.exp(-t * fade) * envelope(t, attack, seconds / 4)


def whoosh(start, end, seconds):
    """Air that sweeps from one frequency to another."""
    t = clock(seconds)
    steps = enumerate(np.geomspace(start, end, 6))
    air = sum(noise(t, f * 0.8, f * 1.2, i) * np.exp(-((t / seconds * 5 - i) ** 2)) for i, f in steps)
    return 0.3 * air * envelope(t, seconds * 0.55, seconds * 0.45)


DRUMS = {
    "kick": glide(150, 50, 0.3, 12),
    "tom": glide(170, 88, 0.5, 8) + 0.08 * hiss(200, 1600, 0.5, 26),
    "snare": 0.5 * glide(260, 185, 0.24, 26) + 0.26 * hiss(1100, 6000, 0.24, 21),
    "rim": 0.4 * glide(900, 780, 0.08, 70) + 0.12 * hiss(1400, 4000, 0.08, 80),
    "hat": 0.075 * hiss(6500, 11000, 0.09, 52),
    "shaker": 0.07 * hiss(4500, 9000, 0.11, 34, attack=0.014),
    "crash": 0.085 * hiss(3600, 9500, 2, 2.4),
}
