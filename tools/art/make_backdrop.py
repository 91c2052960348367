#!/usr/bin/python3
"""Renders the floodlit stadium behind the menus. Needs python3-numpy and python3-pil; the build does not.

The picture is a JPEG because its haze and bloom are beyond a quick SVG. The scene is in metres: x runs along
the pitch, y up, z across it. Whatever matters lies in the middle 590 rows, which every window shows.
"""

import math
import random

import numpy as np
from PIL import Image, ImageDraw

from svg import SPRITES

OVERSAMPLE = 2
WIDTH, HEIGHT = 1280 * OVERSAMPLE, 960 * OVERSAMPLE
FOCAL, HORIZON = 690 * OVERSAMPLE, 522 * OVERSAMPLE
EYE_HEIGHT, EYE_DISTANCE = 8.5, 50.0

# Each tier runs from (distance behind the boards, height) to the same at its back, in so many rows.
TIERS = [((3, 1.2), (17, 8.5), 15), ((17, 11.5), (29, 20), 14), ((29, 22.5), (38, 31), 11)]
ROOF_BACK, ROOF_FRONT = (39, 33), (19, 32)
TOWERS = [(-84, 68), (-33, 84), (33, 84), (84, 68)]
TOWER_HEIGHT = 54
SECTORS = 240
SHIRTS = [(44, 66, 120)] * 5 + [(22, 32, 62)] * 5 + [(104, 124, 170), (36, 104, 100), (60, 86, 146), (98, 58, 84)]
BOARDS = [(24, 150, 92), (20, 48, 120), (30, 104, 190), (16, 30, 70), (150, 116, 40), (20, 48, 120)]
LAMP = np.array([0.72, 0.86, 1.0])

rng = random.Random(2)
noise = np.random.default_rng(2)
rows, columns = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32)


def project(x, y, z):
    scale = FOCAL / (z + EYE_DISTANCE)
    return WIDTH / 2 + x * scale, HORIZON + (EYE_HEIGHT - y) * scale


def bowl(sector, back, height):
    """Screen position and pixels per metre of a place in the far half of the bowl, a rounded rectangle."""
    angle = math.pi * sector / SECTORS
    cos, sin = math.cos(angle), math.sin(angle)
    reach = (abs(cos / (60 + back)) ** 5 + abs(sin / (40 + back)) ** 5) ** -0.2
    return project(reach * cos, height, reach * sin), FOCAL / (reach * sin + EYE_DISTANCE)


def band(draw, low, high, colour, first=0, last=SECTORS):
    steps = np.linspace(first, last, max(2, int(last - first) + 1))
    draw.polygon([bowl(s, *low)[0] for s in steps] + [bowl(s, *high)[0] for s in steps[::-1]], colour)


def dot(draw, centre, rx, ry, colour):
    draw.ellipse([centre[0] - rx, centre[1] - ry, centre[0] + rx, centre[1] + ry], colour)


def dim(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour)


def blur(picture, sigma):
    """Gaussian blur by FFT, padded so that nothing wraps round."""
    for axis in (0, 1):
        size = picture.shape[axis]
        kernel = np.exp(-2 * (np.pi * sigma * np.fft.rfftfreq(size + 640)) ** 2)
        spectrum = np.fft.rfft(picture, size + 640, axis) * kernel.reshape((-1, 1, 1) if axis == 0 else (1, -1, 1))
        picture = np.fft.irfft(spectrum, size + 640, axis).take(range(size), axis)
    return picture


def mottle(across, down):
    cells = Image.fromarray(noise.standard_normal((down, across)).astype(np.float32))
    return np.asarray(cells.resize((WIDTH, HEIGHT), Image.BICUBIC))


def sky():
    height = np.clip(rows / HORIZON, 0, 1)[..., None] ** 1.6
    clouds = 1 + 0.09 * mottle(7, 16) + 0.05 * mottle(18, 44) + 0.025 * mottle(50, 110)
    return (np.array([4, 8, 22]) + height * np.array([18, 40, 84])) * clouds[..., None]


def pitch():
    depth = EYE_HEIGHT * FOCAL / np.maximum(rows - HORIZON, 1)
    x, z = (columns - WIDTH / 2) * depth / FOCAL, depth - EYE_DISTANCE
    side, far = np.abs(x), np.abs(z)

    def box(left, right, half):
        return np.abs(np.maximum(np.maximum(left - side, side - right), far - half))

    arc = np.where(side < 36, np.abs(np.hypot(side - 41.5, z) - 9.15), 9)
    circle = np.abs(np.hypot(x, z) - 9.15)
    distance = np.minimum.reduce([box(0, 52.5, 34), box(36, 52.5, 20.16), box(47, 52.5, 9.16), circle, arc])
    footprint = np.hypot(*np.gradient(distance)) + 1e-4
    chalk = np.clip((0.07 - distance) / footprint + 0.8, 0, 1)[..., None] * 0.42

    stripes = 1 + 0.13 * np.sign(np.sin(x * np.pi / 5.25)) + 0.03 * np.sign(np.sin(z * np.pi / 5.67))
    grain = 1 + 0.035 * mottle(900, 1100) + 0.015 * mottle(70, 260)
    light = 0.34 + 0.8 * np.exp(-((x / 52) ** 2) - ((z - 12) / 36) ** 2)
    grass = np.array([20, 92, 58]) * (stripes * grain)[..., None]
    return (grass * (1 - chalk) + np.array([205, 230, 225]) * chalk) * light[..., None]


def crowd(draw, lights, tier, brightness):
    (near, low), (far, high), count = tier
    for row in reversed(range(count)):
        share = row / count
        for seat in range(SECTORS * 2):
            if seat % 24 == 12 or rng.random() < 0.06:
                continue
            place = (seat + rng.uniform(-0.35, 0.35)) / 2
            (x, y), metre = bowl(place, near + (far - near) * share, low + (high - low) * share + rng.uniform(0.2, 0.5))
            light = brightness * (1 - 0.5 * share) * rng.uniform(0.7, 1.15)
            dot(draw, (x, y), 0.26 * metre, 0.34 * metre, dim(rng.choice(SHIRTS), light))
            dot(draw, (x, y - 0.4 * metre), 0.11 * metre, 0.12 * metre, dim((96, 92, 116), light))
            if rng.random() < 0.006:
                dot(lights, (x, y), 1.6, 1.6, dim((255, 255, 255), rng.uniform(0.3, 0.9)))


def towers(draw, lights):
    for x, z in TOWERS:
        def at(dx, y):
            return project(x + dx, y, z)

        steel = (30, 44, 76)
        for side in (-1, 1):
            draw.line([at(side * 1.7, 24), at(side * 0.7, TOWER_HEIGHT)], steel, 4)
            lattice = [at(side * (-1) ** i * (1.7 - i / 14), 24 + i * 2) for i in range(15)]
            draw.line(lattice, steel, 2)
        draw.rectangle([at(-5.8, TOWER_HEIGHT + 3.4), at(5.8, TOWER_HEIGHT - 3.4)], (24, 36, 64))
        for column in range(6):
            for row in range(3):
                dot(lights, at((column - 2.5) * 1.8, TOWER_HEIGHT + (row - 1) * 2), 6.5, 6.5, (255, 255, 255))


def stands(draw, lights):
    band(draw, (0, 0), ROOF_BACK, (7, 11, 24))
    for tier, brightness in zip(reversed(TIERS), (0.62, 0.82, 1.0)):
        front, back, _ = tier
        band(draw, front, back, dim((20, 30, 58), brightness))
        crowd(draw, lights, tier, brightness)
        band(draw, (front[0], front[1] - 1.1), front, (16, 27, 54))
    for (back, height), _, _ in TIERS[1:]:
        band(lights, (back, height - 0.6), (back, height - 0.38), (10, 46, 84))
    for sector in range(0, SECTORS, 3):
        if rng.random() < 0.7:
            band(lights, (17, 9.2), (17, 10), dim((46, 36, 20), rng.uniform(0.3, 1)), sector, sector + 2.2)
    band(draw, ROOF_BACK, ROOF_FRONT, (9, 15, 32))
    band(draw, ROOF_FRONT, (ROOF_FRONT[0], ROOF_FRONT[1] + 1), (22, 35, 66))
    for sector in range(0, SECTORS + 1, 5):
        draw.line([bowl(sector, *ROOF_BACK)[0], bowl(sector, *ROOF_FRONT)[0]], (22, 34, 62), 2)
        dot(lights, bowl(sector, ROOF_FRONT[0], ROOF_FRONT[1] - 0.2)[0], 4, 2.2, (170, 190, 220))


def boards(draw, lights):
    for index, first in enumerate(range(0, SECTORS, 12)):
        colour = BOARDS[index % len(BOARDS)]
        band(draw, (0, 0), (0, 1.4), dim(colour, 0.6), first, first + 11.9)
        band(lights, (0, 0), (0, 1.4), dim(colour, 0.1), first, first + 11.9)
        start = first + 2.5
        while start < first + 9:
            length = rng.uniform(0.4, 1.1)
            band(draw, (0, 0.45), (0, 0.95), (140, 160, 190), start, start + length)
            start += length + 0.3


def beams():
    """The haze that each tower lights: a halo, a streak in the lens and a cone down to the pitch."""
    haze = np.zeros((HEIGHT, WIDTH), np.float32)
    for x, z in TOWERS:
        cx, cy = project(x, TOWER_HEIGHT, z)
        dx, dy = columns - cx, rows - cy
        reach = np.hypot(dx, dy)
        aim_x, aim_y = project(x * 0.2, 0, 0)
        off_axis = np.arctan2(dx, dy) - math.atan2(aim_x - cx, aim_y - cy)
        shafts = 1 + 0.1 * np.sin(off_axis * 23 + x) + 0.06 * np.sin(off_axis * 41)
        haze += 62 * np.exp(-((off_axis / 0.42) ** 2)) * shafts * np.exp(-reach / 480)
        haze += 84 / (1 + (reach / 72) ** 2) + 44 * np.exp(-np.abs(dx) / 150 - np.abs(dy) / 6)
    return haze[..., None] * np.array([0.5, 0.72, 1.0])


def render():
    ground = np.where((rows > HORIZON)[..., None], pitch(), sky())
    scene = Image.fromarray(np.clip(ground, 0, 255).astype(np.uint8))
    lamps = Image.new("RGB", scene.size)
    draw, lights = ImageDraw.Draw(scene), ImageDraw.Draw(lamps)
    for _ in range(220):
        star = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT * 0.24)
        dot(draw, star, 1, 1, dim((120, 140, 180), rng.uniform(0.4, 1)))
    for part in (towers, stands, boards):
        part(draw, lights)

    def shrink(picture):
        return picture.reshape(HEIGHT // OVERSAMPLE, OVERSAMPLE, WIDTH // OVERSAMPLE, OVERSAMPLE, -1).mean((1, 3))

    glare = shrink(np.asarray(lamps, np.float32))
    picture = shrink(np.asarray(scene) + beams())
    picture += glare + (blur(glare, 3) * 0.8 + blur(glare, 14)) * LAMP
    vignette = 1 - 0.34 * (columns / WIDTH * 2 - 1) ** 2 - 0.3 * (rows / HEIGHT * 2 - 1) ** 2
    picture *= shrink(vignette[..., None]) ** 0.8
    dither = noise.normal(0, 0.7, picture.shape[:2])[..., None]
    return Image.fromarray(np.clip(picture + dither, 0, 255).astype(np.uint8))


if __name__ == "__main__":
    render().save(SPRITES / "brand" / "backdrop.jpg", quality=92, subsampling=0, optimize=True)
