"""The sounds of a match: the referee's whistle and the crowd, as heard from the television gantry."""

import numpy as np

from instruments import RATE, TAU, band, clock, envelope, noise
from mixer import master


def _whistle(seconds, seed):
    """A pea whistle: a shrill tone that the rattling pea warbles many times a second, and breath."""
    t = clock(seconds)
    rng = np.random.default_rng(seed)
    trill = 28 + 4 * rng.standard_normal()
    pitch = 2950 + 90 * np.sin(TAU * trill * t) + 40 * noise(t, 1, 18, seed)
    phase = TAU * np.cumsum(pitch) / RATE
    tone = np.sin(phase) + 0.35 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase)
    tone *= 1 + 0.3 * np.sin(TAU * trill * t + 1)
    breath = 0.25 * noise(t, 1800, 7000, seed + 1)
    return (tone + breath) * envelope(t, 0.012, 0.06)


def _blasts(lengths, gap):
    parts = []
    for i, length in enumerate(lengths):
        parts.append(_whistle(length, 10 + i))
        parts.append(np.zeros(int(gap * RATE)))
    return np.concatenate(parts)


def _loop_mod(t, seconds, seed, rates, depth):
    """A slow swell that ends where it starts: every partial fits a whole number of times into the loop."""
    rng = np.random.default_rng(seed)
    mod = np.zeros_like(t)
    for rate in rates:
        cycles = max(1, round(rate * seconds))
        mod += np.sin(TAU * cycles * t / seconds + rng.uniform(0, TAU))
    return 1 + depth * mod / len(rates)


def _voices(t, seed, low, high, count, loudness):
    """Many people talking at once: vowel bands that open and close at random."""
    rng = np.random.default_rng(seed)
    total = np.zeros((2, len(t)))
    for i in range(count):
        centre = rng.uniform(low, high)
        voice = noise(t, centre * 0.7, centre * 1.4, seed * 100 + i)
        chatter = np.clip(noise(t, 0.5, 4, seed * 100 + i + 50), 0, None) * loudness
        side = rng.uniform(0.2, 0.8)
        total += np.array([side, 1 - side])[:, None] * voice * chatter
    return total


def _crowd(seconds, seed, brightness):
    t = clock(seconds)
    bed = np.array([noise(t, 180, 2400 * brightness, seed + side) for side in (0, 1)])
    bed *= _loop_mod(t, seconds, seed, [0.05, 0.11, 0.23], 0.3)
    return bed + 0.6 * _voices(t, seed + 7, 350, 1800 * brightness, 24, 1.0)


def murmur(seconds=24.0):
    """The crowd between the moments: a loop with no seam."""
    return band(_crowd(seconds, 1, 1.0), 120, 9000)


def swell(seconds, rise, fall, brightness, seed):
    t = clock(seconds)
    shape = np.clip(t / rise, 0, 1) ** 1.5 * np.exp(-np.clip(t - rise, 0, None) / fall)
    roar = _crowd(seconds, seed, brightness) * shape
    clap = np.array([noise(t, 1500, 9000, seed + 30 + side) for side in (0, 1)])
    clap *= np.clip(noise(t, 4, 12, seed + 40), 0, None) * shape * 0.4 * (brightness - 0.8)
    return (roar + clap) * envelope(t, 0.05, seconds / 5)


def jeer(seconds=3.2):
    """A long "boo": low hummed voices sliding down, under a dull murmur."""
    t = clock(seconds)
    rng = np.random.default_rng(5)
    boo = np.zeros((2, len(t)))
    for i in range(30):
        pitch = rng.uniform(105, 210) * (1 - 0.12 * t / seconds)
        phase = TAU * np.cumsum(pitch) / RATE
        hum = sum(np.sin(k * phase) / k for k in range(1, 7))
        side = rng.uniform(0.2, 0.8)
        boo += np.array([side, 1 - side])[:, None] * hum * envelope(t, rng.uniform(0.15, 0.5), 0.8)
    boo = band(boo, 90, 700)
    return (boo + 0.35 * _crowd(seconds, 9, 0.6)) * envelope(t, 0.2, 0.9)


def _stereo(mono):
    return np.array([mono, mono])


SOUNDS = {
    # name: (samples, decibels, looped)
    "WhistleShot": (lambda: _stereo(_whistle(0.38, 1)), -9, False),
    "WhistleLong": (lambda: _stereo(_whistle(1.3, 2)), -9, False),
    "WhistleTwo": (lambda: _stereo(_blasts([0.45, 1.1], 0.16)), -9, False),
    "CrowdBG1_Shot": (lambda: swell(3.5, 0.8, 1.4, 1.3, 21), -14, False),
    "CrowdBG2_Long": (murmur, -20, True),
    "CrowdGoal": (lambda: swell(7.0, 0.6, 3.5, 1.6, 31), -10, False),
    "CrowdJeer": (jeer, -14, False),
}


def render(name):
    make, decibels, looped = SOUNDS[name]
    return master(make(), decibels, 0.5, looped)
